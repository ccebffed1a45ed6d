#pragma once
// The frame of the BNI student bill windows: the banner, the department -> programme ->
// period selection (filled as academic year, teaching mode, department, then as if the
// department had been chosen), a row of buttons and the list grid with its bills or
// results of the chosen department, programme and period.

#include "database/statements.h"

#include <QStringList>
#include <optional>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TPeriodHeader;
class TStringGrid;
struct GridFill;

class TSpcBniWindow : public QWidget {
    Q_OBJECT
public:
    QLabel *Image1 = nullptr;
    TPeriodHeader *header;
    TStringGrid *Grid;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;

    // :jurusan_id, :progdi_id (column 0 of their combos), :thakad, :semester and
    // :perkuliahan (positions plus one), those named.
    StatementParams params(const QStringList &names) const;

protected:
    TSpcBniWindow(QWidget *parent, const char *instance, const QString &caption);
    // The list: headers, the statement and its fill, then the grid sized and numbered.
    void loadList(const QStringList &headers, const QString &sql, const QStringList &paramNames,
                  const GridFill &fill);
    void emptyList(const QStringList &headers);
    // Asks the question; on OK runs the statement with the hourglass, lists again and
    // returns the statement's rows; nothing when the operator cancelled.
    std::optional<Dataset> confirmAndRun(const QString &question, const QString &sql, const StatementParams &params);
    virtual void loadListHook() = 0;

    QVBoxLayout *layout_;
    QHBoxLayout *buttons_;
};
