/*
 * Lets the operator load a student by NIM, pick a lecture period, see that period's fee lines and
 * print a payment slip from them. The delegating constructor supplies the information labels and
 * adds the two print choices to the menu that btnCetak opens. The other constructor lays out the
 * window and wires the NIM field, the period combos and the information toggle. LoadStudentByNim
 * hands the controls to the shared lookup, then fillLines records the period and the lines read in
 * shown_ and shownLines_. printSlip prints only while the open, sent lines read again still match
 * that snapshot; otherwise it refills the grid and stops.
 */
#include "finance/unitKeuanganMhsCetak.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/money.h"
#include "database/textroutines.h"
#include "finance/ledgergrid.h"
#include "finance/studentlookup.h"
#include "platform/clock.h"
#include "platform/handlers.h"
#include "platform/photobox.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "reference/registration.h"
#include "selectors/unitLibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The information rows in display order. A label's position plus one is its row in GridInformasi,
// which resetInformation writes and info() reads.
QStringList slipInfoLabels()
{
    return {QStringLiteral("ANGKATAN"),     QStringLiteral("JURUSAN"),      QStringLiteral("PROGRAM STUDI"),
            QStringLiteral("PROGRAM"),      QStringLiteral("WAKTU KULIAH"), QStringLiteral("BATAS STUDI"),
            QStringLiteral("KURIKULUM"),    QStringLiteral("IPK"),          QStringLiteral("STATUS AKTIF"),
            QStringLiteral("SALDO KEUANGAN")};
}

QComboBox *periodCombo(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

// The lines of a period a slip offers to the bank (open, sent), each as "id|type|amount",
// in id order: what the grid showed and what the database holds now compare by these.
QStringList offeredLines(const Dataset &lines)
{
    QStringList out;
    const int id = lines.fieldIndex(QStringLiteral("f_keuangan_id")),
              type = lines.fieldIndex(QStringLiteral("f_jeniskeuangan_id")),
              amount = lines.fieldIndex(QStringLiteral("f_nilaisaldo")),
              paid = lines.fieldIndex(QStringLiteral("f_statuslunas")),
              sent = lines.fieldIndex(QStringLiteral("f_statuskirim"));
    // Only lines still unpaid ("0") and sent ("1") are kept. A line with id 12, type 3 and amount
    // 150000 becomes "12|3|150000", the amount written as digits.
    for (int r = 0; r < lines.RecordCount(); ++r)
        if (lines.cell(r, paid).asString() == u"0" && lines.cell(r, sent).asString() == u"1")
            out << lines.cell(r, id).asString() + u'|' + lines.cell(r, type).asString() + u'|' +
                       Money::fromField(lines.cell(r, amount)).digits();
    // Sorted by numeric id, because the two reads order their rows differently (the grid by
    // period, type and date; the slip by type), and text order would put "10" before "9".
    std::sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
        return a.section(u'|', 0, 0).toLongLong() < b.section(u'|', 0, 0).toLongLong();
    });
    return out;
}

} // namespace

// Supplies the window's name, caption, lookup class and information labels, then adds the two
// print choices to the menu btnCetak opens.
TfrmKeuanganMhsCetak::TfrmKeuanganMhsCetak(QWidget *parent)
    : TfrmKeuanganMhsCetak(parent, "frmKeuanganMhsCetak", QStringLiteral("Cetak Keuangan Mahasiswa"),
                           "TfrmKeuanganMhsCetak", slipInfoLabels())
{
    PopupMenu1->addAction(QStringLiteral("Cetak Tagihan Kosong"), this, [this] { CetakTagihanKosong1Click(); })
        ->setObjectName(QStringLiteral("CetakTagihanKosong1"));
    PopupMenu1->addAction(QStringLiteral("Cetak Tagihan Detail Mahasiswa"), this, [this] { CetakTagihanFull1Click(); })
        ->setObjectName(QStringLiteral("CetakTagihanFull1"));
}

TfrmKeuanganMhsCetak::TfrmKeuanganMhsCetak(QWidget *parent, const char *instance, const QString &caption,
                                           const char *windowClass, const QStringList &infoLabels)
    : QWidget(parent), member_(studentLookupMember(windowClass)), infoLabels_(infoLabels)
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    header_ = new QHBoxLayout;
    layout->addLayout(header_);

    edtNIM = makeEdit(this, "edtNIM", 10, true);
    highlightWhileFocused(edtNIM);
    btnCariMhs = makeButton(this, "btnCariMhs", QStringLiteral(".."));
    txtNama = makeEdit(this, "txtNama");
    // Read-only, because the name comes from the lookup; studentId() also reads the loaded
    // student's id from this control.
    txtNama->setReadOnly(true);
    auto *period = new QGroupBox(QStringLiteral("Periode Perkuliahan"), this);
    auto *pl = new QHBoxLayout(period);
    cmbThakad = periodCombo(period, "cmbThakad");
    cmbSemester = periodCombo(period, "cmbSemester");
    cmbPerkuliahan = periodCombo(period, "cmbPerkuliahan");
    pl->addWidget(new QLabel(QStringLiteral("Tahun Vevuzova"), period));
    pl->addWidget(cmbThakad);
    pl->addWidget(new QLabel(QStringLiteral("Semester"), period));
    pl->addWidget(cmbSemester);
    pl->addWidget(new QLabel(QStringLiteral("Perkuliahan"), period));
    pl->addWidget(cmbPerkuliahan);
    cekInformasi = new QCheckBox(QStringLiteral("Tampil Informasi Mhs"), this);
    cekInformasi->setObjectName(QStringLiteral("cekInformasi"));
    btnCetak = makeButton(this, "btnCetak", QStringLiteral("&Cetak Tagihan"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

    header_->addWidget(new QLabel(QStringLiteral("N I M"), this));
    header_->addWidget(edtNIM);
    header_->addWidget(btnCariMhs);
    header_->addWidget(new QLabel(QStringLiteral("NAMA"), this));
    header_->addWidget(txtNama, 1);
    header_->addWidget(period);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cekInformasi);
    buttons->addStretch();
    buttons->addWidget(btnCetak);
    buttons->addWidget(btnKeluar);
    layout->addLayout(buttons);

    Grid = new TStringGrid(this, QStringLiteral("Grid"));
    Grid->setRowSelect(true);
    ledger::styleLineGrid(Grid, false);
    GridInformasi = new TStringGrid(this, QStringLiteral("GridInformasi"));
    GridInformasi->setFixedCols(0);
    GridInformasi->setIdColumnHidden(false);
    // Sorting is off so each row stays where resetInformation put its label, the order info()
    // relies on.
    GridInformasi->setSortOnClick(false);
    GridInformasi->setColAlignment(1, Qt::AlignLeft);
    GridInformasi->setColAlignment(2, Qt::AlignLeft);
    fotoMhs = new TPhotoBox(this);
    fotoMhs->setObjectName(QStringLiteral("fotoMhs"));
    fotoMhs->setFixedSize(150, 200);
    auto *panelInformasi = new QWidget(this);
    panelInformasi->setObjectName(QStringLiteral("panelInformasi"));
    auto *side = new QVBoxLayout(panelInformasi);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(GridInformasi, 1);
    side->addWidget(fotoMhs, 0, Qt::AlignHCenter);
    panelInformasi->setFixedWidth(320);
    auto *body = new QHBoxLayout;
    body->addWidget(Grid, 1);
    body->addWidget(panelInformasi);
    layout->addLayout(body, 1);

    ledger::prepare(Grid, ledger::lineHeaders());
    resetInformation();
    showPlaceholderPhoto(fotoMhs);
    // Ticked before the toggle is connected below, matching the panel, which starts visible.
    cekInformasi->setChecked(true);
    // The combos are filled before their index changes are connected, so filling them does not
    // call fillLines.
    FillThakadCombo(cmbThakad);
    FillSemesterCombo(cmbSemester);
    FillPerkuliahanCombo(cmbPerkuliahan);

    // The NIM field and its search button lead to LoadStudentByNim; the clearing callback leads to
    // clearStudent.
    connectStudentNumber(this, edtNIM, btnCariMhs, member_.callerCode, [this] { LoadStudentByNim(); },
                         [this] { clearStudent(); });
    // Another period chosen: the grid shows its lines, so the slip prints them.
    for (QComboBox *c : {cmbThakad, cmbSemester, cmbPerkuliahan})
        onSignal(c, &QComboBox::currentIndexChanged, this, [this] { fillLines(); });
    connect(cekInformasi, &QCheckBox::toggled, panelInformasi, &QWidget::setVisible);
    // The print button only opens the menu at the pointer; the menu items do the printing.
    connect(btnCetak, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

QString TfrmKeuanganMhsCetak::studentId() const
{
    // Empty while no student is loaded, which fillLines and printSlip take to mean there is
    // nothing to show or print.
    return loadedStudentId(txtNama);
}

void TfrmKeuanganMhsCetak::resetInformation()
{
    clearLoadedStudent(txtNama);
    // Row 0 holds the headers; rows 1 to n take the labels in column 1, with column 2 left empty.
    // With the ten labels the grid has 11 rows, and "IPK" sits on row 8.
    GridInformasi->ResetGrid({QStringLiteral("ID"), QStringLiteral("INFORMASI"), QStringLiteral("KETERANGAN")});
    GridInformasi->setRowCount(int(infoLabels_.size()) + 1);
    for (int r = 1; r <= infoLabels_.size(); ++r) {
        GridInformasi->setRowHeight(r, 25);
        GridInformasi->setCell(1, r, infoLabels_[r - 1]);
    }
    ledger::sizeInformationGrid(GridInformasi);
}

void TfrmKeuanganMhsCetak::clearStudent()
{
    // Also forgets the shown period and its lines, so printSlip refuses until a student and a
    // period are loaded again.
    resetInformation();
    shown_ = {};
    shownLines_ = Dataset();
    ledger::prepare(Grid, ledger::lineHeaders());
    showPlaceholderPhoto(fotoMhs);
}

QString TfrmKeuanganMhsCetak::info(const QString &label) const
{
    // indexOf gives -1 for an unknown label, so row is 0 and an empty string is returned;
    // "JURUSAN" (index 1) reads column 2 of row 2.
    const int row = int(infoLabels_.indexOf(label)) + 1;
    return row > 0 ? GridInformasi->Cells(2, row) : QString();
}

StatementParams TfrmKeuanganMhsCetak::periodParams() const
{
    // Empty while no period is shown. printSlip checks shown_ before calling it, so its query
    // always gets all four values.
    if (shown_.thakad.isEmpty())
        return {};
    return {{QStringLiteral("mahasiswa_id"), studentId().toInt()},
            {QStringLiteral("thakad"), shown_.thakad},
            {QStringLiteral("semester"), shown_.semester},
            {QStringLiteral("perkuliahan"), shown_.perkuliahan}};
}

namespace {

// One student's lines for one period, plus two extra display columns, matched on the whole
// (f_thakad, f_semester, f_perkuliahan) tuple; semester and perkuliahan are the 1-based combo
// positions.
const QString PeriodLinesSql = QStringLiteral(
    " select *, fn_semester(f_semester), fn_lokasibayar(lokasibayar) from v_keuanganmhs where f_mahasiswa_id = "
    ":mahasiswa_id and (f_thakad, f_semester, f_perkuliahan) = (:thakad, :semester, :perkuliahan)   order by  "
    "f_thakad asc, f_semester asc, f_jeniskeuangan_id, f_tanggal ");

} // namespace

void TfrmKeuanganMhsCetak::fillLines()
{
    // Emptied first: should the read fail, the grid shows no period and nothing prints.
    shown_ = {};
    shownLines_ = Dataset();
    ledger::prepare(Grid, ledger::lineHeaders());
    if (studentId().isEmpty())
        return;
    // Semester and perkuliahan are the combo index plus one, so the second item gives 2 and an
    // empty combo gives 0; semesterText keeps the semester's wording for messages.
    const Period period{cmbThakad->currentText(), cmbSemester->currentIndex() + 1, cmbPerkuliahan->currentIndex() + 1,
                        cmbSemester->currentText()};
    Dataset lines = nativeRows(PeriodLinesSql, {{QStringLiteral("mahasiswa_id"), studentId().toInt()},
                                                {QStringLiteral("thakad"), period.thakad},
                                                {QStringLiteral("semester"), period.semester},
                                                {QStringLiteral("perkuliahan"), period.perkuliahan}});
    ledger::fill(Grid, ledger::lineHeaders(), lines);
    // shown_ and shownLines_ now describe exactly what the grid shows, the snapshot printSlip
    // compares against.
    shown_ = period;
    shownLines_ = std::move(lines);
}

void TfrmKeuanganMhsCetak::LoadStudentByNim()
{
    // Cleared first, so a failed lookup leaves no earlier student's lines or period behind.
    clearStudent();
    StudentLookupControls c;
    c.window = this;
    c.edtNIM = edtNIM;
    c.nameControl = txtNama;
    c.fotoMhs = fotoMhs;
    c.GridInformasi = GridInformasi;
    c.cmbThakad = cmbThakad;
    c.cmbSemester = cmbSemester;
    c.cmbPerkuliahan = cmbPerkuliahan;
    // The scope operator calls the free lookup function with member_ and the controls, not this
    // method again. When it returns false, no lines are read.
    if (!::LoadStudentByNim(member_, c))
        return;
    fillLines();
}

bool TfrmKeuanganMhsCetak::printSlip(const QString &reportFile, bool full)
{
    // Nothing prints without a loaded student and a shown period; the menu handlers ignore the
    // false.
    if (studentId().isEmpty() || shown_.thakad.isEmpty())
        return false;
    // Reads the period again from the database, keeping only lines still unpaid and sent to the
    // bank, the same filter offeredLines applies to the grid's snapshot.
    const Dataset lines = nativeRows(
        QStringLiteral("select * from v_keuanganmhs where f_mahasiswa_id = :mahasiswa_id and  f_statuslunas = 0 and "
                       "f_statuskirim = 1   and (f_thakad,f_semester, f_perkuliahan) = (:thakad,:semester, "
                       ":perkuliahan) order by  f_jeniskeuangan_id "),
        periodParams());
    // The slip is the grid's: lines changed since it was filled are shown before any print.
    if (offeredLines(lines) != offeredLines(shownLines_)) {
        // The message text is built before fillLines, which rebuilds shown_ from the combos, so it
        // names the period the operator was looking at.
        const QString period = shown_.thakad + QStringLiteral(" semester ") + shown_.semesterText;
        fillLines();
        ShowMsg(QStringLiteral("Tagihan periode ") + period +
                    QStringLiteral(" berubah sejak ditampilkan. Daftar tagihan sudah dimuat ulang; periksa lalu cetak "
                                   "lagi. Tidak ada yang dicetak."),
                0);
        return false;
    }
    CdsFile = QStringLiteral("rptBuktiSetoran.cds");
    // The slip's lines are written under PathCds as the report's data file.
    lines.SaveToFile(PathCds + CdsFile);
    // Whole rupiah added as integers: the total and its words never carry a fraction.
    Money total;
    const int saldo = lines.fieldIndex(QStringLiteral("f_nilaisaldo"));
    // Lines of 1500000 and 250000, for example, give a total of 1750000, and the words are
    // generated from its digits.
    for (int r = 0; r < lines.RecordCount(); ++r)
        total += Money::fromField(lines.cell(r, saldo));
    ReportFile = reportFile;

    SnapshotPrintJob job;
    job.reportFile = ReportFile;
    job.cdsFile = CdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, {}}};
    // Each value is passed through QuotedStr. Semester is sent as its number from shown_, not the
    // combo's wording.
    job.variables = {{QStringLiteral("program"), QuotedStr(info(QStringLiteral("PROGRAM")))},
                     {QStringLiteral("waktukuliah"), QuotedStr(info(QStringLiteral("WAKTU KULIAH")))},
                     {QStringLiteral("thakad"), QuotedStr(shown_.thakad)},
                     {QStringLiteral("semester"), QuotedStr(QString::number(shown_.semester))},
                     {QStringLiteral("jurusan"), QuotedStr(info(QStringLiteral("JURUSAN")))},
                     {QStringLiteral("terbilang"), QuotedStr(Terbilang(total.digits()))}};
    // The detailed slip also carries the study programme and today's date.
    if (full) {
        job.variables.append({QStringLiteral("programstudi"), QuotedStr(info(QStringLiteral("PROGRAM STUDI")))});
        job.variables.append(
            {QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("DD MMMM YYYY"), Now()))});
    }
    job.parent = this;
    // The result is SnapshotPrint's own; a refused or stale slip has already returned false above.
    return SnapshotPrint(frReport1, job);
}

bool TfrmKeuanganMhsCetak::CetakTagihanKosong1Click()
{
    // The plain slip, without the study programme and the date.
    return printSlip(QStringLiteral("rptBuktiSetoran.frf"), false);
}

bool TfrmKeuanganMhsCetak::CetakTagihanFull1Click()
{
    // The detailed slip, on its own report file and with the extra variables.
    return printSlip(QStringLiteral("rptBuktiSetoran_Full.frf"), true);
}
