#include "platform/datepicker.h"

namespace {
// The empty state is the minimum date, shown as blank text; no real date lies there.
const QDate EmptyDate(1800, 1, 1);
}

TDatePicker::TDatePicker(QWidget *parent, const QString &name, const QString &displayFormat)
    : QDateEdit(parent)
{
    setObjectName(name);
    setDisplayFormat(displayFormat);
    setCalendarPopup(true);
    setMinimumDate(EmptyDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(QDate::currentDate());
}

void TDatePicker::setValue(const QDate &date)
{
    setDate(date.isValid() && date > EmptyDate ? date : EmptyDate);
}
