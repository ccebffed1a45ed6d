/*
 * Builds recap report windows whose prepare and recap function names and title come from the
 * caller. Selectors for programme, payment location, bill group, year, semester and lecture kind
 * sit above an embedded preview. "&Preview" picks the group's template, runs the prepare function
 * with the chosen values, and saves the recap select's rows as a snapshot. It then prints the
 * template over that snapshot. Choosing a programme refills the semester list, which depends on
 * the programme.
 */
#include "finance/recapreport.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/clock.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/report/frpreview.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/reportpanel.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The fee types of the recap in the report's order, with their column suffixes; fee type 8
// has none.
const std::pair<int, const char *> RecapFeeTypes[] = {{1, "spp"},   {2, "pangkal"}, {3, "bkkfm"}, {4, "email"},
                                                      {5, "pakaian"}, {6, "ktm"},   {7, "kopma"}, {9, "praktek"},
                                                      {10, "bpkp"}, {11, "denda"}, {12, "wisuda"}};


// Fills a two-column combo from sql with widths 10 and 300, and selects the first item only when
// the query returned any.
TColumnComboBox *codeCombo(QWidget *parent, const char *name, const QString &sql)
{
    auto *c = new TColumnComboBox(parent, QString::fromLatin1(name));
    FillColumnComboWidths(c, sql, 10, 300);
    if (c->ItemCount() > 0)
        c->setItemIndex(0);
    return c;
}

} // namespace

// Builds one column per fee type and mode, so 11 fee types times 3 modes gives 33 function calls.
// For example, mode 1 with fee 2 becomes "function(1, :user_id, f_jurusan_id, 2, ...) as
// bayar_pangkal". Fee type 8 is never queried, department code '00' is excluded, and rows are
// ordered by department code.
QString TRecapReport::recapSelect(const QString &function)
{
    static const char *columns[] = {"tagihan_", "bayar_", "mhs_"};
    QStringList calls;
    for (const auto &[fee, suffix] : RecapFeeTypes)
        for (int mode = 0; mode < 3; ++mode)
            calls << function + QStringLiteral("(%1, :user_id, f_jurusan_id, %2, cint2(:lokasi_bayar), "
                                               "f_programpendidikan, :thakad,cint2(:semester), "
                                               "cint2(:perkuliahan)) as %3%4")
                                    .arg(mode)
                                    .arg(fee)
                                    .arg(QString::fromLatin1(columns[mode]), QString::fromLatin1(suffix));
    return QStringLiteral("select f_kodejurusan, f_namajurusan,   ") + calls.join(QStringLiteral(", ")) +
           QStringLiteral(" from t_jurusan where f_programpendidikan = :program_pendidikan and f_kodejurusan <> "
                          "'00'  order by f_kodejurusan ");
}

// Groups 1 to 5 map to rptRekapitulasiLunas01.frf through 05.frf, so group 3 gives
// "rptRekapitulasiLunas03.frf". Any other value, including the 0 that toInt returns for a
// non-numeric code, gives an empty name.
QString TRecapReport::groupTemplate(int group)
{
    return group >= 1 && group <= 5 ? QStringLiteral("rptRekapitulasiLunas0%1.frf").arg(group) : QString();
}

TRecapReport::TRecapReport(QWidget *parent, const char *instance, const QString &caption,
                           const QString &prepareFunction, const QString &recapFunction, const QString &judul)
    : QWidget(parent), prepareFunction_(prepareFunction), recapFunction_(recapFunction), judul_(judul)
{
    QVBoxLayout *layout = beginWorkingWindow(this, instance, caption);
    QFrame *panel = nullptr;
    QHBoxLayout *row = makeReportPanel(this, &panel, &Image1);
    auto *form = new QFormLayout;
    cmbKelompokTagihan = codeCombo(panel, "cmbKelompokTagihan", QStringLiteral("select f_kode, f_nama from k_kelompokkeuangan"));
    cmbLokasibayar = codeCombo(panel, "cmbLokasibayar", QStringLiteral("select f_kode, f_nama from k_lokasibayar"));
    cmbProgram = codeCombo(panel, "cmbProgram", QStringLiteral("select f_kode, f_nama from k_programpendidikan"));
    form->addRow(QStringLiteral("PROGRAM PENDIDIKAN"), cmbProgram);
    form->addRow(QStringLiteral("LOKASI BAYAR"), cmbLokasibayar);
    form->addRow(QStringLiteral("KELOMPOK"), cmbKelompokTagihan);
    // Three parallel arrays let one loop create the last three combos, and the pointer-to-pointer
    // entries let it assign the members.
    const char *names[] = {"cmbThakad", "cmbSemester", "cmbPerkuliahan"};
    const char *labels[] = {"Tahun Vevuzova", "Semester", "Perkuliahan"};
    QComboBox **combos[] = {&cmbThakad, &cmbSemester, &cmbPerkuliahan};
    for (int i = 0; i < 3; ++i) {
        *combos[i] = new QComboBox(panel);
        (*combos[i])->setObjectName(QString::fromLatin1(names[i]));
        form->addRow(QString::fromLatin1(labels[i]), *combos[i]);
    }
    row->addLayout(form, 1);
    addPreviewAndClose(panel, row, &btnBrowse, &btnKeluar);
    layout->addWidget(panel);
    frPreview1 = new TfrPreview(this);
    frPreview1->setObjectName(QStringLiteral("frPreview1"));
    layout->addWidget(frPreview1, 1);

    FillThakadCombo(cmbThakad);
    FillPerkuliahanCombo(cmbPerkuliahan);
    // Fills the semester list for the programme that codeCombo selected first, before any user
    // choice.
    cmbProgramClick();
    frReport1.setPreview(frPreview1);

    onSignal(cmbProgram, &TColumnComboBox::chosen, this, [this] { cmbProgramClick(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    connect(frPreview1, &TfrPreview::closeRequested, this, &QWidget::close);
}

void TRecapReport::cmbProgramClick()
{
    // Column 0 of the programme combo is its code, which selects the semesters listed.
    FillSemesterComboByProgramme(cmbSemester, cmbProgram->selectedText(0));
}

bool TRecapReport::btnBrowseClick()
{
    // A group without a template prints nothing, never the template of an earlier print.
    const QString reportFile = groupTemplate(cmbKelompokTagihan->selectedText(0).trimmed().toInt());
    if (reportFile.isEmpty()) {
        ShowMsg(QStringLiteral("Kelompok Tagihan Tidak Mempunyai Laporan Rekapitulasi"), 0);
        return false;
    }
    // semester and perkuliahan are bound as the 1-based combo position, not their text, so the
    // second semester entry binds 2; thakad is bound as the shown text.
    const StatementParams params = {{QStringLiteral("user_id"), LoginUserId.str()},
                                    {QStringLiteral("lokasi_bayar"), cmbLokasibayar->selectedText(0)},
                                    {QStringLiteral("program_pendidikan"), cmbProgram->selectedText(0)},
                                    {QStringLiteral("thakad"), cmbThakad->currentText()},
                                    {QStringLiteral("semester"), cmbSemester->currentIndex() + 1},
                                    {QStringLiteral("perkuliahan"), cmbPerkuliahan->currentIndex() + 1}};
    {
        // The wait cursor covers only the prepare call and the snapshot save, and it is released
        // before the print starts.
        WaitCursor wait;
        // The prepare function runs before the recap select with the same parameters; its returned
        // value is not read.
        execNative(QStringLiteral("select  %1(:user_id, :lokasi_bayar, :program_pendidikan, :thakad, "
                                  "cint2(:semester), cint2(:perkuliahan))")
                       .arg(prepareFunction_),
                   params);
        showPending();
        nativeRows(recapSelect(recapFunction_), params).SaveToFile(PathCds + QStringLiteral("LaporanKeuanganRekap.cds"));
        showPending();
    }
    SnapshotPrintJob job;
    job.reportFile = reportFile;
    job.cdsFile = QStringLiteral("LaporanKeuanganRekap.cds");
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, {}}};
    // judul_ is passed exactly as given, while every other value is quoted; "thakad" shows the
    // year and the semester text together.
    job.variables = {{QStringLiteral("program"), QuotedStr(cmbProgram->selectedText(1).toUpper())},
                     {QStringLiteral("lokasi"), QuotedStr(cmbLokasibayar->selectedText(1).toUpper())},
                     {QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("DD/MM/YYYY"), Now()))},
                     {QStringLiteral("thakad"),
                      QuotedStr(cmbThakad->currentText() + QStringLiteral(" ") + cmbSemester->currentText())},
                     {QStringLiteral("username"), QuotedStr(LoginFullName.str())},
                     {QStringLiteral("judul"), judul_}};
    job.output = SnapshotPrintJob::Output::Embedded;
    job.parent = this;
    // The result is false when the print stopped with an error box, and true otherwise.
    return SnapshotPrint(frReport1, job);
}
