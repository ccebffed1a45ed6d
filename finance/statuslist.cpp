/*
 * Implements the base of the registration status lists. The constructor lays out the period
 * header, the Browse, Cetak and Keluar buttons and a nine-column grid. Browse runs the subclass's
 * select with the header's values for the subclass's parameter names. It saves the rows to the
 * snapshot file in PathCds, passes each row to counted and then fills the grid. PrintList prints
 * that snapshot, and addPrintMenu turns Cetak into a menu of two prints for the lists that call
 * it.
 */
#include "finance/statuslist.h"

#include "database/datamodule.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/textroutines.h"
#include "platform/columncombo.h"
#include "platform/handlers.h"
#include "platform/report/reportformat.h"
#include "platform/stringgrid.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"
#include "selectors/periodheader.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order fixes the column numbers used below: 0 NO, 1 ID, 2 NIM and so on up to 8 REDUKSI.
const QStringList StatuslistHeaders = {QStringLiteral("NO"),
                                       QStringLiteral("ID"),
                                       QStringLiteral("NIM"),
                                       QStringLiteral("N A M A "),
                                       QStringLiteral("ANGKATAN"),
                                       QStringLiteral("STATUS CICIL"),
                                       QStringLiteral("TOTAL TAGIHAN"),
                                       QStringLiteral("TOTAL BAYAR"),
                                       QStringLiteral("REDUKSI")};

} // namespace

TStatusList::TStatusList(QWidget *parent, const char *instance, const QString &caption, int headerParts,
                         const QString &cdsFile)
    : QWidget(parent), cdsFile_(cdsFile)
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    header = new TPeriodHeader(this, headerParts, TPeriodHeader::Semesters::ByProgramme);
    layout->addWidget(header);
    auto *buttons = new QHBoxLayout;
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnProses = makeButton(this, "btnProses", QStringLiteral("&Cetak"));
    btnKeluar = makeButton(this, "btnKeluar", QStringLiteral("&Keluar"));
    buttons->addWidget(btnBrowse);
    buttons->addWidget(btnProses);
    buttons->addStretch();
    buttons->addWidget(btnKeluar);
    layout->addLayout(buttons);
    Grid = new TStringGrid(this, QStringLiteral("Grid"));
    // Every column starts centred; the four lines below then move the name and instalment status
    // to the left and payment and reduction to the right.
    for (int c = 0; c < StatuslistHeaders.size(); ++c)
        Grid->setColAlignment(c, Qt::AlignCenter);
    Grid->setColAlignment(3, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(5, Qt::AlignLeft | Qt::AlignVCenter);
    Grid->setColAlignment(7, Qt::AlignRight | Qt::AlignVCenter);
    Grid->setColAlignment(8, Qt::AlignRight | Qt::AlignVCenter);
    Grid->ResetGrid(StatuslistHeaders);
    layout->addWidget(Grid, 1);
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowseClick(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

QString TStatusList::statusSelect(const QString &identity, const QString &status, const QString &filter)
{
    // Only the status is spliced into the text, between quotes, while period and department stay
    // bound parameters. `filter` follows the department condition directly, so it needs its own
    // leading and. For a status X the condition reads fn_statusaktifmhs(...) = 'X' and
    // f_jurusan_id = :jurusan_id, and rows sort by f_angkatan descending, then f_progdi_id, then
    // f_nim.
    return QStringLiteral("select f_mahasiswa_id, f_nim, ") + identity +
           QStringLiteral(", f_angkatan, fn_statuscicilanmhs(f_mahasiswa_id,:thakad, cint2(:semester) ), "
                          "fn_statusaktifmhs(f_mahasiswa_id,:thakad, cint2(:semester)), fn_tagihanmhs(f_mahasiswa_id, "
                          ":thakad, cint2(:semester), cint2(1)) ,  fn_pembayaranmhs(f_mahasiswa_id, 0, :thakad, "
                          "cint2(:semester), cint2(1)),   fn_statusreduksimhs(f_mahasiswa_id,  :thakad, cint2(:semester))"
                          "   from t_mahasiswa where fn_statusaktifmhs(f_mahasiswa_id, :thakad, cint2(:semester))  = '") +
           status + QStringLiteral("'  and f_jurusan_id = :jurusan_id ") + filter +
           QStringLiteral("  order by f_angkatan desc,f_progdi_id,  f_nim ");
}

void TStatusList::addPrintMenu(const std::function<void()> &forDepartment, const std::function<void()> &financeStatus)
{
    // Cetak has no handler of its own; only the lists that call this get one, and it opens the
    // menu at the mouse position.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    LaporanUntukJurusan1 = PopupMenu1->addAction(QStringLiteral("Laporan Untuk Jurusan"));
    LaporanUntukJurusan1->setObjectName(QStringLiteral("LaporanUntukJurusan1"));
    LaporanStatusKeuangan1 = PopupMenu1->addAction(QStringLiteral("Laporan Status Keuangan"));
    LaporanStatusKeuangan1->setObjectName(QStringLiteral("LaporanStatusKeuangan1"));
    onSignal(LaporanUntukJurusan1, &QAction::triggered, this, forDepartment);
    onSignal(LaporanStatusKeuangan1, &QAction::triggered, this, financeStatus);
    connect(btnProses, &QPushButton::clicked, this, [this] { PopupMenu1->popup(QCursor::pos()); });
}

void TStatusList::resetList()
{
    Grid->ResetGrid(StatuslistHeaders);
}

void TStatusList::btnBrowseClick()
{
    resetList();
    loadStarted();
    showPending();
    // header->params builds a value for each name the subclass lists, so every name the select
    // binds must be in paramNames.
    Dataset rows = nativeRows(select(), header->params(paramNames()));
    // Saved before the grid is filled, so a later print reads exactly this load's rows.
    rows.SaveToFile(QDir(PathCds).filePath(cdsFile_));
    for (rows.First(); !rows.Eof(); rows.Next())
        counted(rows);
    GridFill fill;
    fill.idField = QStringLiteral("f_mahasiswa_id");
    // The identity passed to statusSelect must yield a column named f_nama to feed column 3.
    fill.fields = {{QStringLiteral("f_nim"), 2},          {QStringLiteral("f_nama"), 3},
                   {QStringLiteral("f_angkatan"), 4},     {QStringLiteral("fn_statuscicilanmhs"), 5},
                   {QStringLiteral("fn_tagihanmhs"), 6},  {QStringLiteral("fn_pembayaranmhs"), 7},
                   {QStringLiteral("fn_statusreduksimhs"), 8}};
    fill.margin = 20;
    // Only TOTAL TAGIHAN (6) and TOTAL BAYAR (7) are formatted as amounts; every other column gets
    // an empty string from here.
    fill.format = [](int column, const Field &f) {
        return column == 6 || column == 7 ? FormatAmount(f.asString()) : QString();
    };
    Grid->Fill(StatuslistHeaders, rows, fill);
    Grid->AutoSizeRows(10);
    Grid->Renumber();
}

bool TStatusList::PrintList(const QString &reportFile, const QList<std::pair<QString, QString>> &extra)
{
    SnapshotPrintJob job;
    job.reportFile = reportFile;
    job.cdsFile = cdsFile_;
    job.datasets = {{QStringLiteral("cdsClient"), &cdsClient, {}}};
    // tanggal is the server's date as dd/mm/yyyy; jurusan joins the department selector's columns
    // 1, 2 and 3 as 'c1-c2 c3'.
    job.variables = {
        {QStringLiteral("tanggal"), QuotedStr(FormatDateTime(QStringLiteral("dd/mm/yyyy"), GetServerTime()))},
        {QStringLiteral("username"), QuotedStr(LoginUserName.str())},
        {QStringLiteral("thakad"), QuotedStr(header->thakad() + u' ' + header->cmbSemester->currentText())},
        {QStringLiteral("jurusan"), QuotedStr(header->cmbJurusan->selectedText(1) + u'-' +
                                               header->cmbJurusan->selectedText(2) + u' ' +
                                               header->cmbJurusan->selectedText(3))}};
    // The window's own variables follow the four shared ones.
    job.variables << extra;
    job.output = printOutput;
    job.exportPath = printPath;
    job.parent = this;
    return SnapshotPrint(frReport1, job);
}
