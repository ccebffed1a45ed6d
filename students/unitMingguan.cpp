/*
 * Lets the lecture-week calendar of a department, academic year and semester be viewed and edited
 * as dd/MM/yyyy text in a grid. LoadMingguan first calls the server's preparation function for the
 * period, then lists its weeks by week number. Apply fills consecutive seven-day weeks from the
 * assumed first lecture day, and an accepted start-date edit sets that row's end six days later.
 * Simpan writes every row's two dates back by id. Dates live only as grid text between these
 * steps, so every one of them is formatted and parsed with the same DateFormat.
 */
#include "students/unitMingguan.h"

#include "database/messages.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/gridcells.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A cell not matching this pattern after trimming parses to an invalid date.
const QString DateFormat = QStringLiteral("dd/MM/yyyy");

QStringList mingguHeaders()
{
    return {QStringLiteral("NO"), QStringLiteral("MINGGU KE"), QStringLiteral("TANGGAL MULAI"),
            QStringLiteral("TANGGAL AKHIR"), QStringLiteral("ID")};
}

QDate cellDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), DateFormat);
}

} // namespace

TfrmMingguan::TfrmMingguan(QWidget *parent) : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, "frmMingguan", QStringLiteral("Ubah Kalender Mingguan Perkuliahan"));
    Chain = new TClassChain(TClassChain::Jurusan | TClassChain::Thakad | TClassChain::Semester, this);
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    layout->addWidget(Chain);
    auto *row = new QHBoxLayout;
    edtTanggal = new TDatePicker(this, QStringLiteral("edtTanggal"));
    edtTanggal->setCalendarPopup(true);
    btnBrowse = makeButton(this, "btnBrowse", QStringLiteral("&Browse"));
    btnAplly = makeButton(this, "btnAplly", QStringLiteral("&Apply"));
    btnSimpan = makeButton(this, "btnSimpan", QStringLiteral("&Simpan"));
    btnTutup = makeButton(this, "btnTutup", QStringLiteral("&Tutup"));
    row->addWidget(new QLabel(QStringLiteral("Asumsi Tgl Awal Kuliah :"), this));
    row->addWidget(edtTanggal);
    row->addStretch();
    for (QPushButton *b : {btnBrowse, btnAplly, btnSimpan, btnTutup})
        row->addWidget(b);
    layout->addLayout(row);
    Grid = new TStringGrid(this);
    Grid->setIdColumnHidden(false);
    // Row order must stay by week number, because Apply treats row r as week r and offsets it by 7
    // * (r - 1) days.
    Grid->setSortOnClick(false);
    useDateEditor(*Grid, ColAwal, [this](int, int row) { StartAccepted(row); });
    layout->addWidget(Grid, 1);

    edtTanggal->setValue(Now().date());
    LoadMingguan();
    // Every choice re-prepares and reloads the weeks; unsaved dates are dropped.
    onSignal(Chain, &TClassChain::changed, this, [this] { LoadMingguan(); });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadMingguan(); });
    onSignal(btnAplly, &QPushButton::clicked, this, [this] { Apply(); });
    onSignal(btnSimpan, &QPushButton::clicked, this, [this] { Simpan(); });
    connect(btnTutup, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmMingguan::LoadMingguan()
{
    // The department id is the value of the first pair the chain returns for :jurusan_id.
    const StatementParams p = {{QStringLiteral("jurusan_id"), Chain->params(QStringLiteral(":jurusan_id")).value(0).second},
                               {QStringLiteral("thakad"), Chain->thakad()},
                               {QStringLiteral("semester"), Chain->semester()}};
    Grid->ResetGrid(mingguHeaders());
    // Called before the select, so whatever it prepares for the period is in place when the weeks
    // are listed; its result is discarded.
    nativeValue(QStringLiteral("select fn_preparemingguperkuliahan(cint(:jurusan_id), :thakad, cint2(:semester))"), p);
    GridFill fill;
    fill.fields = {{QStringLiteral("f_minggu_ke"), ColMinggu},
                   {QStringLiteral("f_tglawal"), ColAwal},
                   {QStringLiteral("f_tglakhir"), ColAkhir},
                   {QStringLiteral("f_mingguperkuliahan_id"), ColId}};
    fill.format = [](int column, const Field &f) -> QString {
        if (column != ColAwal && column != ColAkhir)
            return QString();
        // A NULL date shows as an empty cell, which Simpan later stores as NULL again.
        return f.isNull() ? QStringLiteral("") : f.asDate().toString(DateFormat);
    };
    fillNative(Grid, mingguHeaders(),
               QStringLiteral("select * from t_mingguperkuliahan where (f_jurusan_id, f_thakad, f_semester) = "
                              "(:jurusan_id, :thakad, :semester) order by f_minggu_ke"),
               p, fill);
    Grid->setColWidth(ColId, 0);
}

void TfrmMingguan::Apply()
{
    if (Grid->IsEmptyList())
        return;
    const QDate first = edtTanggal->date();
    // Row 0 holds the headers, so a grid with 16 week rows has RowCount 17; weeks past
    // AppliedWeeks keep their dates.
    const int rows = std::min(AppliedWeeks, Grid->RowCount() - 1);
    for (int r = 1; r <= rows; ++r) {
        // Row 3, for example, starts 14 days after the chosen day and ends 20 days after it, seven
        // days inclusive.
        Grid->setCell(ColAwal, r, first.addDays(7 * (r - 1)).toString(DateFormat));
        Grid->setCell(ColAkhir, r, first.addDays(7 * (r - 1) + 6).toString(DateFormat));
    }
}

void TfrmMingguan::StartAccepted(int row)
{
    const QDate start = cellDate(Grid->Cells(ColAwal, row));
    // An unreadable start leaves the end date as it was.
    if (start.isValid())
        Grid->setCell(ColAkhir, row, start.addDays(6).toString(DateFormat));
}

// An empty or unreadable date cell stores no date (NULL), never a made-up one.
void TfrmMingguan::Simpan()
{
    walkRows(*Grid, BatchWalk{}, [this](int row) {
        // Rows without an id have no stored week to update and are skipped.
        if (Grid->Cells(ColId, row).isEmpty())
            return;
        execNative(QStringLiteral("update t_mingguperkuliahan set f_tglawal = :tglawal,  f_tglakhir = :tglakhir "
                                  "where f_mingguperkuliahan_id = :id"),
                   {{QStringLiteral("tglawal"), sqlDate(cellDate(Grid->Cells(ColAwal, row)))},
                    {QStringLiteral("tglakhir"), sqlDate(cellDate(Grid->Cells(ColAkhir, row)))},
                    {QStringLiteral("id"), Grid->Cells(ColId, row).toInt()}});
    });
    ShowMsg(QStringLiteral("Data Telah Disimpan"), 1);
}
