/*
 * Registers whole packages for a class. The checked students of one intake are given every listed
 * schedule row of a package and letter, or have their registrations in the period removed. The
 * chain runs from department to letter. A curriculum change fills the intake years and loads both
 * grids, while higher-level changes clear them. InputKRS calls fn_inputkrspaket for each checked
 * student against each listed schedule row. HapusKRS deletes the period's registrations of checked
 * students without marks. Both then reload the two grids. TfrmKRSMhs reads GridMhs's current row
 * and this chain.
 */
#include "students/unitKRSPaket.h"

#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/batchwalk.h"
#include "platform/handlers.h"
#include "platform/mdi.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"
#include "students/unitKRSMhs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList JadwalHeaders = {
    QStringLiteral("NO"),   QStringLiteral("ID"),    QStringLiteral("KODEMK"), QStringLiteral("MATAKULIAH "),
    QStringLiteral("SEMESTER "), QStringLiteral("SKS "), QStringLiteral("KELAS"), QStringLiteral("HARI"),
    QStringLiteral("JAM"),  QStringLiteral("RUANG"), QStringLiteral("DOSEN"),  QStringLiteral("PESERTA")};

const QStringList MhsHeaders = {
    QStringLiteral("NO"),       QStringLiteral("ID"),           QStringLiteral("CHECK"),
    QStringLiteral("NIM"),      QStringLiteral("NAMA"),         QStringLiteral("KELAS "),
    QStringLiteral("SKS PROGRAM "), QStringLiteral("STATUS REGISTRASI"), QStringLiteral("TOTAL SEM AKTIF"),
    QStringLiteral("TOTAL ENTRI NILAI")};

// The package column f_paket is compared with the chain's :semestermk value, and the letter is
// compared after trim on the table side.
const QString JadwalSql = QStringLiteral(
    "select f_jadwal_id        ,f_kodemk          ,f_namamk        ,f_sks                        ,f_semestermk"
    "           ,f_kelas           ,f_peserta, f_username, f_komputer, f_tanggalupdate           "
    ",fn_namapegawai(f_dosenpengampu)       ,fn_jadwalpertemuan_hari(f_jadwal_id)        "
    ",fn_jadwalpertemuan_jam(f_jadwal_id)        ,fn_jadwalpertemuan_ruang(f_jadwal_id)        "
    ",fn_jadwalpertemuan_dosen(f_jadwal_id)  FROM v_jadwal where (f_jurusan_id, f_progdi_id, f_kurikulum, "
    "f_thakad, f_semester, f_perkuliahan, f_paket, trim(f_kelas)) =   (:jurusan_id, :progdi_id, :kurikulum, "
    ":thakad, :semester, :perkuliahan, :semestermk, :kelas) order by f_semester, f_namamk, f_kelas ");

// Columns 2 to 11 follow JadwalHeaders; column 1 holds the id from idField.
const QList<FieldColumn> JadwalFields = {{QStringLiteral("f_kodemk"), 2},
                                         {QStringLiteral("f_namamk"), 3},
                                         {QStringLiteral("f_semestermk"), 4},
                                         {QStringLiteral("f_sks"), 5},
                                         {QStringLiteral("f_kelas"), 6},
                                         {QStringLiteral("fn_jadwalpertemuan_hari"), 7},
                                         {QStringLiteral("fn_jadwalpertemuan_jam"), 8},
                                         {QStringLiteral("fn_jadwalpertemuan_ruang"), 9},
                                         {QStringLiteral("fn_jadwalpertemuan_dosen"), 10},
                                         {QStringLiteral("f_peserta"), 11}};

// Only students of the chain's curriculum and programme, the chosen intake, the trimmed class for
// the period and the active code 'A' are listed, ordered by NIM.
const QString MhsSql = QStringLiteral(
    "select f_mahasiswa_id, f_nim, f_nama,  fn_kelasmahasiswa(f_mahasiswa_id, :thakad, cint2(:semester)),  "
    "fn_skssemester(f_mahasiswa_id, :thakad, cint2(:semester), cint2(:perkuliahan) ),  "
    "fn_statusaktifmhs(f_mahasiswa_id,:thakad, cint2(:semester) )  , "
    "fn_jumlahentrinilai(f_mahasiswa_id, :thakad, cint2(:semester), cint2(1)),  fn_totalaktifmhs(f_mahasiswa_id)  "
    "from t_mahasiswa where ( f_kurikulum,  f_progdi_id , f_angkatan , "
    "trim(fn_kelasmahasiswa(f_mahasiswa_id, :thakad, cint2(:semester))),  "
    "fn_statusaktifmhs_kode(f_mahasiswa_id,:thakad, cint2(:semester))      ) = ( :kurikulum, :progdi_id, "
    ":angkatan, :kelas , 'A') order by f_nim ");

// Column 8 takes the total of active semesters and column 9 the mark-entry count, in the header
// order rather than the select order.
const QList<FieldColumn> MhsFields = {{QStringLiteral("f_nim"), 3},
                                      {QStringLiteral("f_nama"), 4},
                                      {QStringLiteral("fn_kelasmahasiswa"), 5},
                                      {QStringLiteral("fn_skssemester"), 6},
                                      {QStringLiteral("fn_statusaktifmhs"), 7},
                                      {QStringLiteral("fn_totalaktifmhs"), 8},
                                      {QStringLiteral("fn_jumlahentrinilai"), 9}};

// Both ids are cast with cint in the statement, so the grid's text ids can be bound as they are.
const QString InputSql =
    QStringLiteral("select fn_inputkrspaket(cint(:jadwal_id), cint(:mahasiswa_id), :username, :komputer)");

// The delete checks again, in the same statement, that the student has no mark in the
// period: a mark entered after the list was loaded keeps the registrations.
const QString ResetSql = QStringLiteral(
    "delete from t_krs  where (f_mahasiswa_id, f_thakad, f_semester, f_perkuliahan) = "
    "(:mahasiswa_id, :thakad, :semester, :perkuliahan) "
    "and not exists (select 1 from t_krs n where (n.f_mahasiswa_id, n.f_thakad, n.f_semester) = "
    "(t_krs.f_mahasiswa_id, t_krs.f_thakad, t_krs.f_semester) and num_nonnulls(n.f_tugas, n.f_uts, n.f_uas) > 0)");

// Joins the warning lines with CR LF for the confirmation text.
QString lines(const QStringList &l)
{
    return l.join(QStringLiteral("\r\n"));
}

} // namespace

TfrmKRSPaket::TfrmKRSPaket(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmKRSPaket", QStringLiteral("Input / Edit KRS Paket"), &Image1);
    // The window's chain includes the package and letter parts, and the package is captioned
    // "KELAS" below.
    Chain = new TClassChain(TClassChain::WithClass, this);
    Chain->setCaption(TClassChain::Paket, QStringLiteral("KELAS"));
    layout->addWidget(Chain);

    auto *top = new QHBoxLayout;
    addBrowseButtons(this, top, btnBrowse, btnKeluar);
    layout->addLayout(top);

    Grid = new TStringGrid(this);
    for (int c : {2, 3, 10})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    auto *mid = new QHBoxLayout;
    cekAll = new QCheckBox(this);
    cekAll->setObjectName(QStringLiteral("cekAll"));
    cmbAngkatan = new QComboBox(this);
    cmbAngkatan->setObjectName(QStringLiteral("cmbAngkatan"));
    btnBrowseMhs = makeButton(this, "btnBrowseMhs", QStringLiteral("Browse Mhs"));
    btnInputKRS = makeButton(this, "btnInputKRS", QStringLiteral("Input KRS"));
    btnHapusKRS = makeButton(this, "btnHapusKRS", QStringLiteral("Reset KRS"));
    Label5 = makeLabel(this, "Label5", QStringLiteral("Klik ganda untuk melihat detail krs mahasiswa"));
    mid->addWidget(cekAll);
    mid->addWidget(new QLabel(QStringLiteral("ANGKATAN"), this));
    mid->addWidget(cmbAngkatan);
    for (QPushButton *b : {btnBrowseMhs, btnInputKRS, btnHapusKRS})
        mid->addWidget(b);
    mid->addWidget(Label5);
    mid->addStretch();
    layout->addLayout(mid);

    GridMhs = new TStringGrid(this, QStringLiteral("GridMhs"));
    GridMhs->setRowSelect(true);
    GridMhs->setColAlignment(4, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(GridMhs, 1);

    resetGrids();

    // The year, lecture type and programme only clear both grids and the intake years. A semester
    // change also refills the course-semester numbers first. A curriculum change loads.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        switch (part) {
        case TClassChain::Jurusan:
            Grid->ResetGrid(JadwalHeaders);
            break;
        case TClassChain::Progdi:
        case TClassChain::Thakad:
        case TClassChain::Perkuliahan:
            programmeChanged();
            break;
        case TClassChain::Semester:
            FillNumberCombo(Chain->cmbSemesterMK);
            programmeChanged();
            break;
        case TClassChain::Kurikulum:
            kurikulumChanged();
            break;
        default: // the package and the letter wait for "&Browse"
            break;
        }
    });
    onSignal(cmbAngkatan, &QComboBox::activated, this, [this] { LoadMahasiswaKelas(); });
    onSignal(btnBrowseMhs, &QPushButton::clicked, this, [this] { LoadMahasiswaKelas(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadJadwalPaket(); });
    onSignal(btnInputKRS, &QPushButton::clicked, this, [this] { InputKRS(); });
    onSignal(btnHapusKRS, &QPushButton::clicked, this, [this] { HapusKRS(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
    // The header check box sets or clears every student check in one step.
    connect(cekAll, &QCheckBox::clicked, this, [this](bool on) { GridMhs->SetAllCheckBoxes(ColCheck, on); });
    // Rows from 1 with an id open the detail. The dialog reads GridMhs's current row, not the
    // clicked row argument.
    onSignal(GridMhs, &TStringGrid::dblClickCell, this, [this](int, int row) {
        if (row >= 1 && !GridMhs->Cells(ColId, row).isEmpty())
            showModalAndFree(new TfrmKRSMhs(*this));
    });

    // Starts with empty grids and no intake years until a curriculum is picked.
    FillNumberCombo(Chain->cmbSemesterMK);
    programmeChanged();
}

void TfrmKRSPaket::resetGrids()
{
    Grid->ResetGrid(JadwalHeaders);
    GridMhs->ResetGrid(MhsHeaders);
}

void TfrmKRSPaket::programmeChanged()
{
    resetGrids();
    // The chain has refilled the curricula; the intake years follow a chosen curriculum.
    cmbAngkatan->clear();
}

void TfrmKRSPaket::kurikulumChanged()
{
    resetGrids();
    // The intake years are filled from the chosen curriculum's number.
    FillYearComboAround(cmbAngkatan, TextToInt(Chain->kurikulum()));
    LoadJadwalPaket();
    LoadMahasiswaKelas();
}

void TfrmKRSPaket::LoadJadwalPaket()
{
    Grid->ResetGrid(JadwalHeaders);
    const Dataset rs = nativeRows(JadwalSql, Chain->params(JadwalSql));
    GridFill fill;
    fill.idField = QStringLiteral("f_jadwal_id");
    fill.fields = JadwalFields;
    Grid->Fill(JadwalHeaders, rs, fill);
    Grid->AutoSizeRows(10);
}

void TfrmKRSPaket::LoadMahasiswaKelas()
{
    GridMhs->ResetGrid(MhsHeaders);
    StatementParams p = Chain->params(MhsSql);
    // The chain's letter is replaced with its trimmed text to match trim() on the table side, for
    // example "A " binds "A".
    p.removeIf([](const auto &param) { return param.first == QStringLiteral("kelas"); });
    p.append({QStringLiteral("kelas"), Chain->kelas().trimmed()});
    // The intake is bound as the combo text; after programmeChanged clears the combo, that text is
    // empty.
    p.append({QStringLiteral("angkatan"), cmbAngkatan->currentText()});
    const Dataset rs = nativeRows(MhsSql, p);
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.fields = MhsFields;
    fill.checkColumn = ColCheck;
    GridMhs->Fill(MhsHeaders, rs, fill);
}

// The two buttons that change data, passed as busy to every walk.
QList<QWidget *> TfrmKRSPaket::actions() const
{
    return {btnInputKRS, btnHapusKRS};
}

// Student by student, each over every listed schedule row in list order: exactly the rows
// shown are registered, even when the package or letter changed since they were loaded.
void TfrmKRSPaket::InputKRS()
{
    if (!Confirm(lines({QStringLiteral("   PERHATIAN !!! "),
                        QStringLiteral(" - PROSES ENTRI KRS PAKET INI MEMAKAN WAKTU TERGANTUNG JUMLAH RECORD "
                                       "MAHASISWA YANG DIPROSES "),
                        QStringLiteral(" - BILA PADA KRS MAHASISWA SUDAH ADA, MAKA AKAN DIHAPUS "),
                        QStringLiteral(" - PASTIKAN ANDA TELITI SAAT MEMILIH RECORD MAHASISWA YANG AKAN DIENTRI ")})))
        return;
    // The ids are collected before the walk; checked rows with an empty id are skipped.
    QStringList students;
    for (int r : GridMhs->CheckedRows(ColCheck))
        if (!GridMhs->Cells(ColId, r).isEmpty())
            students << GridMhs->Cells(ColId, r);
    BatchWalk walk;
    walk.followRow = true;
    walk.waitText = QStringLiteral("Proses entri KRS ...");
    walk.busy = actions();
    // Every student walks every schedule row, so 30 students and 8 rows give 240 calls.
    for (const QString &student : students)
        walkRows(*Grid, walk, [&](int row) {
            // Each call records the logged-in user and computer with the registration.
            execOdbc(InputSql, {{QStringLiteral("jadwal_id"), Grid->Cells(ColId, row)},
                                {QStringLiteral("mahasiswa_id"), student},
                                {QStringLiteral("username"), LoginUserName.str()},
                                {QStringLiteral("komputer"), LoginComputer.str()}});
        });
    // Both grids reload so that the participant counts and the students' figures show the new
    // registrations.
    LoadJadwalPaket();
    LoadMahasiswaKelas();
}

// Only rows whose "TOTAL ENTRI NILAI" reads exactly "0" are taken; the delete itself
// checks the marks again.
void TfrmKRSPaket::HapusKRS()
{
    if (!Confirm(lines({QStringLiteral("   PERHATIAN !!! "),
                        QStringLiteral(" - PROSES INI AKAN MENGHAPUS KRS MAHASISWA YANG DIPILIH "),
                        QStringLiteral(" - PASTIKAN JUMLAH NILAI ENTRI MASIH KOSONG "),
                        QStringLiteral(" - PASTIKAN ANDA TELITI SAAT MEMILIH RECORD MAHASISWA YANG AKAN DIHAPUS ")})))
        return;
    BatchWalk walk;
    // This walk visits the checked student rows itself instead of a list collected beforehand.
    walk.checkColumn = ColCheck;
    walk.followRow = true;
    walk.waitText = QStringLiteral("Proses hapus KRS ...");
    walk.busy = actions();
    // The account gathers the answers of the walk, such as the skipped rows below.
    WalkAccount account;
    walk.account = &account;
    walkRows(*GridMhs, walk, [&](int row) {
        // The comparison is on text, so an empty cell or any text other than "0" is skipped too.
        if (GridMhs->Cells(ColEntriNilai, row) != QStringLiteral("0")) {
            account.answered(QStringLiteral("dilewati karena sudah ada nilai"));
            return;
        }
        // The period comes from the chain at delete time, not from when the list was loaded.
        execNative(ResetSql, {{QStringLiteral("mahasiswa_id"), GridMhs->Cells(ColId, row).toInt()},
                              {QStringLiteral("thakad"), Chain->thakad()},
                              {QStringLiteral("semester"), Chain->semester()},
                              {QStringLiteral("perkuliahan"), Chain->perkuliahan()}});
    });
    // Both grids reload so that the removed registrations and participant counts show.
    LoadJadwalPaket();
    LoadMahasiswaKelas();
}
