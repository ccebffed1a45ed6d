#pragma once
// The filters of the weekly compensation browse and print: the class chain, the lecture
// week "1" to "38" and the week's first and last date from the department's calendar
// (today in both when the calendar has no such week, with a warning).

#include "database/statements.h"

#include <QWidget>

class QComboBox;
class QHBoxLayout;
class QLabel;
class TClassChain;
class TDatePicker;

class TCompensationWeekWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int Weeks = 38;

    // The week's dates into edtTanggal_1 and edtTanggal_2.
    void LoadWeekDates();
    // The list's parameters: the class chain's, the package and the week.
    StatementParams weekParams(const QString &sql) const;
    // The week sums per student of the class who has attendance rows in the week;
    // `extra` adds select columns, `orderBy` the order.
    static QString weekSql(const QString &extra, const QString &orderBy);

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QComboBox *cmbMinggu;
    TDatePicker *edtTanggal_1;
    TDatePicker *edtTanggal_2;

protected:
    TCompensationWeekWindow(QWidget *parent, const char *instance, const QString &caption);
    QHBoxLayout *row_;
};
