/*
 * Lists the schedules of one period chosen in the class chain in a grid, with their exam day,
 * time, room and lecturers. Browse runs ExamListSql with the chain's parameters and writes the
 * rows to daftarjadwal.cds under PathCds. It fills the grid through ExamlistFields and then writes
 * each row's class from kelasOf. A change of any chain part except Kurikulum clears the grid until
 * the next browse. currentJadwalId gives the selected row's schedule id.
 */
#include "students/examlist.h"

#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "students/unitJadwal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The unaliased function calls come back under the function's own name, and ExamlistFields reads
// them by that name.
const QString ExamListSql = QStringLiteral(
    "select f_jadwal_id        ,f_kodemk          ,f_namamk        ,f_sks                        ,f_semestermk"
    "           ,f_kelas           ,f_paket           ,f_peserta           ,fn_namapegawai(f_dosenpengampu)"
    "       ,fn_jadwalujian_hari(f_jadwal_id)        ,fn_jadwalujian_jam(f_jadwal_id)        "
    ",fn_jadwalujian_ruang(f_jadwal_id)        ,fn_jadwalpertemuan_dosen(f_jadwal_id)  FROM v_jadwal where "
    "(f_jurusan_id, f_progdi_id, f_kurikulum, f_thakad, f_semester, f_perkuliahan) =   (:jurusan_id, :progdi_id, "
    ":kurikulum, :thakad, :semester, :perkuliahan) order by   f_paket, f_kelas ,f_namamk ");

namespace {

// Grid columns are positions in this list, so the numbers in ExamlistFields index it: for example,
// f_kodemk goes to 3, KODEMK.
const QStringList ExamlistHeaders = {QStringLiteral("NO"),          QStringLiteral("ID"),
                                     QStringLiteral("CHECK"),       QStringLiteral("KODEMK"),
                                     QStringLiteral("MATAKULIAH "), QStringLiteral("SEMESTER "),
                                     QStringLiteral("SKS "),        QStringLiteral("KELAS"),
                                     QStringLiteral("HARI"),        QStringLiteral("JAM"),
                                     QStringLiteral("RUANG"),       QStringLiteral("DOSEN"),
                                     QStringLiteral("PESERTA")};

// KELAS (7) is not mapped here; it is written after the fill from kelasOf.
const QList<FieldColumn> ExamlistFields = {{QStringLiteral("f_kodemk"), 3},
                                           {QStringLiteral("f_namamk"), 4},
                                           {QStringLiteral("f_semestermk"), 5},
                                           {QStringLiteral("f_sks"), 6},
                                           {QStringLiteral("fn_jadwalujian_hari"), 8},
                                           {QStringLiteral("fn_jadwalujian_jam"), 9},
                                           {QStringLiteral("fn_jadwalujian_ruang"), 10},
                                           {QStringLiteral("fn_jadwalpertemuan_dosen"), 11},
                                           {QStringLiteral("f_peserta"), 12}};

} // namespace

TExamList::TExamList(const char *instance, const QString &caption, QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    Chain = new TClassChain(TClassChain::Period, this);
    layout->addWidget(Chain);
    auto *buttons = new QHBoxLayout;
    addBrowseButtons(this, buttons, btnBrowse, btnKeluar);
    layout->addLayout(buttons);

    Grid = new TStringGrid(this);
    Grid->setEmptyLastRow(true);
    for (int c : {int(ColKodeMK), int(ColNamaMK), int(ColDosen)})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    resetGrid();

    // A change of Kurikulum alone keeps the listed rows. Any other part clears them, so the rows
    // of an earlier filter are not mistaken for the new one.
    onSignal(Chain, &TClassChain::changed, this, [this](TClassChain::Part part) {
        if (part != TClassChain::Kurikulum)
            resetGrid();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadJadwal(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TExamList::resetGrid()
{
    Grid->ResetGrid(ExamlistHeaders);
    // The CHECK column keeps its cells but is hidden at width 0 after every reset.
    Grid->setColWidth(ColCheck, 0);
}

void TExamList::LoadJadwal()
{
    const Dataset rs = nativeRows(ExamListSql, Chain->params(ExamListSql));
    // Each browse writes the fetched rows to daftarjadwal.cds under PathCds before the grid is
    // filled.
    rs.SaveToFile(PathCds + QStringLiteral("daftarjadwal.cds"));
    GridFill fill;
    fill.idField = QStringLiteral("f_jadwal_id");
    fill.fields = ExamlistFields;
    fill.checkColumn = ColCheck;
    Grid->Fill(ExamlistHeaders, rs, fill);
    // Grid row r + 1 holds record r, because row 0 is the header; for example, the first record's
    // class goes to row 1.
    Grid->BeginUpdate();
    for (int r = 0; r < rs.RecordCount(); ++r)
        Grid->setCell(ColKelas, r + 1, kelasOf(rs, r));
    Grid->EndUpdate();
    // The CHECK width is set back to 0 after the autosize, so the column stays hidden.
    Grid->AutoSizeColumns(30);
    Grid->AutoSizeRows(10);
    Grid->setColWidth(ColCheck, 0);
}

QString TExamList::currentJadwalId() const
{
    const int row = Grid->Row();
    // On an entry row the id is empty instead of being read from that row's cell.
    return Grid->IsEntryRow(row) ? QString() : Grid->Cells(ColId, row);
}
