/*
 * Dialog listing the schedule rows one student is registered on, opened from the package
 * registration window. The constructor builds the grid and loads at once. LoadKRSMhs takes the
 * student id from the opener's student grid at its current row, and the year, semester and lecture
 * type from the opener's chain. It fills the grid from the field map and then writes the class
 * column itself with kelasOf for every record.
 */
#include "students/unitKRSMhs.h"

#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "students/unitJadwal.h"
#include "students/unitKRSPaket.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList KRSMhsHeaders = {QStringLiteral("NO"),        QStringLiteral("ID"),
                                   QStringLiteral("KODEMK"),    QStringLiteral("MATAKULIAH "),
                                   QStringLiteral("SEMESTER "), QStringLiteral("SKS "),
                                   QStringLiteral("KELAS"),     QStringLiteral("HARI"),
                                   QStringLiteral("JAM"),       QStringLiteral("RUANG"),
                                   QStringLiteral("DOSEN"),     QStringLiteral("KURIKULUM")};

const QString Sql = QStringLiteral(
    "select f_jadwal_id        ,f_kodemk          ,f_namamk        ,f_sks                        ,f_semestermk"
    "           ,f_kelas , f_paket          ,f_kurikulum           ,fn_jadwalpertemuan_hari(f_jadwal_id)        "
    ",fn_jadwalpertemuan_jam(f_jadwal_id)        ,fn_jadwalpertemuan_ruang(f_jadwal_id)        "
    ",fn_jadwalpertemuan_dosen(f_jadwal_id)  FROM v_krsmatakuliah where (f_mahasiswa_id, f_thakad, f_semester, "
    "f_perkuliahan) =  (:mahasiswa_id, :thakad, :semester, :perkuliahan) order by f_namamk ");

// The class column has no entry in the fill map; it is written separately from kelasOf.
enum { ColKelas = 6 };

} // namespace

TfrmKRSMhs::TfrmKRSMhs(TfrmKRSPaket &opener) : QDialog(&opener, Qt::Dialog)
{
    setObjectName(QStringLiteral("frmKRSMhs"));
    setWindowTitle(QStringLiteral("Detail KRS Mahasiswa"));
    auto *layout = new QVBoxLayout(this);
    Grid = new TStringGrid(this);
    Grid->setRowSelect(true);
    for (int c : {2, 3, 10})
        Grid->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(Grid, 1);
    BitBtn1 = makeButton(this, "BitBtn1", QStringLiteral("&Tutup"));
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 400);
    LoadKRSMhs(opener);
}

void TfrmKRSMhs::LoadKRSMhs(const TfrmKRSPaket &opener)
{
    Grid->ResetGrid(KRSMhsHeaders);
    // The opener must stay alive during the load; only its student grid and chain are read.
    const TStringGrid &students = *opener.GridMhs;
    // A non-numeric id cell gives 0 from toInt, which binds 0 and matches no registration.
    const Dataset rs = nativeRows(
        Sql, {{QStringLiteral("mahasiswa_id"), students.Cells(TfrmKRSPaket::ColId, students.Row()).toInt()},
              {QStringLiteral("thakad"), opener.Chain->thakad()},
              {QStringLiteral("semester"), opener.Chain->semester()},
              {QStringLiteral("perkuliahan"), opener.Chain->perkuliahan()}});
    GridFill fill;
    fill.idField = QStringLiteral("f_jadwal_id");
    fill.fields = {{QStringLiteral("f_kodemk"), 2},
                   {QStringLiteral("f_namamk"), 3},
                   {QStringLiteral("f_semestermk"), 4},
                   {QStringLiteral("f_sks"), 5},
                   {QStringLiteral("fn_jadwalpertemuan_hari"), 7},
                   {QStringLiteral("fn_jadwalpertemuan_jam"), 8},
                   {QStringLiteral("fn_jadwalpertemuan_ruang"), 9},
                   {QStringLiteral("fn_jadwalpertemuan_dosen"), 10},
                   {QStringLiteral("f_kurikulum"), 11}};
    fill.margin = 20;
    Grid->Fill(KRSMhsHeaders, rs, fill);
    Grid->BeginUpdate();
    // Record r is written to grid row r + 1, the same offset Fill uses below the header row.
    for (int r = 0; r < rs.RecordCount(); ++r)
        Grid->setCell(ColKelas, r + 1, kelasOf(rs, r));
    Grid->EndUpdate();
    // Columns are sized after the class column is written, so its text counts toward the width.
    Grid->AutoSizeColumns(20);
    Grid->AutoSizeRows(10);
}
