/*
 * Three windows list the applicants of one intake, group and registration location. They are a
 * ranking for a chosen programme, all exam scores for a chosen programme, and the applicants with
 * no accepted programme. Each load clears its grid, fetches rows, saves them to a snapshot file,
 * and fills the grid by mapping fields to columns. The ranking and not-accepted windows print from
 * their own snapshots, so the output shows the last load rather than the current selection. The
 * score window writes the shared acceptance snapshot and opens an applicant's details on
 * double-click.
 */
#include "admission/selection/unitRangkingCamaruLists.h"

#include "admission/selection/acceptance.h"
#include "admission/selection/selectionbar.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The load and the print must use the same file name, which is why it is defined in one place.
QString rankingSnapshot()
{
    return QStringLiteral("rangkingcamaru.cds");
}

QString notAcceptedSnapshot()
{
    return QStringLiteral("rangkingcamaruprogdigagal.cds");
}

// There are eight columns. The fill maps fields to columns 2 to 7.
QStringList rankingHeaders()
{
    return {QStringLiteral("NO"),          QStringLiteral("ID"),    QStringLiteral("NO PESERTA"),
            QStringLiteral("NAMA"),        QStringLiteral("NO KUITANSI"), QStringLiteral("NILAI"),
            QStringLiteral("RANGKING"),    QStringLiteral("PILIHAN")};
}

// There are fifteen columns, indexed 0 to 14. Columns 10 to 14 are hidden after a load but still
// hold values, and the double-click uses columns 12 to 14.
QStringList scoreHeaders()
{
    return {QStringLiteral("No"),          QStringLiteral("ID"),          QStringLiteral("NO UJIAN"),
            QStringLiteral("N A M A"),     QStringLiteral("NO KWITANSI"), QStringLiteral("TOTAL NILAI"),
            QStringLiteral("TN / TK"),     QStringLiteral("PRIORITAS"),   QStringLiteral(" >>> DITERIMA DI <<<"),
            QStringLiteral("PILIHAN KE"),  QStringLiteral("PROGDITERIMA"), QStringLiteral("RANKING "),
            QStringLiteral("TANGGAL_LAHIR "), QStringLiteral("KODESMU "), QStringLiteral("NILAISTTB ")};
}

QStringList notAcceptedHeaders()
{
    return {QStringLiteral("No"),      QStringLiteral("ID"),     QStringLiteral("NO UJIAN"), QStringLiteral("N A M A"),
            QStringLiteral("PILIHAN"), QStringLiteral("ALAMAT"), QStringLiteral("NO TELEPON")};
}
} // namespace

// ---- ranking ------------------------------------------------------------------------------

TfrmRangkingCamaruProgdi::TfrmRangkingCamaruProgdi(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmRangkingCamaruProgdi", QStringLiteral("Rangking Camaru Per Program Studi"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::GroupAndLocation);
    cmbProgdi = addProgrammeSelector(Bar);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnCari = Bar->addButton("btnCari", QStringLiteral("Cari"));
    btnCetak = Bar->addButton("btnCetak", QStringLiteral("&Cetak"));
    btnTutup = Bar->addButton("btnTutup", QStringLiteral("&Tutup"));
    Bar->row()->addStretch();
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    // Banding is turned off so that the colour hook alone decides row colours.
    Grid->setBanding(false);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    // Odd data rows pale teal.
    Grid->setColorHook([](int, int row, const QString &) {
        // Row 0, the header, is never tinted. Even rows get an invalid colour and keep the default
        // look.
        return row >= 1 && row % 2 == 1 ? QColor(139, 216, 214) : QColor();
    });
    Grid->ResetGrid(rankingHeaders());

    // A new group only clears the grid, while choosing a programme loads at once.
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { Grid->ResetGrid(rankingHeaders()); });
    onSignal(cmbProgdi, &TColumnComboBox::chosen, this, [this] { LoadRankingList(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadRankingList(); });
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    onSignal(btnCetak, &QPushButton::clicked, this, [this] { btnCetakClick(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmRangkingCamaruProgdi::LoadRankingList()
{
    Grid->ResetGrid(rankingHeaders());
    // An applicant is included when any of the three choices equals the chosen programme. The
    // applicant also needs a non-empty exam number and a score. The shared SQL fragments fill %1,
    // %2 and %3 for score, rank and choice number, in that order.
    const Dataset rows = nativeRows(
        QStringLiteral("select f_camaru_id, f_nama, f_noujian , f_nomorkwitansi, "
                       "fn_namaprogdipmb_kodeprogdi(fn_kodeprogdi_kodepmb(f_pilihan_satu, f_kelompokstudi)) as p1, "
                       "fn_namaprogdipmb_kodeprogdi(fn_kodeprogdi_kodepmb(f_pilihan_dua, f_kelompokstudi)) as p2, "
                       "fn_namaprogdipmb_kodeprogdi(fn_kodeprogdi_kodepmb(f_pilihan_tiga, f_kelompokstudi)) as p3, "
                       "%1 as f_totalnilaiujian, %2 as rangking, %3 as pilihan from t_camaru "
                       "where f_angkatan = :angkatan and f_kelompokstudi = :kelompok "
                       "and (f_pilihan_satu = :pilihan or f_pilihan_dua = :pilihan or f_pilihan_tiga = :pilihan) "
                       "and f_noujian <> '' and f_totalnilaiujian is not null "
                       "and f_lokasipendaftaran = :lokasipendaftaran order by rangking, f_camaru_id")
            .arg(choiceScoreSql(), choiceRankSql(), choiceNumberSql()),
        programmeParams(Bar, cmbProgdi));
    rows.SaveToFile(PathCds + rankingSnapshot());
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    fill.fields = {{QStringLiteral("f_noujian"), 2},         {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_nomorkwitansi"), 4},   {QStringLiteral("f_totalnilaiujian"), 5},
                   {QStringLiteral("rangking"), 6},          {QStringLiteral("pilihan"), 7}};
    fill.margin = 30;
    Grid->Fill(rankingHeaders(), rows, fill);
}

// By default the report is previewed. With another Output, exportPath is passed through to the
// print job. Both variables are quoted strings: the programme name from column 2 in upper case,
// and the intake.
bool TfrmRangkingCamaruProgdi::btnCetakClick(SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptRangkingCamaru.frf");
    job.cdsFile = rankingSnapshot();
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient}};
    job.variables = {{QStringLiteral("progdi"), QuotedStr(cmbProgdi->selectedText(2).toUpper())},
                     {QStringLiteral("tahun"), QuotedStr(Bar->angkatan())}};
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}

// ---- scores -------------------------------------------------------------------------------

TfrmPenerimaanMhsAll::TfrmPenerimaanMhsAll(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmPenerimaanMhsAll", QStringLiteral("BROWSE SELURUH DATA NILAI UJIAN CAMARU"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::GroupAndLocation);
    cmbProgdi = addProgrammeSelector(Bar);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnCari = Bar->addButton("btnCari", QStringLiteral("&Cari"));
    btnTutup = Bar->addButton("btnTutup", QStringLiteral("&Tutup"));
    Bar->row()->addStretch();
    layout->addWidget(new QLabel(QStringLiteral(" KLIK GANDA UNTUK MELIHAT DETAIL PILIHAN CAMARU"), this));
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    for (int col : {3, 8})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->ResetGrid(scoreHeaders());
    // The rank column, 11, is hidden again after every reset of the grid.
    Grid->setColWidth(11, 0);

    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] {
        Grid->ResetGrid(scoreHeaders());
        Grid->setColWidth(11, 0);
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { browseWith(btnBrowse, [this] { LoadScoreList(); }); });
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(Grid, &TStringGrid::dblClickCell, this, [this](int, int row) {
        // Column 1 gives the applicant. The hidden columns 12 to 14 (birth date, school code and
        // STTB score) are passed along.
        openApplicantInfoOfRow(this, Grid, row, Bar, 1, {12, 13, 14});
    });
}

void TfrmPenerimaanMhsAll::LoadScoreList()
{
    Grid->ResetGrid(scoreHeaders());
    Grid->setColWidth(11, 0);
    // Unlike the ranking, this query has no score or exam-number filter. Every applicant with the
    // programme among their choices is listed, ordered by exam number.
    const Dataset rows = odbcRows(
        QStringLiteral("select f_camaru_id, f_nama, f_noujian , f_nomorkwitansi, f_totalnilaiujian, "
                       "fn_progditerima(f_camaru_id) as fn_progditerima, f_progditerima, f_nilaisttb, %1 as rangking, "
                       "%2 as pilihan, fn_statusambilduabidangstudicamaru(f_camaru_id) as status, "
                       "fn_prioritas_text(f_prioritas) as fn_prioritas_text, to_char(f_tgllahir, 'DD/MM/YYYY') as lahir, "
                       "f_kodesmu from t_camaru where f_angkatan = :angkatan and f_kelompokstudi = :kelompok "
                       "and f_lokasipendaftaran = :lokasipendaftaran "
                       "and (f_pilihan_satu = :pilihan or f_pilihan_dua = :pilihan or f_pilihan_tiga = :pilihan) "
                       "order by f_noujian")
            .arg(choiceRankSql(), choiceNumberSql()),
        programmeParams(Bar, cmbProgdi));
    // An inactive result leaves the grid empty and does not overwrite the previous snapshot.
    if (!rows.Active())
        return;
    // This writes the shared acceptance snapshot, which the re-registration export also reads.
    rows.SaveToFile(PathCds + acceptanceSnapshot());
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    fill.fields = {{QStringLiteral("f_noujian"), 2},        {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_nomorkwitansi"), 4},  {QStringLiteral("f_totalnilaiujian"), 5},
                   {QStringLiteral("status"), 6},           {QStringLiteral("fn_prioritas_text"), 7},
                   {QStringLiteral("fn_progditerima"), 8},  {QStringLiteral("pilihan"), 9},
                   {QStringLiteral("f_progditerima"), 10},  {QStringLiteral("rangking"), 11},
                   {QStringLiteral("lahir"), 12},           {QStringLiteral("f_kodesmu"), 13},
                   {QStringLiteral("f_nilaisttb"), 14}};
    fill.margin = 10;
    Grid->Fill(scoreHeaders(), rows, fill);
    // Once filled, columns 10 and 12 to 14 are hidden. Their values remain available for the
    // double-click.
    for (int col : {10, 12, 13, 14})
        Grid->setColWidth(col, 0);
}

// ---- not accepted -------------------------------------------------------------------------

TfrmPenerimaanMhsTL::TfrmPenerimaanMhsTL(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmPenerimaanMhsTL", QStringLiteral("PROSES PENERIMAAN MAHASISWA TIDAK LULUS"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::GroupAndLocation);
    cmbSort = new TColumnComboBox(Bar, QStringLiteral("cmbSort"));
    cmbSort->addColumn(120, Qt::AlignLeft);
    cmbSort->addRow({QStringLiteral("NO UJIAN")});
    cmbSort->addRow({QStringLiteral("NAMA")});
    // The first row, "NO UJIAN", is the default sort.
    cmbSort->setItemIndex(0);
    Bar->addLabelled(QStringLiteral("SORTING"), cmbSort);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnCari = Bar->addButton("btnCari", QStringLiteral("&Cari"));
    btnExport = Bar->addButton("btnExport", QStringLiteral("&Export"));
    cekOpen = new QCheckBox(QStringLiteral("&Open Excel After Export"), this);
    cekOpen->setObjectName(QStringLiteral("cekOpen"));
    Bar->row()->addWidget(cekOpen, 0, Qt::AlignBottom);
    btnTutup = Bar->addButton("btnTutup", QStringLiteral("&Tutup"));
    Bar->row()->addStretch();
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    for (int col = 3; col <= 6; ++col)
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->ResetGrid(notAcceptedHeaders());

    onSignal(btnBrowse, &QPushButton::clicked, this,
             [this] { browseWith(btnBrowse, [this] { LoadNotAcceptedList(); }); });
    // Changing the sort only clears the grid, so a new browse is needed to see rows in the new
    // order.
    onSignal(cmbSort, &TColumnComboBox::chosen, this, [this] { Grid->ResetGrid(notAcceptedHeaders()); });
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    onSignal(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmPenerimaanMhsTL::LoadNotAcceptedList()
{
    // Any selection other than "NAMA" sorts by exam number.
    const QString order = cmbSort->selectedText(0) == QLatin1String("NAMA") ? QStringLiteral("f_nama")
                                                                            : QStringLiteral("f_noujian asc");
    Grid->ResetGrid(notAcceptedHeaders());
    // "Not accepted" means f_progditerima is null. In the phone column, coalesce turns missing
    // parts into empty text. For example, area "12" with no number gives "12-", and both missing
    // gives "-". The sort expression is appended after "order by ".
    const Dataset rows = odbcRows(
        QStringLiteral("select f_camaru_id, f_nama, f_noujian , fn_pilihanuniversitas(f_pilihanuniversitas) as "
                       "fn_pilihanuniversitas, fn_alamat_camaru(f_camaru_id) as fn_alamat_camaru, f_teleponarea, "
                       "f_telepon, coalesce(f_teleponarea, '') || '-' || coalesce(f_telepon, '') as telepon "
                       "from t_camaru where f_lokasipendaftaran = :lokasipendaftaran and f_kelompokstudi = :kelompok "
                       "and f_angkatan = :angkatan and f_progditerima is null order by ")
            + order,
        Bar->params());
    // As in the score window, a failed fetch keeps the earlier snapshot file.
    if (!rows.Active())
        return;
    rows.SaveToFile(PathCds + notAcceptedSnapshot());
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    fill.fields = {{QStringLiteral("f_noujian"), 2},
                   {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("fn_pilihanuniversitas"), 4},
                   {QStringLiteral("fn_alamat_camaru"), 5},
                   {QStringLiteral("telepon"), 6}};
    fill.margin = 10;
    Grid->Fill(notAcceptedHeaders(), rows, fill);
}

// The export prints the not-accepted snapshot with no report variables. The wait cursor lasts
// until SnapshotPrint returns.
bool TfrmPenerimaanMhsTL::btnExportClick(SnapshotPrintJob::Output output, const QString &exportPath)
{
    SnapshotPrintJob job;
    job.reportFile = QStringLiteral("rptRangkingCamaruProgdiKoranTL.frf");
    job.cdsFile = notAcceptedSnapshot();
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient}};
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    WaitCursor wait;
    return SnapshotPrint(frReport1, job);
}
