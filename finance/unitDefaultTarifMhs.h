#pragma once
// The semester bill run: the active students of one department, programme, intake year
// and admission track with their status and bill of the period; the ticked ones get the
// period's bills from the tariffs, or lose the period's unpaid bills. Each student is one
// call of its own: an error stops the walk there and the students before it stay done.

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class TPeriodHeader;
class TStringGrid;

class TfrmDefaultTarifMhs : public QWidget {
    Q_OBJECT
public:
    explicit TfrmDefaultTarifMhs(QWidget *parent = nullptr);

    void FillBillingStudents();
    void btnProsesClick();
    void btnHapusClick();

    QLabel *Image1 = nullptr;
    TPeriodHeader *header;
    QCheckBox *cekAll;
    TStringGrid *Grid;
    QPushButton *btnBrowse;
    QPushButton *btnProses;
    QPushButton *btnHapus;
    QPushButton *btnKeluar;

private:
    void clearGrid();
    // Calls `sql` (naming :id and the period) for every ticked student, then reloads.
    void walkTicked(const QString &sql, bool withOperator);
};
