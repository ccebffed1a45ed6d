/*
 * Builds a black live dashboard for one admission track. A left column shows forms sold and
 * returned, per study group and number of choices, with totals. Page "1" shows fixed programme
 * rows, and page "2" shows two colour-coded grids read from t_progdipmb. The constructor reads
 * this year and last year once, then loads capacities and last-year applicants, the counts, and
 * the grids. Each timer tick reruns only RefreshAdmissionTotals between red and white totals, so
 * capacities, last year's figures and page "2" stay as loaded at open. Printing saves two datasets
 * to files and prints them through a report. The two subclasses differ only in their constructor
 * arguments.
 */
#include "admission/registration/unitPemantauPMB.h"

#include "database/dataset.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/admissionheader.h"
#include "platform/handlers.h"
#include "platform/livescreen.h"
#include "platform/mdi.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Page "1": row label, programme code of the counts, code whose colour the row takes.
struct FixedProgramme {
    const char *label;
    const char *code;
    // Several programmes can share a colour code; the three construction rows all take "TS".
    const char *colour;
};
// The order of this table fixes the layout of page "1". Each row's three value fields sit at index
// i * 3 in fixedValues_, and the first EngineeringRows entries fall under "Teknik".
const FixedProgramme FixedProgrammes[] = {
    {"Kont. Bangunan Gedung :", "KG", "TS"}, {"Kont. Bangunan Sipil :", "KS", "TS"},
    {"Manajemen Konstruksi :", "MK", "TS"},  {"Mesin (PM) :", "PM", "PM"},
    {"Energi (PG) :", "PG", "PG"},           {"Elektronika (PE) :", "PE", "PE"},
    {"Listrik (PL) :", "PL", "PL"},          {"Telkom (PT) :", "PT", "PT"},
    {"Grafika (GR) :", "GR", "GR"},          {"Alat Berat (AB) :", "AB", "AB"},
    {"D4 Jalan Tol (JT):", "JT", "JT"},      {"Akuntansi (AK) :", "AK", "AK"},
    {"Perbankan (BK) :", "BK", "BK"},        {"Adm. Niaga (AN) :", "AN", "AN"},
    {"Penerbitan (PB) :", "PB", "PB"},       {"D4 MICE (MC) :", "MC", "MC"}};
// Sixteen entries, so fixedValues_ holds 48 fields.
constexpr int FixedCount = int(std::size(FixedProgrammes));
// Indexes 0 to 10 (KG to JT) are engineering; index 11 (AK) onward are commerce.
constexpr int EngineeringRows = 11;

// Index 0 is 'R' and index 1 is 'T'. This matches the first index of sold_ and returned_ and the
// order of the two interest grids.
const char *const Groups[2] = {"R", "T"};

// Column 5, WARNA, is kept at width 0 but still holds the colour number that the colour hook
// reads.
const QStringList InterestHeaders = {QStringLiteral("PS"), QStringLiteral("KODE PS"), QStringLiteral("KAPASITAS"),
                                     QStringLiteral("SAAT INI"), QStringLiteral("TAHUN LALU"),
                                     QStringLiteral("WARNA")};

// A colour number: blue * 65536 + green * 256 + red.
QColor colourOf(int number)
{
    // Example: 65280 gives red 0, green 255, blue 0; 255 gives pure red.
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

// A read-only, centred field at most 90 pixels wide, used for every count on the dashboard.
QLineEdit *valueField(QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    e->setMaximumWidth(90);
    return e;
}

// The forms box: rows "1 Pilihan :" to "TOTAL :" under "TEKNIK" and "TATA NIAGA".
QGroupBox *formsBox(QWidget *parent, const QString &title, QLineEdit *(&fields)[2][4])
{
    auto *box = new QGroupBox(title, parent);
    auto *g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("TEKNIK"), box), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("TATA NIAGA"), box), 0, 2);
    const QString rows[4] = {QStringLiteral("1 Pilihan :"), QStringLiteral("2 Pilihan :"),
                             QStringLiteral("3 Pilihan :"), QStringLiteral("TOTAL :")};
    for (int r = 0; r < 4; ++r) {
        g->addWidget(new QLabel(rows[r], box), r + 1, 0);
        for (int group = 0; group < 2; ++group) {
            // The caller's array is filled in place: index [group][0..2] holds the counts for 1 to
            // 3 choices and [group][3] the total. The totals are painted by paintTotals.
            fields[group][r] = valueField(box);
            fields[group][r]->setAutoFillBackground(true);
            g->addWidget(fields[group][r], r + 1, group + 1);
        }
    }
    return box;
}

TStringGrid *interestGrid(QWidget *parent, const char *name)
{
    auto *grid = new TStringGrid(parent, QString::fromLatin1(name));
    grid->setIdColumnHidden(false);
    grid->setBanding(false);
    grid->ResetGrid(InterestHeaders);
    // The colour column is hidden right after the headers are set; FillInterestGrids hides it
    // again after each auto-size.
    grid->setColWidth(5, 0);
    grid->setColAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int col = 1; col < 6; ++col)
        grid->setColAlignment(col, Qt::AlignCenter);
    // A data cell takes its row's colour number, white where the row has none.
    grid->setColorHook([grid](int col, int row, const QString &) {
        // The lambda captures the grid pointer, so it reads the hidden column 5 of the same row
        // being painted. Example: a row whose WARNA is "255" paints its data cells red.
        const QString warna = grid->Cells(5, row);
        if (col == 0 || row == 0)
            return QColor();
        return warna.isEmpty() ? QColor(Qt::white) : colourOf(TextToInt(warna));
    });
    return grid;
}

} // namespace

// track_ is passed as :jalur into every count query. firstPage picks the tab shown at open, and
// printable decides whether "&Cetak" is visible.
TAdmissionDashboard::TAdmissionDashboard(QWidget *parent, const char *instance, const QString &caption,
                                         const QString &heading, const QString &track, int firstPage,
                                         bool printable)
    : QWidget(parent), track_(track)
{
    QVBoxLayout *layout = beginWorkingWindow(this, instance, caption);
    // The style sheet and the palette both set black, and WindowText becomes white so plain labels
    // stay readable on black.
    setStyleSheet(QStringLiteral("TAdmissionDashboard { background: black; }"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);

    auto *header = new TAdmissionHeader(this, heading);
    txtAngkatan = header->txtAngkatan;
    layout->addWidget(header);

    auto *body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto *left = new QVBoxLayout;
    body->addLayout(left);
    // Each tick calls Timer1Timer, which refreshes the counts only, not the capacities or the
    // grids.
    refresh = new TRefreshTimer(this, [this] { Timer1Timer(); });
    left->addWidget(new QLabel(QStringLiteral("Refresh Time"), this));
    left->addWidget(refresh->cmbInterval);
    // formsBox writes its eight fields straight into sold_ and returned_, which fillCounts and
    // paintTotals use later.
    left->addWidget(formsBox(this, QStringLiteral("Formulir Terjual "), sold_));
    left->addWidget(formsBox(this, QStringLiteral("Formulir Kembali"), returned_));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak"));
    btnCetak->setVisible(printable);
    left->addWidget(btnCetak);
    left->addStretch();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::East);
    body->addWidget(PageControl1, 1);
    auto *page1 = new QWidget(PageControl1);
    auto *g = new QGridLayout(page1);
    g->addWidget(new QLabel(QStringLiteral(" Jumlah Daya Tampung dan Peminat Program Studi "), page1), 0, 0, 1, 4);
    const QString columns[3] = {QStringLiteral(" Kapasitas"), QStringLiteral("  Saat Ini  "),
                                QStringLiteral("Tahun Lalu")};
    for (int c = 0; c < 3; ++c)
        g->addWidget(new QLabel(columns[c], page1), 1, c + 1);
    for (int i = 0; i < FixedCount; ++i) {
        // Rows 0 and 1 hold the title and the column captions. Example: i = 0 gives r = 2, so
        // "Teknik" sits on row 2 and KG on row 3. i = 11 gives r = 14, so "Tata Niaga" sits on row
        // 14 and AK on row 15.
        const int r = i + 2 + (i >= EngineeringRows ? 1 : 0);
        // Each group's heading takes a row of its own above the group's first programme.
        if (i == 0 || i == EngineeringRows)
            g->addWidget(new QLabel(i == 0 ? QStringLiteral("Teknik") : QStringLiteral("Tata  Niaga "), page1), r, 0);
        auto *label = new QLabel(QString::fromLatin1(FixedProgrammes[i].label), page1);
        fixedLabels_.append(label);
        g->addWidget(label, r + 1, 0);
        for (int c = 0; c < 3; ++c) {
            // Fields are appended capacity, this year, last year, so programme i, column c is at i
            // * 3 + c.
            fixedValues_.append(valueField(page1));
            g->addWidget(fixedValues_.last(), r + 1, c + 1);
        }
    }
    PageControl1->addTab(page1, QStringLiteral("1"));
    auto *page2 = new QWidget(PageControl1);
    auto *v = new QVBoxLayout(page2);
    v->addWidget(new QLabel(QStringLiteral("BIDANG STUDI REKAYASA"), page2));
    GridRekayasa = interestGrid(page2, "GridRekayasa");
    v->addWidget(GridRekayasa);
    v->addWidget(new QLabel(QStringLiteral("BIDANG STUDI TATA NIAGA"), page2));
    GridTataNiaga = interestGrid(page2, "GridTataNiaga");
    v->addWidget(GridTataNiaga);
    PageControl1->addTab(page2, QStringLiteral("2"));
    // The regular dashboard opens on page "2" (index 1) and the JSP dashboard on page "1" (index
    // 0).
    PageControl1->setCurrentIndex(firstPage);

    txtScroll = new TScrollingText(this);
    layout->addWidget(txtScroll);
    closeOnEscape(this);
    // The button prints with the defaults: a preview and no export path.
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { PrintMonitoring(); });

    // lastYear_ is derived before any load that binds it. Example: year "2024" gives lastYear_
    // "2023".
    guarded([this] {
        year_ = AdmissionYear();
        txtAngkatan->setText(year_);
        lastYear_ = QString::number(TextToInt(year_) - 1);
        txtScroll->setText(nativeValue(QStringLiteral("select f_pesanpmb from t_utility limit 1")));
        LoadCapacitiesAndLastYear();
        RefreshAdmissionTotals();
        FillInterestGrids();
    });
}

void TAdmissionDashboard::closeEvent(QCloseEvent *event)
{
    // A live screen gives the lock back when it closes, whatever else is still open.
    resumeIdleLock();
    QWidget::closeEvent(event);
}

// A linear search over the fixed table by programme code. It returns null for a code not in the
// table, and column must be 0 to 2.
QLineEdit *TAdmissionDashboard::fixedValue(const QString &code, int column) const
{
    for (int i = 0; i < FixedCount; ++i)
        if (code == QLatin1String(FixedProgrammes[i].code))
            return fixedValues_[i * 3 + column];
    return nullptr;
}

QLabel *TAdmissionDashboard::fixedLabel(const QString &code) const
{
    for (int i = 0; i < FixedCount; ++i)
        if (code == QLatin1String(FixedProgrammes[i].code))
            return fixedLabels_[i];
    return nullptr;
}

void TAdmissionDashboard::LoadCapacitiesAndLastYear()
{
    // Only the capacity (column 0, kind 0) and last year's applicants (column 2) are loaded here,
    // once at construction. Column 1 is rewritten on every refresh.
    for (int i = 0; i < FixedCount; ++i) {
        const QString code = QString::fromLatin1(FixedProgrammes[i].code);
        fixedValues_[i * 3]->setText(nativeValue(QStringLiteral("select fn_jumlahkapasitascamaru(:kode, :angkatan, 0)"),
                                                 {{QStringLiteral("kode"), code}, {QStringLiteral("angkatan"), year_}}));
        fixedValues_[i * 3 + 2]->setText(
            nativeValue(QStringLiteral("select fn_jumlahpeminatcamaru(:kode, :angkatan)"),
                        {{QStringLiteral("kode"), code}, {QStringLiteral("angkatan"), lastYear_}}));
    }
}

void TAdmissionDashboard::fillCounts(QLineEdit *const (&fields)[2][4], const QString &function)
{
    for (int group = 0; group < 2; ++group) {
        int total = 0;
        for (int choices = 1; choices <= 3; ++choices) {
            // The function name is spliced into the SQL text, while year, group, number of choices
            // and track are bound as parameters.
            const QString count = nativeValue(
                QStringLiteral("select %1(:angkatan, :kelompok, :pilihan, :jalur)").arg(function),
                {{QStringLiteral("angkatan"), year_}, {QStringLiteral("kelompok"), QString::fromLatin1(Groups[group])},
                 {QStringLiteral("pilihan"), QString::number(choices)}, {QStringLiteral("jalur"), track_}});
            fields[group][choices - 1]->setText(count);
        }
        // The total adds what is shown: a blank count is 0, any other text that is no
        // whole number stops the refresh.
        for (int choices = 0; choices < 3; ++choices)
            total += TextToIntDef0(fields[group][choices]->text().trimmed());
        // Example: shown counts "5", "" and "3" give a total of 8.
        fields[group][3]->setText(QString::number(total));
    }
}

void TAdmissionDashboard::RefreshAdmissionTotals()
{
    // The cache lives for one refresh only. The three "TS" rows query fn_warnaprogdipmb once
    // between them, but colours are read again on every tick.
    QHash<QString, QColor> colours;
    for (int i = 0; i < FixedCount; ++i) {
        const QString code = QString::fromLatin1(FixedProgrammes[i].colour);
        if (!colours.contains(code))
            colours.insert(code, colourOf(TextToInt(nativeValue(QStringLiteral("select fn_warnaprogdipmb(:kode)"),
                                                                {{QStringLiteral("kode"), code}}))));
        // Of the rows sharing a colour, only the first label takes it.
        const bool firstOfColour = i == 0 || QLatin1String(FixedProgrammes[i - 1].colour) != code;
        if (firstOfColour)
            setTextColour(fixedLabels_[i], colours[code]);
        for (int c = 0; c < 3; ++c)
            setTextColour(fixedValues_[i * 3 + c], colours[code]);
    }
    // The counts are refreshed in order: forms sold, forms returned, then this year's applicants
    // per fixed programme in column 1.
    fillCounts(sold_, QStringLiteral("fn_jumlahformulirterjual"));
    fillCounts(returned_, QStringLiteral("fn_jumlahformulirkembali"));
    for (int i = 0; i < FixedCount; ++i)
        fixedValues_[i * 3 + 1]->setText(
            nativeValue(QStringLiteral("select fn_jumlahpeminatcamaru(:kode, :angkatan)"),
                        {{QStringLiteral("kode"), QString::fromLatin1(FixedProgrammes[i].code)},
                         {QStringLiteral("angkatan"), year_}}));
}

void TAdmissionDashboard::paintTotals(const QColor &colour)
{
    // Both arrays are walked through pointers, and only index 3, the total of each group, is
    // painted.
    for (auto *fields : {&sold_, &returned_})
        for (int group = 0; group < 2; ++group)
            setFieldColour((*fields)[group][3], colour);
}

void TAdmissionDashboard::Timer1Timer()
{
    // The totals stay red when the refresh stops half-way.
    paintTotals(Qt::red);
    RefreshAdmissionTotals();
    paintTotals(Qt::white);
}

void TAdmissionDashboard::FillInterestGrids()
{
    // The grids are listed in the order of Groups, so 'R' fills GridRekayasa and 'T' fills
    // GridTataNiaga.
    TStringGrid *grids[2] = {GridRekayasa, GridTataNiaga};
    for (int group = 0; group < 2; ++group) {
        TStringGrid *grid = grids[group];
        const Dataset rows = nativeRows(
            QStringLiteral("select f_namaprogdi, f_kodeprogdi, fn_jumlahkapasitascamaru(f_kodeprogdi, :angkatan1, 0) "
                           "as kapasitas, fn_jumlahpeminatcamaru(f_kodeprogdi, :angkatan2) as peminat, "
                           "fn_jumlahpeminatcamaru(f_kodeprogdi, :angkatan_old) as peminatlalu, "
                           "fn_warnaprogdipmb(f_kodeprogdi) as warna from t_progdipmb where f_kelompokstudi = "
                           ":kelompok order by f_kodepmb"),
            {{QStringLiteral("angkatan1"), year_}, {QStringLiteral("angkatan2"), year_},
             {QStringLiteral("angkatan_old"), lastYear_}, {QStringLiteral("kelompok"), QString::fromLatin1(Groups[group])}});
        // The warna column lands in column 5, where the colour hook reads it.
        fillLiveGrid(grid, InterestHeaders, rows,
                     {QStringLiteral("f_namaprogdi"), QStringLiteral("f_kodeprogdi"), QStringLiteral("kapasitas"),
                      QStringLiteral("peminat"), QStringLiteral("peminatlalu"), QStringLiteral("warna")},
                     20);
        grid->AutoSizeColumns(30);
        // The auto-size is followed by a width of 0 so the colour column stays hidden after every
        // fill.
        grid->setColWidth(5, 0);
    }
}

void TAdmissionDashboard::PrintMonitoring(SnapshotPrintJob::Output output, const QString &exportPath)
{
    // The first dataset holds every programme of both study groups with capacity, this year's and
    // last year's applicants. It is written to monitoring.cds under PathCds.
    nativeRows(QStringLiteral("select fn_kelompokstudi(f_kelompokstudi), f_kodeprogdi, f_namaprogdi, "
                              "fn_jumlahkapasitascamaru(f_kodeprogdi, :angkatan1, 0) as kapasitas, "
                              "fn_jumlahpeminatcamaru(f_kodeprogdi, :angkatan2) as peminat, "
                              "fn_jumlahpeminatcamaru(f_kodeprogdi, :angkatanlalu) as peminatlalu "
                              "from t_progdipmb order by f_kelompokstudi, f_kodepmb"),
               {{QStringLiteral("angkatan1"), year_}, {QStringLiteral("angkatan2"), year_},
                {QStringLiteral("angkatanlalu"), lastYear_}})
        .SaveToFile(PathCds + QStringLiteral("monitoring.cds"));
    // Both study groups of the regular track added up, per number of choices; every
    // programme's row carries the same six totals.
    QStringList totals;
    // Each pair is a count function and the alias prefix of its columns. The loop yields six
    // columns, jualpilihan1 to 3 and kembalipilihan1 to 3. Example: the sold form with 2 choices
    // gives "cint(fn_jumlahformulirterjual(:angkatan, 'R', '2', 'A')) + cint(… 'T' …) as
    // jualpilihan2". The track here is always 'A', whatever track_ holds.
    const std::pair<const char *, const char *> kinds[] = {{"fn_jumlahformulirterjual", "jual"},
                                                           {"fn_jumlahformulirkembali", "kembali"}};
    for (const auto &[function, alias] : kinds)
        for (int choices = 1; choices <= 3; ++choices)
            totals << QStringLiteral("cint(%1(:angkatan, 'R', '%2', 'A')) + cint(%1(:angkatan, 'T', '%2', 'A')) "
                                     "as %3pilihan%2")
                          .arg(QLatin1String(function), QString::number(choices), QLatin1String(alias));
    // Selecting the totals from t_progdipmb gives one row per programme, in the same order as the
    // first dataset.
    nativeRows(QStringLiteral("select ") + totals.join(QStringLiteral(", ")) +
                   QStringLiteral(" from t_progdipmb order by f_kelompokstudi, f_kodepmb"),
               {{QStringLiteral("angkatan"), year_}})
        .SaveToFile(PathCds + QStringLiteral("monitoring_total.cds"));

    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptMonitoring.frf");
    job.cdsFile = QStringLiteral("monitoring.cds");
    // cdsClient reads the main file named in cdsFile, and cdsClientSub reads the totals file. The
    // report also gets the year as its "tahun" variable.
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()},
                    {QStringLiteral("cdsClientSub"), &cdsClientSub, QStringLiteral("monitoring_total.cds")}};
    job.variables = {{QStringLiteral("tahun"), year_}};
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    SnapshotPrint(frReport1, job);
}

// Regular track "A": opens on page "2" with the print button shown.
TfrmPemantauVOVU::TfrmPemantauVOVU(QWidget *parent)
    : TAdmissionDashboard(parent, "frmPemantauVOVU", QStringLiteral("Statistik Online PMB Program Reguler"),
                          QStringLiteral("PROGRAM REGULER"), QStringLiteral("A"), 1, true)
{
}

// JSP track "B": opens on page "1" with the print button hidden.
TfrmPemantauUMPNJSP::TfrmPemantauUMPNJSP(QWidget *parent)
    : TAdmissionDashboard(parent, "frmPemantauUMPNJSP", QStringLiteral("Statistik Online PMB Program JSP"),
                          QStringLiteral("PROGRAM JSP"), QStringLiteral("B"), 0, false)
{
}
