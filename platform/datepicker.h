#pragma once
// A date picker that can also stand on no date: a record whose date is unknown shows an
// empty picker and keeps it unknown when saved unchanged. Stepping or typing a date
// leaves the empty state.

#include <QDateEdit>

class TDatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit TDatePicker(QWidget *parent = nullptr, const QString &name = QString(),
                         const QString &displayFormat = QStringLiteral("dd/MM/yyyy"));

    // An invalid date empties the picker.
    void setValue(const QDate &date);
    bool isEmpty() const { return date() == minimumDate(); }
    // The chosen date; invalid when empty.
    QDate value() const { return isEmpty() ? QDate() : date(); }
};
