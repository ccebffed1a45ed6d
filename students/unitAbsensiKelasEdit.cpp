#include "students/unitAbsensiKelasEdit.h"

#include "platform/handlers.h"
#include "platform/widgets.h"
#include "students/attendanceday.h"

#include <QHBoxLayout>
#include <QPushButton>

TfrmAbsensiKelasEdit::TfrmAbsensiKelasEdit(QWidget *parent)
    : TAttendanceDayWindow(parent, "frmAbsensiKelasEdit", QStringLiteral("Edit  Absensi Kelas"), false, false)
{
    auto *boxes = new QHBoxLayout;
    buttons_->insertLayout(2, boxes);
    Day->makeEditable(boxes);
    hoursRead();
    btnEdit = makeButton(this, "btnEdit", QStringLiteral("&Simpan"));
    buttons_->insertWidget(buttons_->indexOf(btnKeluar), btnEdit);
    onSignal(btnEdit, &QPushButton::clicked, this, [this] { Simpan(); });
}

// The hour boxes follow the chosen day: a date with fewer hours hides the boxes past them
// again, as the grid drops their columns.
void TfrmAbsensiKelasEdit::hoursRead()
{
    if (Day->c[0])
        Day->showHourBoxes(true);
}

void TfrmAbsensiKelasEdit::Simpan()
{
    Day->save(TAttendanceDay::Save::AsTyped, [this] { LoadDay(); });
}
