/*
 * Shows, for the bar's study group, cohort and location, each applicant with a test number and a
 * total test score, with the name, score and rank of each of three choices. It also runs the
 * database's ranking function over that selection and then reloads the list. Each load writes its
 * rows to a local dataset file as well as to the grid. The export builds its Excel workbook from
 * that file through a report template, so the workbook holds what the list last loaded.
 */
#include "admission/selection/unitEvaluasiNilaiCamaru.h"

#include "admission/selection/selectionbar.h"
#include "database/datamodule.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/report/snapshotprint.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The file name, under PathCds, where each load saves its rows. The export names the same file, so
// it reports the last load and does not run a query of its own.
const QString RankingCds = QStringLiteral("rangkingcamaruall.cds");
// Fourteen headers: the row number, id, test number, name and receipt number, then the name, score
// and rank of each of the three choices.
const QStringList EvaluasiNilaiHeaders =
    {QStringLiteral("No"),      QStringLiteral("ID"),          QStringLiteral("NO UJIAN"),
     QStringLiteral("N A M A"), QStringLiteral("NO KWITANSI"), QStringLiteral("PILIHAN  PERTAMA"),
     QStringLiteral("NILAI"),   QStringLiteral("RANGKING "),   QStringLiteral("PILIHAN  KEDUA"),
     QStringLiteral("NILAI"),   QStringLiteral("RANGKING "),   QStringLiteral("PILIHAN  KETIGA"),
     QStringLiteral("NILAI"),   QStringLiteral("RANGKING ")};
} // namespace

TfrmEvaluasiNilaiCamaru::TfrmEvaluasiNilaiCamaru(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmEvaluasiNilaiCamaru", QStringLiteral("Ranking Camaru"));
    Bar = new TSelectionBar(this, layout, TSelectionBar::GroupAndLocation);
    btnBrowse = Bar->addButton("btnBrowse", QStringLiteral("&Browse"));
    btnHitung = Bar->addButton("btnHitung", QStringLiteral("&Proses Rangking ..."));
    btnCari = Bar->addButton("btnCari", QStringLiteral("Cari"));
    btnExport = Bar->addButton("btnExport", QStringLiteral("&Export"));
    cekOpen = new QCheckBox(QStringLiteral("&Open Excel After Export"), this);
    cekOpen->setObjectName(QStringLiteral("cekOpen"));
    Bar->row()->addWidget(cekOpen, 0, Qt::AlignBottom);
    btnBatal = Bar->addButton("btnBatal", QStringLiteral("&Tutup"));
    Bar->row()->addStretch();
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    Grid->setRowSelect(true);
    Grid->setBanding(false);
    // The name column and the three choice-name columns (5, 8, 11) hold text, so they are aligned
    // left.
    for (int col : {3, 5, 8, 11})
        Grid->setColAlignment(col, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->ResetGrid(EvaluasiNilaiHeaders);

    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadChoiceRankingList(); });
    onSignal(Bar->cmbKelompokStudi, &TColumnComboBox::chosen, this, [this] { LoadChoiceRankingList(); });
    onSignal(btnHitung, &QPushButton::clicked, this, [this] { btnHitungClick(); });
    // Search opens the grid's own find dialog, which works over the rows already loaded.
    connect(btnCari, &QPushButton::clicked, Grid, &TStringGrid::ShowFindDialog);
    onSignal(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnBatal, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmEvaluasiNilaiCamaru::LoadChoiceRankingList()
{
    // The grid is emptied before the query, so a query that throws leaves an empty grid rather
    // than another selection's rows.
    Grid->ResetGrid(EvaluasiNilaiHeaders);
    // The ranking run gives a choice it did not rank (none made, or no score in it) rank 0,
    // which is no rank: the list and its workbook leave it empty, as they leave its score.
    const Dataset rows = nativeRows(
        QStringLiteral(
            "select f_camaru_id, f_nama, f_noujian , f_nomorkwitansi, f_totalnilai_1, f_totalnilai_2,f_totalnilai_3,  "
            "fn_namaprogdi_kodeprogdipmb(fn_kodeprogdi_kodepmb(f_pilihan_satu, f_kelompokstudi )) as satu, "
            "nullif(f_rangking_satu, 0) as f_rangking_satu, "
            "fn_namaprogdi_kodeprogdipmb(fn_kodeprogdi_kodepmb(f_pilihan_dua, f_kelompokstudi )) as dua  , "
            "nullif(f_rangking_dua, 0) as f_rangking_dua, "
            "fn_namaprogdi_kodeprogdipmb(fn_kodeprogdi_kodepmb(f_pilihan_tiga, f_kelompokstudi )) as tiga, "
            "nullif(f_rangking_tiga, 0) as f_rangking_tiga "
            "  from t_camaru  where f_lokasipendaftaran = :lokasipendaftaran and   f_angkatan = :angkatan and "
            "f_kelompokstudi = :kelompok and f_noujian <> '' and f_totalnilaiujian is not null   order by  f_noujian asc"),
        {{QStringLiteral("lokasipendaftaran"), Bar->lokasi()},
         {QStringLiteral("angkatan"), Bar->angkatan()},
         {QStringLiteral("kelompok"), Bar->kelompok()}});
    // The file is written before the grid is filled. An export made after this load reads the same
    // rows the grid shows.
    rows.SaveToFile(PathCds + RankingCds);
    GridFill fill;
    fill.idField = QStringLiteral("f_camaru_id");
    fill.fields = {{QStringLiteral("f_noujian"), 2},      {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_nomorkwitansi"), 4}, {QStringLiteral("satu"), 5},
                   {QStringLiteral("f_totalnilai_1"), 6},  {QStringLiteral("f_rangking_satu"), 7},
                   {QStringLiteral("dua"), 8},             {QStringLiteral("f_totalnilai_2"), 9},
                   {QStringLiteral("f_rangking_dua"), 10}, {QStringLiteral("tiga"), 11},
                   {QStringLiteral("f_totalnilai_3"), 12}, {QStringLiteral("f_rangking_tiga"), 13}};
    Grid->Fill(EvaluasiNilaiHeaders, rows, fill);
}

void TfrmEvaluasiNilaiCamaru::btnHitungClick()
{
    {
        // The button and the cursor come back however the run ends.
        btnHitung->setEnabled(false);
        struct Restore {
            QPushButton *button;
            ~Restore() { button->setEnabled(true); }
        } restore{btnHitung};
        WaitCursor wait;
        // Ranks the bar's study group at its cohort and location. The message and the reload come
        // only after the call returns, and the reload shows the new ranks.
        nativeValue(QStringLiteral("select fn_evaluasirangkingpmb(:angkatan, :kelompok, :lokasipendaftaran)"),
                    {{QStringLiteral("angkatan"), Bar->angkatan()},
                     {QStringLiteral("kelompok"), Bar->kelompok()},
                     {QStringLiteral("lokasipendaftaran"), Bar->lokasi()}});
    }
    ShowMsg(QStringLiteral("Proses Rangking Telah Selesai"), 1);
    LoadChoiceRankingList();
}

QString TfrmEvaluasiNilaiCamaru::exportStem() const
{
    // Column 1 of the chosen study group, an underscore, then the cohort. For example, a group
    // whose column 1 reads X with cohort Y gives "X_Y".
    return Bar->cmbKelompokStudi->selectedText(1) + QStringLiteral("_") + Bar->angkatan();
}

bool TfrmEvaluasiNilaiCamaru::btnExportClick()
{
    // The template receives the study group upper-cased and quoted, the cohort, and the server's
    // date as dd/MM/yyyy. The workbook opens afterwards only when cekOpen is ticked, and the
    // result is whatever the export returns.
    return ExportReportToExcel(frReport1, cdsClient, exportStem(), RankingCds, QStringLiteral("rptRangkingCamaruAll.frf"),
                               {{QStringLiteral("kelompok"), QuotedStr(Bar->cmbKelompokStudi->selectedText(1).toUpper())},
                                {QStringLiteral("tahun"), Bar->angkatan()},
                                {QStringLiteral("jam"), GetServerTime().toString(QStringLiteral("dd/MM/yyyy"))}},
                               cekOpen->isChecked());
}
