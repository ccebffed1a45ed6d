/*
 * Builds the schedule-row screen shared by the grade lists and the blank mark forms. The class
 * chain picks a programme and period, and LoadDaftarJadwal fills the grid with that period's
 * schedule rows. PrintRow turns one grid row into a snapshot report of the row's registered
 * students; CetakChecked runs every checked row through PrintRow with the print dialog and stops
 * printing after the first failure. The letters flag given at construction chooses the report
 * template, the students query and whether letter counts are added. TfrmCetakNilai is the letters
 * variant and reloads on every selector change.
 */
#include "grades/frmCetakNilaiMhs.h"

#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "grades/markentry.h"
#include "platform/batchwalk.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Index 0 is the row number, so each header's index equals its Col value (ColId = 1 up to
// ColBobotUas = 16). The list is a function-local static, built once on the first call, and the
// trailing spaces are part of the captions.
const QStringList &gradeListHeaders()
{
    static const QStringList h{
        QStringLiteral("NO"),          QStringLiteral("ID"),          QStringLiteral("CHECK"),
        QStringLiteral("KURIKULUM"),   QStringLiteral("KODEMK"),      QStringLiteral("MATAKULIAH "),
        QStringLiteral("SEMESTER "),   QStringLiteral("SKS "),        QStringLiteral("KELAS"),
        QStringLiteral("HARI"),        QStringLiteral("JAM"),         QStringLiteral("RUANG"),
        QStringLiteral("DOSEN"),       QStringLiteral("PESERTA"),     QStringLiteral("BOBOT TUGAS"),
        QStringLiteral("BOBOT UTS"),   QStringLiteral("BOBOT UAS")};
    return h;
}

// A zero width hides the three weight columns, but they are still filled, and PrintRow reads them
// for the tugas, uts and uas report variables.
void hideGradeListWeights(TStringGrid *grid)
{
    for (int c : {int(TGradeListWindow::ColBobotTugas), int(TGradeListWindow::ColBobotUts),
                  int(TGradeListWindow::ColBobotUas)})
        grid->setColWidth(c, 0);
}

} // namespace

TGradeListWindow::TGradeListWindow(const char *instance, const QString &caption, const char *printButton,
                                   bool letters, QWidget *parent)
    : QWidget(parent), letters_(letters)
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    // The chain has no package or class-letter parts because the list covers every schedule row of
    // the period; the letter comes from each row's own data.
    Chain = new TClassChain(TClassChain::Parts(TClassChain::Jurusan | TClassChain::Progdi | TClassChain::Thakad |
                                               TClassChain::Semester | TClassChain::Perkuliahan),
                            this);
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    layout->addWidget(Chain);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("JENIS UJIAN"), this));
    cmbJenisUjian = new QComboBox(this);
    cmbJenisUjian->setObjectName(QStringLiteral("cmbJenisUjian"));
    // Item 0 ("UTS") is the default, and uas() compares the item text, so the texts themselves
    // must stay "UTS" and "UAS".
    cmbJenisUjian->addItems({QStringLiteral("UTS"), QStringLiteral("UAS")});
    cmbJenisUjian->setCurrentIndex(0);
    row->addWidget(cmbJenisUjian);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    btnPrint = makeButton(this, printButton, QStringLiteral("&Cetak"));
    for (QPushButton *b : {btnBrowse, btnKeluar, btnPrint})
        row->addWidget(b);
    row->addStretch();
    layout->addLayout(row);

    auto *hint = new QHBoxLayout;
    cekAll = new QCheckBox(this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    Label1 = new QLabel(QStringLiteral("Klik ganda pada baris record yang ingin dicetak dilayar"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    setTextColour(Label1, Qt::red);
    hint->addWidget(cekAll);
    hint->addWidget(Label1);
    hint->addStretch();
    layout->addLayout(hint);

    Grid = new TStringGrid(this);
    for (int c : {int(ColNamaMK), int(ColDosen)})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    // Gives the grid its headers before any data is loaded.
    resetGrid();

    // Browse and a change of exam type both reload through resetGrid, which also clears any check
    // marks already set.
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadDaftarJadwal(); });
    onSignal(cmbJenisUjian, &QComboBox::activated, this, [this] { LoadDaftarJadwal(); });
    onSignal(btnPrint, &QPushButton::clicked, this, [this] { CetakChecked(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // Sets every ColCheck box of the grid to the state of cekAll.
    connect(cekAll, &QCheckBox::clicked, this, [this](bool on) { Grid->SetAllCheckBoxes(ColCheck, on); });
    onSignal(Grid, &TStringGrid::dblClickRow, this,
             [this](int r) { PrintRow(r, SnapshotPrintJob::Output::Preview); });
}

bool TGradeListWindow::uas() const
{
    return cmbJenisUjian->currentText() == QLatin1String("UAS");
}

void TGradeListWindow::resetGrid()
{
    Grid->ResetGrid(gradeListHeaders());
    hideGradeListWeights(Grid);
}

// The row comparison matches all five chain values at once, and Chain->params binds exactly the
// named placeholders found in the statement.
void TGradeListWindow::LoadDaftarJadwal()
{
    resetGrid();
    const QString sql = QStringLiteral(
        "select f_jadwal_id        ,f_kurikulum          ,f_kodemk          ,f_namamk        ,f_sks                 "
        "       ,f_semestermk           ,f_kelas           ,f_paket           ,f_peserta, f_username, f_komputer, "
        "f_tanggalupdate           ,fn_namapegawai(f_dosenpengampu)       ,fn_jadwalpertemuan_hari(f_jadwal_id)   "
        "     ,fn_jadwalpertemuan_jam(f_jadwal_id)        ,fn_jadwalpertemuan_ruang(f_jadwal_id)        "
        ",fn_jadwalpertemuan_dosen_pertama(f_jadwal_id) as dosen        ,f_bobotuts, f_bobotuas, f_bobottugas  FROM "
        "v_jadwal where (f_jurusan_id, f_progdi_id,  f_thakad, f_semester, f_perkuliahan) =   (:jurusan_id, "
        ":progdi_id, :thakad, :semester, :perkuliahan) order by f_kurikulum,  f_semestermk, f_namamk, f_kelas ");
    const Dataset rs = nativeRows(sql, Chain->params(sql));
    // The rows are also kept as daftarjadwal.cds under PathCds.
    rs.SaveToFile(PathCds + QStringLiteral("daftarjadwal.cds"));
    GridFill fill;
    // PrintRow later reads this schedule id back from the ColId cell of a row.
    fill.idField = QStringLiteral("f_jadwal_id");
    fill.checkColumn = ColCheck;
    // Maps fields to grid columns; f_kelas and f_paket are left out because they are joined into
    // ColKelas below.
    const std::pair<const char *, int> fields[] = {
        {"f_kurikulum", ColKurikulum}, {"f_kodemk", ColKodeMK}, {"f_namamk", ColNamaMK},
        {"f_semestermk", ColSemesterMK}, {"f_sks", ColSks}, {"fn_jadwalpertemuan_hari", ColHari},
        {"fn_jadwalpertemuan_jam", ColJam}, {"fn_jadwalpertemuan_ruang", ColRuang}, {"dosen", ColDosen},
        {"f_peserta", ColPeserta}, {"f_bobottugas", ColBobotTugas}, {"f_bobotuts", ColBobotUts},
        {"f_bobotuas", ColBobotUas}};
    for (const auto &[field, col] : fields)
        fill.fields.append({QLatin1String(field), col});
    Grid->Fill(gradeListHeaders(), rs, fill);
    Grid->BeginUpdate();
    // The class cell is the package followed by the class letter, so package "R" and class "B"
    // give "RB". Grid row r + 1 holds record r because row 0 is the header.
    const int paket = rs.fieldIndex(QStringLiteral("f_paket")), kelas = rs.fieldIndex(QStringLiteral("f_kelas"));
    for (int r = 0; r < rs.RecordCount(); ++r)
        Grid->setCell(ColKelas, r + 1, rs.cell(r, paket).asString() + rs.cell(r, kelas).asString());
    Grid->EndUpdate();
    Grid->AutoSizeColumns(30);
    // Hides the weight columns again after the columns are sized, so the sizing does not bring
    // them back.
    hideGradeListWeights(Grid);
}

bool TGradeListWindow::PrintRow(int row, SnapshotPrintJob::Output output, const QString &exportPath)
{
    const QString id = Grid->Cells(ColId, row);
    // An empty id means a blank or header row, so nothing is printed.
    if (id.isEmpty())
        return false;
    SnapshotPrintJob job;
    job.cdsFile = CdsFile = QStringLiteral("nilai.cds");
    const QString exam = uas() ? QStringLiteral("UAS") : QStringLiteral("UTS");
    // Four templates are possible: with letters and "UAS" it is rptDaftarNilaiUAS.frf; for the
    // blank form with "UTS" it is rptDaftarNilaiUTS_Template.frf.
    job.reportFile = ReportFile = letters_ ? QStringLiteral("rptDaftarNilai%1.frf").arg(exam)
                                           : QStringLiteral("rptDaftarNilai%1_Template.frf").arg(exam);
    // The grade list carries the true letter (nilai) for the counts and the printed one,
    // "#" for a student whose balance before the period is negative.
    const QString sql = letters_
        ? QStringLiteral("select f_nim, f_nama, f_tugas, f_uts, f_uas, f_nilaiakhir,f_nilaihuruf as nilai,   case "
                         "when fn_sisatagihanmhssebelum(f_mahasiswa_id, f_thakad, f_semester, f_perkuliahan) >= 0 "
                         "then f_nilaihuruf  else '#' end as f_nilaihuruf  from v_krsmhs where f_jadwal_id = "
                         ":jadwal_id order by f_angkatan asc, f_nim ")
        : QStringLiteral("select f_nim, f_nama,  f_uts  from v_krsmhs where f_jadwal_id = :jadwal_id order by "
                         "f_angkatan asc, f_nama, f_nim ");
    const Dataset rs = nativeRows(sql, {{QStringLiteral("jadwal_id"), id.toInt()}});
    // The student rows become nilai.cds, the file job.cdsFile names for the report's cdsClient
    // dataset.
    rs.SaveToFile(PathCds + job.cdsFile);
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};

    // The semester text is upper-cased, and the thakad variable is that text, two spaces, then the
    // chain's year.
    const QString semester = Chain->cmbSemester->currentText().toUpper();
    job.variables = {
        {QStringLiteral("semester"), QuotedStr(semester)},
        {QStringLiteral("thakad"), QuotedStr(semester + QStringLiteral("  ") + Chain->thakad())},
        {QStringLiteral("program"), QuotedStr(Chain->cmbJurusan->selectedText(3).toUpper())},
        {QStringLiteral("jurusan"), QuotedStr(Chain->cmbJurusan->selectedText(2).toUpper())},
        {QStringLiteral("progdi"), QuotedStr(Chain->cmbProgdi->selectedText(2).toUpper())}};
    // The class heading comes from the row's own cells, including the hidden weight columns.
    const std::pair<const char *, int> fromRow[] = {{"kelas", ColKelas},        {"matakuliah", ColNamaMK},
                                                    {"dosen", ColDosen},        {"peserta", ColPeserta},
                                                    {"tugas", ColBobotTugas},   {"uts", ColBobotUts},
                                                    {"uas", ColBobotUas}};
    for (const auto &[name, col] : fromRow)
        job.variables.append({QLatin1String(name), QuotedStr(Grid->Cells(col, row))});
    // Only the grade list adds the letter counts taken from the student rows.
    if (letters_)
        job.variables += gradeLetterCounts(rs);
    job.parent = this;
    job.output = output;
    job.exportPath = exportPath;
    return SnapshotPrint(frReport1, job);
}

int TGradeListWindow::CetakChecked()
{
    BatchWalk walk;
    walk.checkColumn = ColCheck;
    walk.followRow = true;
    bool failed = false;
    int printed = 0;
    // The walk prints and stores nothing: its account counts the lists printed.
    WalkAccount account(QStringLiteral("dicetak"));
    walk.account = &account;
    // Visits the checked rows in grid order. After the first failure, every remaining row is
    // skipped and recorded as "tidak dicetak". For example, with rows 2, 5 and 7 checked and row 5
    // failing, rows 5 and 7 are recorded and 1 is returned.
    walkRows(*Grid, walk, [&](int row) {
        if (!failed && PrintRow(row, SnapshotPrintJob::Output::PrintDialog)) {
            ++printed;
            return;
        }
        failed = true;
        account.answered(QStringLiteral("tidak dicetak"));
    });
    return printed;
}

TfrmCetakNilai::TfrmCetakNilai(QWidget *parent)
    : TGradeListWindow("frmCetakNilai", QStringLiteral("Cetak Nilai UTS/UAS"), "btnCetak", true, parent)
{
    // btnCetak is the same button as btnPrint.
    btnCetak = btnPrint;
    // Every selector reloads the list at once.
    onSignal(Chain, &TClassChain::changed, this, [this] { LoadDaftarJadwal(); });
    // Loads the list once when the window opens.
    LoadDaftarJadwal();
}
