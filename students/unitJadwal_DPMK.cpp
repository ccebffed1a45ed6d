/*
 * Lists the students of one class in a period for an attendance sheet and prints it. LoadDPMK
 * assembles the statement from Head, an optional religion clause and Tail. It binds the chain's
 * values plus the package and, when filtering, the religion, then saves the result to DPMK.cds
 * under PathCds and fills the grid. It also keeps the heading values in printVariables_. PrintDPMK
 * queries nothing itself: it hands the saved snapshot and that heading to the report, so it shows
 * the list of the last load.
 */
#include "students/unitJadwal_DPMK.h"

#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "database/loginstate.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Seven columns, 0 to 6; the fill below maps the fields to columns 2 through 6.
const QStringList JadwalDPMKHeaders = {QStringLiteral("NO"),       QStringLiteral("ID"),
                                       QStringLiteral("NIM"),      QStringLiteral("NAMA"),
                                       QStringLiteral("ANGKATAN"), QStringLiteral("SKS PROGRAM"),
                                       QStringLiteral("AGAMA")};

// The semester credit function appears in both the select and the where; only students with more
// than zero credits in the period are taken.
const QString Head = QStringLiteral(
    " select distinct f_mahasiswa_id,f_nim, f_nama , f_angkatan, fn_skssemester(f_mahasiswa_id, :thakad, "
    "cint2(:semester), cint2(1)),f_progdi_id , fn_agama(f_agama)   from t_mahasiswa   where "
    "fn_skssemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)) > 0 ");
// This is inserted between Head and Tail only when "Filter Agama" is chosen, and :agama is bound
// only in that case.
const QString Religion = QStringLiteral("  and f_agama = :agama ");
// Besides the programme and curriculum, the student's class for the period must equal :kelas and
// the active status code must be 'A'. A registration must also exist in v_krsmhs for the same
// year, semester, letter and package. Rows come newest intake first, then by name.
const QString Tail = QStringLiteral(
    "  and fn_kelasmahasiswa(f_mahasiswa_id, :thakad, cint2(:semester)) = :kelas   and "
    "fn_statusaktifmhs_kode(f_mahasiswa_id,:thakad, cint2(:semester)) = 'A'   and exists (select distinct "
    "f_mahasiswa_id from v_krsmhs where f_mahasiswa_id = t_mahasiswa.f_mahasiswa_id and (f_thakad, f_semester, "
    "f_kelas, f_paket) = (:thakad, :semester, :kelas, :paket  ) )     and f_progdi_id = :progdi_id   and "
    "f_kurikulum = :kurikulum   order by f_angkatan desc, f_nama asc ");

const QString CdsName = QStringLiteral("DPMK.cds");

} // namespace

TfrmJadwal_DPMK::TfrmJadwal_DPMK(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmJadwal_DPMK", QStringLiteral("Cetak Absensi Kelas"), &Image1);
    Chain = new TClassChain(TClassChain::Jurusan | TClassChain::Progdi | TClassChain::Kurikulum |
                                TClassChain::Thakad | TClassChain::Semester | TClassChain::Paket | TClassChain::Kelas,
                            this);
    // The package selector is captioned "KELAS"; the printed class is the package followed by the
    // letter.
    Chain->setCaption(TClassChain::Paket, QStringLiteral("KELAS"));
    layout->addWidget(Chain);

    auto *bar = new QHBoxLayout;
    cmbFilter = new QComboBox(this);
    cmbFilter->setObjectName(QStringLiteral("cmbFilter"));
    cmbFilter->addItems({QStringLiteral("Tanpa Filter"), QStringLiteral("Filter Agama")});
    cmbAgama = new TColumnComboBox(this, QStringLiteral("cmbAgama"));
    FillColumnComboWidths(cmbAgama, QStringLiteral("select * from k_agama"), 10, 300);
    cmbAgama->setVisible(false);
    bar->addWidget(new QLabel(QStringLiteral("FILTER"), this));
    bar->addWidget(cmbFilter);
    bar->addWidget(cmbAgama);
    addBrowseButtons(this, bar, btnBrowse, btnKeluar, {{&btnCetak, "btnCetak", QStringLiteral("&Cetak")}});
    layout->addLayout(bar);
    Label5 = makeLabel(this, "Label5",
                       QStringLiteral(
                           "Mahasiswa yang ditampilkan hanya bagi mahasiswa yg telah registrasi dan sudah mengisi krs"));
    layout->addWidget(Label5);

    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Column 3 (name) and column 6 (religion) are left-aligned.
    for (int c : {3, 6})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    Grid->ResetGrid(JadwalDPMKHeaders);

    // A semester change first refills the course-semester numbers, then refreshes the curricula
    // and reloads through programmeChanged.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part == TClassChain::Jurusan) {
            Grid->ResetGrid(JadwalDPMKHeaders);
        } else if (part == TClassChain::Progdi) {
            Grid->ResetGrid(JadwalDPMKHeaders);
            LoadDPMK();
        } else if (part == TClassChain::Semester) {
            FillNumberCombo(Chain->cmbSemesterMK);
            programmeChanged();
        }
        // The year, curriculum, package and letter wait for "&Browse".
    });
    onSignal(cmbAgama, &TColumnComboBox::chosen, this, [this] { programmeChanged(); });
    // Switching the filter clears the grid and shows the religion combo only for index 1; the list
    // reloads on "&Browse" or a religion choice.
    onSignal(cmbFilter, &QComboBox::activated, this, [this] {
        Grid->ResetGrid(JadwalDPMKHeaders);
        cmbAgama->setVisible(cmbFilter->currentIndex() == 1);
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadDPMK(); });
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { PrintDPMK(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);

    // The course-semester numbers are filled once before the first load, which runs with the
    // chain's starting values.
    FillNumberCombo(Chain->cmbSemesterMK);
    LoadDPMK();
}

// The curricula of the programme again (the first chosen), then the list.
void TfrmJadwal_DPMK::programmeChanged()
{
    // An empty programme id binds a null instead of a converted number, so the curriculum query
    // matches no row.
    const QString progdi = Chain->progdiId();
    FillComboFromSQL(Chain->cmbKurikulum,
                     QStringLiteral("select distinct f_kurikulum from t_matakuliah where f_progdi_id = :progdi_id "
                                    "order by f_kurikulum"),
                     {{QStringLiteral("progdi_id"), progdi.isEmpty() ? QVariant() : QVariant(TextToInt(progdi))}});
    Grid->ResetGrid(JadwalDPMKHeaders);
    LoadDPMK();
}

void TfrmJadwal_DPMK::LoadDPMK()
{
    CdsFile = CdsName;
    Grid->ResetGrid(JadwalDPMKHeaders);
    const bool byReligion = cmbFilter->currentIndex() == 1;
    const QString sql = Head + (byReligion ? Religion : QString()) + Tail;
    StatementParams p = Chain->params(sql);
    // No clause of Head, Religion or Tail names :semestermk, so that chain value is dropped;
    // :paket is then appended because Tail needs it.
    p.removeIf([](const auto &param) { return param.first == QStringLiteral("semestermk"); });
    p.append({QStringLiteral("paket"), Chain->paket()});
    if (byReligion)
        p.append({QStringLiteral("agama"), cmbAgama->selectedText(0)});
    // The heading is captured at load time so that a later print matches the saved rows. The class
    // value joins package and letter, for example package "1" and letter "A" give "1A". Columns 3
    // and 2 of the department row and column 2 of the programme row give the texts.
    printVariables_ = {{QStringLiteral("semester"), QuotedStr(Chain->cmbSemester->currentText().toUpper())},
                       {QStringLiteral("thakad"), QuotedStr(Chain->thakad())},
                       {QStringLiteral("program"), QuotedStr(Chain->cmbJurusan->selectedText(3).toUpper())},
                       {QStringLiteral("kelas"), QuotedStr(Chain->paket() + Chain->kelas())},
                       {QStringLiteral("jurusan"), QuotedStr(Chain->cmbJurusan->selectedText(2).toUpper())},
                       {QStringLiteral("progdi"), QuotedStr(Chain->cmbProgdi->selectedText(2).toUpper())}};
    const Dataset rs = nativeRows(sql, p);
    // The snapshot is written before the grid is filled; PrintDPMK reads this file, not the grid.
    rs.SaveToFile(PathCds + CdsName);
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    // The function columns are looked up by function name, the column name the database gives an
    // unaliased call.
    fill.fields = {{QStringLiteral("f_nim"), 2},
                   {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_angkatan"), 4},
                   {QStringLiteral("fn_skssemester"), 5},
                   {QStringLiteral("fn_agama"), 6}};
    Grid->Fill(JadwalDPMKHeaders, rs, fill);
    Grid->AutoSizeRows(10);
}

bool TfrmJadwal_DPMK::PrintDPMK(SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    // The report and snapshot names are also stored in ReportFile and CdsFile, not only in the
    // job.
    job.reportFile = ReportFile = QStringLiteral("rptDPMK.frf");
    job.cdsFile = CdsFile = CdsName;
    // The report's cdsClient dataset is backed by this window's cdsClient member.
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = printVariables_;
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}
