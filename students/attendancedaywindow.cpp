/*
 * Lays out the attendance day window that the correction and browse windows share: the class chain
 * with the legend, the date row with Browse and Keluar, then the grid driven by a TAttendanceDay.
 * The date's lesson hours are read into Day->JumlahJam before the grid is reset, so the first
 * headers already carry that day's hour columns.
 */
#include "students/attendancedaywindow.h"

#include "database/statements.h"
#include "platform/clock.h"
#include "platform/datepicker.h"
#include "platform/handlers.h"
#include "platform/stringgrid.h"
#include "platform/widgets.h"
#include "selectors/classchain.h"
#include "students/attendanceday.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAttendanceDayWindow::TAttendanceDayWindow(QWidget *parent, const char *instance, const QString &caption,
                                           bool compensation, bool emptiedByClass)
    : QWidget(parent)
{
    auto *layout = beginWorkingWindow(this, instance, caption, &Image1);
    auto *filters = new QHBoxLayout;
    // The chain offers the class parts without Perkuliahan.
    Chain = new TClassChain(TClassChain::Parts(TClassChain::WithClass & ~TClassChain::Perkuliahan), this);
    Chain->setCaption(TClassChain::Semester, QStringLiteral("Semester"));
    filters->addWidget(Chain, 1);
    edtMap = TAttendanceDay::makeLegend(this);
    filters->addWidget(edtMap);
    layout->addLayout(filters);
    buttons_ = new QHBoxLayout;
    edtTanggal = new TDatePicker(this, QStringLiteral("edtTanggal"));
    edtTanggal->setCalendarPopup(false);
    buttons_->addWidget(new QLabel(QStringLiteral("Tanggal"), this));
    buttons_->addWidget(edtTanggal);
    addBrowseButtons(this, buttons_, btnBrowse, btnKeluar);
    layout->addLayout(buttons_);
    Grid = new TStringGrid(this);
    layout->addWidget(Grid, 1);
    Day = new TAttendanceDay(this, Grid, compensation);

    // The order is today's date, then its hours, then the empty grid, because resetGrid sizes the
    // hour columns from JumlahJam.
    edtTanggal->setValue(Now().date());
    ReadJumlahJam();
    Day->resetGrid();

    onSignal(Chain, &TClassChain::changed, this, [this, emptiedByClass](TClassChain::Part part) {
        // Department, programme, year and semester choices always empty the grid; package and
        // class choices do so only with emptiedByClass. Other parts keep the rows.
        const bool empties = part == TClassChain::Jurusan || part == TClassChain::Progdi ||
                             part == TClassChain::Thakad || part == TClassChain::Semester ||
                             (emptiedByClass && (part == TClassChain::Paket || part == TClassChain::Kelas));
        if (empties)
            Day->resetGrid();
    });
    onSignal(edtTanggal, &QDateEdit::dateChanged, this, [this] {
        ReadJumlahJam();
        LoadDay();
    });
    onSignal(btnBrowse, &QPushButton::clicked, this, [this] { LoadDay(); });
    connect(btnKeluar, &QPushButton::clicked, this, &QWidget::close);
}

void TAttendanceDayWindow::ReadJumlahJam()
{
    // This takes the first pair that chain.params gives for :jurusan_id; if it gives none,
    // value(0) yields an empty pair and an invalid value is bound.
    const QVariant jurusan = Chain->params(QStringLiteral(":jurusan_id")).value(0).second;
    // A null result reads as 0 hours, which hoursLoaded treats as not savable.
    Day->JumlahJam = nativeValue(QStringLiteral("select fn_jamkuliahhari(cint(:jurusan_id), :tanggal)"),
                                 {{QStringLiteral("jurusan_id"), jurusan},
                                  {QStringLiteral("tanggal"), attendanceDateText(edtTanggal->date())}})
                         .toInt();
    // When this runs from the constructor, C++ calls this class's own empty hoursRead, not a
    // derived override.
    hoursRead();
}

void TAttendanceDayWindow::LoadDay()
{
    // Without a week, the rows are matched by period and date alone.
    Day->load(TAttendanceDay::dayRows(*Chain, edtTanggal->date()));
}
