/*
 * Lists every student of one intake, assigns a group number to the checked students and prints one
 * group's roster. listParams binds the intake and its first academic year. LoadDaftarKPSPP saves
 * the rows to daftarkpspp.cds and fills the grid. ChangeGroup writes f_gugus for the checked rows
 * and reloads. PrintGroup runs its own query for the chosen group, writes it to the same snapshot
 * file and prints it with a heading.
 */
#include "students/unitKPSPP.h"

#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "database/textroutines.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/unitLibrary.h"
#include "students/checkedstudents.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Ten columns, 0 to 9; the enum in the class names the id, check, NIM, class and group positions
// among them.
const QStringList KpsppHeaders = {QStringLiteral("NO"),       QStringLiteral("ID"),
                                  QStringLiteral("CHECK"),    QStringLiteral("NIM"),
                                  QStringLiteral("N A M A "), QStringLiteral("JURUSAN "),
                                  QStringLiteral("PROGRAM STUDI"), QStringLiteral("ANGKATAN"),
                                  QStringLiteral("KELAS"),    QStringLiteral("GUGUS")};

// The intake's students with their class in semester 1 of the intake's first year; the
// group print narrows it to one group.
const QString KpsppSelect = QStringLiteral(
    "select f_mahasiswa_id, f_nim, f_nama, fn_namajurusan(f_jurusan_id),fn_namaprogdi(f_progdi_id),  "
    "fn_kelasmahasiswa(f_mahasiswa_id, :thakad, cint2(1)), f_gugus,   f_angkatan,  f_username, "
    "f_komputer,f_jeniskelamin from t_mahasiswa where   f_angkatan = :angkatan ");
// It starts with a space so it can follow either the plain select or the appended group clause.
const QString KpsppOrder = QStringLiteral(" order by f_angkatan, f_jurusan_id, f_progdi_id,  f_nim");

const QString KpsppCds = QStringLiteral("daftarkpspp.cds");

} // namespace

TfrmKPSPP::TfrmKPSPP(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmKPSPP", QStringLiteral("KPSPP"), &Image1);
    cmbAngkatan = new QComboBox(this);
    cmbAngkatan->setObjectName(QStringLiteral("cmbAngkatan"));
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    cmbGugus = new QComboBox(this);
    cmbGugus->setObjectName(QStringLiteral("cmbGugus"));
    cmbWaktu = new QComboBox(this);
    cmbWaktu->setObjectName(QStringLiteral("cmbWaktu"));
    Button1 = makeButton(this, "Button1", QStringLiteral("Ubah Gugus"));
    Button2 = makeButton(this, "Button2", QStringLiteral("Cetak"));
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    // Only the check column is editable; the rest of the grid is for reading.
    Grid->setColEditable(ColCheck, true);
    Grid->setColAlignment(ColNim, Qt::AlignLeft | Qt::AlignVCenter);
    // ColNim + 1 is column 4, the name.
    Grid->setColAlignment(ColNim + 1, Qt::AlignLeft | Qt::AlignVCenter);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("ANGKATAN"), this));
    top->addWidget(cmbAngkatan);
    top->addWidget(btnBrowse);
    top->addWidget(btnKeluar);
    auto *group = new QGroupBox(QStringLiteral("Gugus"), this);
    auto *groupRow = new QHBoxLayout(group);
    for (QWidget *w : std::initializer_list<QWidget *>{cmbGugus, cmbWaktu, Button1, Button2})
        groupRow->addWidget(w);
    top->addWidget(group);
    top->addStretch();
    layout->addLayout(top);
    layout->addWidget(Grid, 1);

    FillCohortYearCombo(cmbAngkatan);
    // Groups 1 to 100 are offered. The stored group is currentIndex() + 1, so item text and stored
    // number agree, for example index 6 holds "7" and stores 7.
    for (int i = 1; i <= 100; ++i)
        cmbGugus->addItem(QString::number(i));
    cmbGugus->setCurrentIndex(0);
    // The arrival or departure choice only feeds the print heading "ket".
    cmbWaktu->addItems({QStringLiteral("DATANG"), QStringLiteral("PULANG")});
    cmbWaktu->setCurrentIndex(0);
    resetGrid();

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadDaftarKPSPP(); });
    // Picking an intake reloads at once, without waiting for "&Browse".
    onSignal(cmbAngkatan, &QComboBox::activated, this, [this] { LoadDaftarKPSPP(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { ChangeGroup(); });
    onSignal(Button2, &QPushButton::clicked, this, [this] { PrintGroup(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmKPSPP::resetGrid()
{
    Grid->ResetGrid(KpsppHeaders);
}

QString TfrmKPSPP::firstThakad() const
{
    const int intake = TextToIntDef0(cmbAngkatan->currentText());
    return ThakadText(intake);
}

StatementParams TfrmKPSPP::listParams() const
{
    // Both values come from the same combo text: the intake as typed, and the first year derived
    // from it.
    return {{QStringLiteral("thakad"), firstThakad()}, {QStringLiteral("angkatan"), cmbAngkatan->currentText()}};
}

void TfrmKPSPP::LoadDaftarKPSPP()
{
    resetGrid();
    const Dataset rows = nativeRows(KpsppSelect + KpsppOrder, listParams());
    // The file is rewritten on every load, and PrintGroup writes the same file. After a print it
    // holds that group, not the whole list.
    rows.SaveToFile(PathCds + KpsppCds);
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    fill.checkColumn = ColCheck;
    fill.fields = {{QStringLiteral("f_nim"), ColNim},
                   {QStringLiteral("f_nama"), 4},
                   {QStringLiteral("fn_namajurusan"), 5},
                   {QStringLiteral("fn_namaprogdi"), 6},
                   {QStringLiteral("f_angkatan"), 7},
                   {QStringLiteral("fn_kelasmahasiswa"), ColKelas},
                   {QStringLiteral("f_gugus"), ColGugus}};
    Grid->Fill(KpsppHeaders, rows, fill);
}

void TfrmKPSPP::ChangeGroup()
{
    // A refusal reloads the list, which also clears every check.
    if (!Confirm(QStringLiteral("Anda Yakin Ingin Merubah Gugus Mahasiswa Terpilih ? "))) {
        LoadDaftarKPSPP();
        return;
    }
    // The update runs with the chosen group as a fixed value and "id" named as the placeholder for
    // each student's id. The reload callback refills the grid afterwards.
    updateCheckedStudents(*Grid, ColCheck, QStringLiteral("UPDATE t_mahasiswa set f_gugus = :gugus WHERE f_mahasiswa_id = :id"),
                          {{QStringLiteral("gugus"), cmbGugus->currentIndex() + 1}}, QStringLiteral("id"),
                          [this] { LoadDaftarKPSPP(); });
}

bool TfrmKPSPP::PrintGroup(SnapshotPrintJob::Output output, const QString &exportPath)
{
    // A refusal returns false before the snapshot file is touched.
    if (!Confirm(QStringLiteral("Anda Yakin Ingin Mencetak Gugus Mahasiswa Terpilih ? ")))
        return false;
    // Every member of the group, whether or not his row is checked or listed.
    StatementParams params = listParams();
    params.append({QStringLiteral("gugus"), cmbGugus->currentIndex() + 1});
    // CdsFile is set first so that the save below and the job name the same file.
    CdsFile = KpsppCds;
    // The group clause sits between the intake filter and the order. Students in that group are
    // printed whether or not their rows are checked.
    nativeRows(QStringLiteral(" ") + KpsppSelect + QStringLiteral("and f_gugus = :gugus") + KpsppOrder, params)
        .SaveToFile(PathCds + CdsFile);
    SnapshotPrintJob job;
    job.reportFile = ReportFile = QStringLiteral("rptKPSPP.frf");
    job.cdsFile = CdsFile;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    // The heading carries the first year, the upper-cased arrival or departure word and the group
    // text, each quoted for the report.
    job.variables = {{QStringLiteral("thakad"), QuotedStr(firstThakad())},
                     {QStringLiteral("ket"), QuotedStr(cmbWaktu->currentText().toUpper())},
                     {QStringLiteral("gugus"), QuotedStr(cmbGugus->currentText())}};
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}
