/*
 * Builds the dialog that adds new schedule rows: a grid of courses with a tick column, and two
 * combos for the class letter and package. LoadMatakuliah fills the grid once, from the
 * constructor, using the department, programme and curriculum of the timetable window's chain.
 * Simpan walks the ticked rows and calls fn_inputjadwalmatakuliah once per course with the chain's
 * period and the two combo texts. It shows any text that comes back, then reloads the timetable.
 * Both methods reach the timetable window through jadwalOpener.
 */
#include "students/unitJadwal1.h"

#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "selectors/unitLibrary.h"
#include "students/unitJadwal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Index in this list equals grid column: 1 holds f_matakuliah_id (read back by Simpan), 2 the
// tick, 3 to 7 the fields mapped in LoadMatakuliah.
const QStringList Jadwal1Headers = {QStringLiteral("NO"),          QStringLiteral("ID"),
                                    QStringLiteral("CHECK"),       QStringLiteral("KODEMK"),
                                    QStringLiteral("MATAKULIAH "), QStringLiteral("SEMESTER "),
                                    QStringLiteral("SKS "),        QStringLiteral("KURIKULUM ")};

} // namespace

TfrmJadwal1::TfrmJadwal1(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmJadwal1"));
    setWindowTitle(QStringLiteral("Input / Edit Jadwal Perkuliahan"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    Grid = new TStringGrid(this);
    // Only the code and course-name columns (3 and 4) are left aligned; the numeric columns keep
    // the grid's default.
    for (int c : {3, 4})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);

    auto *row = new QHBoxLayout;
    cmbKelas = new QComboBox(this);
    cmbKelas->setObjectName(QStringLiteral("cmbKelas"));
    FillKelasCombo(cmbKelas);
    cmbKelasMhs = new QComboBox(this);
    cmbKelasMhs->setObjectName(QStringLiteral("cmbKelasMhs"));
    // The current texts of cmbKelas and cmbKelasMhs are sent as kelas and paketke for every ticked
    // course in one Simpan.
    FillNumberCombo(cmbKelasMhs);
    Label2 = new QLabel(QStringLiteral("PERHATIKAN PILIHAN KELAS, JANGAN SAMPAI SALAH ....."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    btnOK = makeButton(this, "btnOK", QStringLiteral("&Simpan"));
    BitBtn2 = makeButton(this, "BitBtn2", QStringLiteral("&Tutup"));
    row->addWidget(new QLabel(QStringLiteral("KELAS"), this));
    row->addWidget(cmbKelas);
    row->addWidget(cmbKelasMhs);
    row->addWidget(Label2);
    row->addStretch();
    row->addWidget(btnOK);
    row->addWidget(BitBtn2);
    layout->addLayout(row);
    resize(800, 500);

    onSignal(btnOK, &QPushButton::clicked, this, [this] { Simpan(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    // Loading here means the timetable window is consulted as soon as the dialog is constructed,
    // not when it is shown.
    LoadMatakuliah();
}

void TfrmJadwal1::LoadMatakuliah()
{
    // The tuple comparison binds three parameters at once; only courses with f_statusaktif 'A' are
    // listed, ordered by semester and then name.
    const QString sql = QStringLiteral(
        "select f_matakuliah_id        ,f_kodemk          ,f_namamk        ,f_sks                        ,f_semester, "
        "f_kurikulum     FROM v_matakuliah where (f_jurusan_id, f_progdi_id, f_kurikulum) = (:jurusan_id, :progdi_id, "
        ":kurikulum) and f_statusaktif =  'A' order by f_semester, f_namamk ");
    GridFill fill;
    fill.idField = QStringLiteral("f_matakuliah_id");
    fill.fields = {{QStringLiteral("f_kodemk"), 3},
                   {QStringLiteral("f_namamk"), 4},
                   {QStringLiteral("f_semester"), 5},
                   {QStringLiteral("f_sks"), 6},
                   {QStringLiteral("f_kurikulum"), 7}};
    fill.checkColumn = 2;
    // The parameter values come from the timetable's chain at construction only, so a later change
    // there is not reflected in this list.
    fillNative(Grid, Jadwal1Headers, sql, jadwalOpener().Chain->params(sql), fill);
}

// Each ticked course in turn; a refusal is shown and the next course is still offered.
void TfrmJadwal1::Simpan()
{
    // The chain is read on each Simpan, so the period sent is whatever the timetable shows at that
    // click.
    TfrmJadwal &opener = jadwalOpener();
    const TClassChain &chain = *opener.Chain;
    const QString sql = QStringLiteral(
        "select fn_inputjadwalmatakuliah(cint(:progdi_id), :matakuliah_id, :thakad, cint2(:semester), "
        "cint2(:perkuliahan),:kelas, :paketke, :username, :komputer)");
    // Column 2 is the tick column filled by LoadMatakuliah, so only ticked rows reach the lambda.
    BatchWalk walk;
    walk.checkColumn = 2;
    walkRows(*Grid, walk, [&](int row) {
        const Dataset rs = readOdbcRow(sql, {{QStringLiteral("progdi_id"), chain.progdiId()},
                                             {QStringLiteral("matakuliah_id"), Grid->Cells(1, row).toInt()},
                                             {QStringLiteral("thakad"), chain.thakad()},
                                             {QStringLiteral("semester"), chain.semester()},
                                             {QStringLiteral("perkuliahan"), chain.perkuliahan()},
                                             {QStringLiteral("kelas"), cmbKelas->currentText()},
                                             {QStringLiteral("paketke"), cmbKelasMhs->currentText()},
                                             {QStringLiteral("username"), LoginUserName.str()},
                                             {QStringLiteral("komputer"), LoginComputer.str()}});
        // A row counts as accepted when the result set is empty or its first cell is empty; any
        // other text is treated as a message.
        const QString text = rs.IsEmpty() ? QString() : rs.cell(0, 0).asString();
        if (!text.isEmpty())
            ShowMsg(text, 0);
    });
    // Reloaded once after the whole walk rather than per course; this dialog's grid and ticks are
    // left as they are.
    opener.LoadJadwal();
}
