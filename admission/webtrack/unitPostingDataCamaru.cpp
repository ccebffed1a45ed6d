/*
 * Lists one programme's re-registered web-track applicants who already hold a temporary number,
 * and posts each of them into the student register. The TProgrammeChoice supplies :angkatan and
 * :progdi_id. Browse fills the grid from t_mahasiswabaru. Posting walks that grid, passing column
 * 1's id to fn_postingcamarutomahasiswa one row at a time. Any change of department or programme
 * empties the grid, so a posting covers only a list loaded for the current choice.
 */
#include "admission/webtrack/unitPostingDataCamaru.h"

#include "admission/webtrack/webtrackbar.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList PostingHeaders = {QStringLiteral("No"),     QStringLiteral("ID"),
                                    QStringLiteral("NO UJIAN"), QStringLiteral("N A M A"),
                                    QStringLiteral("N I M"),  QStringLiteral("PROGRAM STUDI"),
                                    QStringLiteral("JALUR MASUK")};

} // namespace

TfrmPostingDataCamaru::TfrmPostingDataCamaru(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout =
        beginWorkingWindow(this, "frmPostingDataCamaru", QStringLiteral("Proses Posting Camaru > Mahasiswa"));
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    Programme = new TProgrammeChoice(this, row);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnProses = makeButton(this, "btnProses", QStringLiteral("&Posting Data Camaru"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    // The buttons in a row under the choice, which takes the whole width for its names.
    row->addStretch();
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    for (QPushButton *b : {btnBrowse, btnProses, btnCari, btnTutup})
        buttons->addWidget(b);
    buttons->addStretch();
    Grid = new TStringGrid(this);
    // Columns 3 (the name) and 5 (the programme) read left; the others keep the grid's default
    // alignment.
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(5, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->ResetGrid(PostingHeaders);
    layout->addWidget(Grid, 1);

    // PostApplicants walks the grid and does not query again. Emptying the grid on every change of
    // choice keeps it from posting a list that belongs to another programme.
    connect(Programme, &TProgrammeChoice::changed, this, [this] { Grid->ResetGrid(PostingHeaders); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadPostingList(); });
    onSignal(btnProses, &QPushButton::clicked, this, [this] { PostApplicants(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
}

void TfrmPostingDataCamaru::LoadPostingList()
{
    // The grid is emptied before the query runs, so a failing query leaves no stale rows behind.
    Grid->ResetGrid(PostingHeaders);
    const Dataset rows = nativeRows(
        QStringLiteral("select fn_namaprogdi_waktu(f_progditerima), fn_jalurmasuk(f_jalurmasuk), f_mahasiswabaru_id, "
                       "f_namaijazah as f_nama, f_noujian,f_referensi,  f_nimsementara, f_jalurmasuk  from "
                       "t_mahasiswabaru                           where  f_angkatan = :angkatan   and       "
                       "f_progditerima = :progdi_id and f_statusdaftarulang = 1 and f_nimsementara is not null   order "
                       "by f_jalurmasuk desc , f_nama asc"),
        Programme->params());
    rows.SaveToFile(PathCds + QStringLiteral("daftarnimcamaru.cds"));
    GridFill fill;
    // The id goes into column 1, where PostApplicants reads it back. The applicant's f_referensi
    // fills the NO UJIAN column.
    fill.idField = QStringLiteral("f_mahasiswabaru_id");
    fill.fields = {{QStringLiteral("f_referensi"), 2},    {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_nimsementara"), 4}, {QStringLiteral("fn_namaprogdi_waktu"), 5},
                   {QStringLiteral("fn_jalurmasuk"), 6}};
    Grid->Fill(PostingHeaders, rows, fill);
}

void TfrmPostingDataCamaru::PostApplicants()
{
    if (!Confirm(QStringLiteral("Proses ini akan melakukan Pemindahan Data camaru yang diterima Kedalam Database "
                                "Mahasiswa , Bila data pernah di Posting maka data akan diUpdate Kembali ")))
        return;
    // Makes one database call per grid row, in grid order, with column 1's text taken as the
    // integer id.
    walkRows(*Grid, BatchWalk{}, [this](int row) {
        nativeValue(QStringLiteral("select fn_postingcamarutomahasiswa(:camaru_id)"),
                    {{QStringLiteral("camaru_id"), Grid->Cells(1, row).toInt()}});
    });
    ShowMsg(QStringLiteral("Data Telah Di Posting Ke Database Mahasiswa"), 1);
}
