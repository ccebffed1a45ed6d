/*
 * Lists the re-registered applicants accepted into one programme and intake year, runs the
 * database's numbering of their temporary student numbers, clears ticked numbers not yet posted,
 * and prints or exports the list. LoadNimList saves its query result under NimCds, and print and
 * export read that same file. For that reason both buttons are enabled only after a load and are
 * disabled again whenever the list is emptied, including on each change of programme.
 */
#include "admission/webtrack/unitPemberianNIM.h"

#include "admission/webtrack/webtrackbar.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/statements.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QCheckBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column 7 shows the re-registration status from the database and column 8 holds the reset tick
// boxes.
const QStringList NimHeaders = {QStringLiteral("No"),       QStringLiteral("ID"),
                                QStringLiteral("USERNAME"), QStringLiteral("N A M A"),
                                QStringLiteral("N I M SEMENTARA"), QStringLiteral("PROGRAM STUDI"),
                                QStringLiteral("JALUR MASUK"), QStringLiteral("DAFTARULANG"),
                                QStringLiteral("RESET NIM")};
enum { NimDaftarUlang = 7, NimReset = 8 };
// The one file name shared by the load, the print templates and the export.
const QString NimCds = QStringLiteral("daftarnimcamaru.cds");

} // namespace

TfrmPemberianNIM::TfrmPemberianNIM(QWidget *parent) : QWidget(parent)
{
    QVBoxLayout *layout = beginWorkingWindow(this, "frmPemberianNIM", QStringLiteral("Proses Pemberian NIM Camaru"));
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    Programme = new TProgrammeChoice(this, row);
    row->addStretch();
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnProses = makeButton(this, "btnProses", QStringLiteral("&Proses NIM"));
    Button1 = makeButton(this, "Button1", QStringLiteral("Reset NIM"));
    btnPrint = makeButton(this, "btnPrint", QStringLiteral("&Print"));
    btnExport = makeButton(this, "btnExport", QStringLiteral("&Export"));
    cbOpenExcel = new QCheckBox(QStringLiteral("&Open Excel After Export"), this);
    cbOpenExcel->setObjectName(QStringLiteral("cbOpenExcel"));
    btnCari = makeButton(this, "btnCari", QStringLiteral("&Cari"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    for (QWidget *w : std::initializer_list<QWidget *>{btnBrowse, btnProses, Button1, btnPrint, btnExport, cbOpenExcel,
                                                       btnCari, btnTutup})
        buttons->addWidget(w);
    buttons->addStretch();
    Grid = new TStringGrid(this);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(5, Qt::AlignLeft | Qt::AlignVCenter);
    // The reset ticks are the only editable cells.
    Grid->setColEditable(NimReset, true);
    layout->addWidget(Grid, 1);
    emptyGrid();

    // Changing the programme empties the grid and disables print and export, so a list of the
    // previous programme cannot be printed under the new one's name.
    connect(Programme, &TProgrammeChoice::changed, this, [this] { emptyGrid(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadNimList(); });
    onSignal(btnProses, &QPushButton::clicked, this, [this] { ProcessNumbers(); });
    onSignal(Button1, &QPushButton::clicked, this, [this] { ResetNumbers(); });
    onSignal(btnExport, &QPushButton::clicked, this, [this] { ExportList(); });
    onSignal(btnCari, &QPushButton::clicked, this, [this] { Grid->ShowFindDialog(); });
    onSignal(btnPrint, &QPushButton::clicked, this, [this] {
        QMenu menu(this);
        const QStringList items = {QStringLiteral("Nilai Ujian"), QStringLiteral("Jenis Kelamin"),
                                   QStringLiteral("Daftar Ulang")};
        for (const QString &item : items)
            menu.addAction(item);
        // The position of the chosen action becomes the Print value that PrintList uses to pick
        // its template: "Nilai Ujian" is 0, "Jenis Kelamin" 1, "Daftar Ulang" 2.
        if (QAction *chosen = menu.exec(QCursor::pos()))
            PrintList(Print(menu.actions().indexOf(chosen)));
    });
}

void TfrmPemberianNIM::emptyGrid()
{
    Grid->ResetGrid(NimHeaders);
    btnPrint->setEnabled(false);
    btnExport->setEnabled(false);
}

void TfrmPemberianNIM::LoadNimList()
{
    // Grid and buttons are reset before reading, so print and export stay off until the fill below
    // has run.
    emptyGrid();
    const Dataset rows = nativeRows(
        QStringLiteral(" select fn_namaprogdi_waktu(f_progditerima), fn_jalurmasuk(f_jalurmasuk), f_mahasiswabaru_id, "
                       "f_teleponarea,  f_telepon, f_namaijazah as f_nama,f_nama as namadaftar, f_referensi,  f_noujian, "
                       "f_nimsementara, f_jalurmasuk,f_totalnilaiujian,  f_alamat, f_norumah, f_kodert, f_koderw, "
                       "f_teleponarea,f_jeniskelamin, f_telepon,f_hp, fn_statusdaftarulangcamaru(f_nimsementara)  from "
                       "t_mahasiswabaru                          where  f_angkatan = :angkatan   and       "
                       "f_progditerima = :progdi_id and f_statusdaftarulang = 1   order by f_jalurmasuk asc , f_nama asc"),
        Programme->params());
    rows.SaveToFile(PathCds + NimCds);
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswabaru_id");
    fill.fields = {{QStringLiteral("f_referensi"), 2},          {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_nimsementara"), 4},       {QStringLiteral("fn_namaprogdi_waktu"), 5},
                   {QStringLiteral("fn_jalurmasuk"), 6},        {QStringLiteral("fn_statusdaftarulangcamaru"), NimDaftarUlang}};
    // Adds a tick box per row in the reset column, which ResetNumbers reads.
    fill.checkColumn = NimReset;
    Grid->Fill(NimHeaders, rows, fill);
    btnPrint->setEnabled(true);
    btnExport->setEnabled(true);
}

void TfrmPemberianNIM::ProcessNumbers()
{
    WaitCursor wait;
    // The database function numbers the programme and intake chosen in Programme; the list is then
    // read again to show the numbers.
    nativeValue(QStringLiteral("select fn_prosespemberiannim(:angkatan, :progdi_id)"), Programme->params());
    LoadNimList();
}

void TfrmPemberianNIM::ResetNumbers()
{
    if (!Confirm(QStringLiteral("Sistem Hanya Akan Mereset NIM Sementara yang belum di DaftarUlang , Lanjutkan ?")))
        return;
    // The question is asked even when there is nothing to reset.
    if (Grid->IsEmptyList())
        return;
    for (int row = 1; row < Grid->RowCount(); ++row) {
        // A row is skipped when it has no id, is not ticked, or already shows a re-registration
        // status in the grid.
        if (Grid->Cells(1, row).isEmpty() || !Grid->GetCheckBoxState(NimReset, row) ||
            !Grid->Cells(NimDaftarUlang, row).isEmpty())
            continue;
        // The list may be older than a posting made since: a posted number stays.
        execNative(QStringLiteral("UPDATE t_mahasiswabaru set f_nimsementara = '' WHERE f_mahasiswabaru_id = :id and "
                                  "fn_statusdaftarulangcamaru(f_nimsementara) = ''"),
                   {{QStringLiteral("id"), Grid->Cells(1, row).toInt()}});
    }
}

// Example: code "ti", name "Informatika" and intake "2020" give progdi from "TI-Informatika" and
// tahun from "2020", each passed through QuotedStr.
QList<std::pair<QString, QString>> TfrmPemberianNIM::variables() const
{
    return {{QStringLiteral("progdi"), QuotedStr(Programme->kode().toUpper() + u'-' + Programme->nama())},
            {QStringLiteral("tahun"), QuotedStr(Programme->angkatan())}};
}

bool TfrmPemberianNIM::PrintList(Print which, SnapshotPrintJob::Output output, const QString &exportPath)
{
    // The three templates in the order of the print menu's entries.
    static const char *const templates[] = {"rptDaftarNIMCamaru.frf", "rptDaftarNIMCamaru2.frf",
                                             "rptDaftarNIMCamaru3.frf"};
    SnapshotPrintJob job;
    job.reportFile = QString::fromLatin1(templates[which]);
    job.cdsFile = NimCds;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, QString()}};
    job.variables = variables();
    job.output = output;
    job.exportPath = exportPath;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}

bool TfrmPemberianNIM::ExportList()
{
    // Export uses its own template and names the file after code, name and intake, e.g.
    // DAFTARNIM_ti_Informatika_2020.
    return ExportReportToExcel(frReport1, cdsClient,
                               QStringLiteral("DAFTARNIM_") + Programme->kode() + u'_' + Programme->nama() + u'_' +
                                   Programme->angkatan(),
                               NimCds, QStringLiteral("rptDaftarNIMCamaru1.frf"), variables(), cbOpenExcel->isChecked());
}
