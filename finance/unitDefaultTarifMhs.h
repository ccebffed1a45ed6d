#pragma once
// The semester bill run: the active students of one department, programme, intake year
// and admission track with their status and bill of the period; the ticked ones get the
// period's bills from the tariffs, or lose the period's unpaid bills. Each student is one
// call of its own: a student the database refuses is refused alone and the run goes on with
// the rest; the list is reloaded and the run tells its account (platform/batchwalk.h): how
// many it billed (wrote a line for), how many were billed already, and who was refused and
// why, in the same words when its window is closed under it. A fault that is no student's
// refusal (a lost connection) stops the run there.

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class TPeriodHeader;
class TStringGrid;
class WalkAccount;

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
    // Calls `sql` (naming :id and the period) for every ticked student, then reloads, and
    // returns what the walk did: the students the call answered with a number above 0 (lines
    // it wrote or removed) stored, the others counted under `unchanged`, and those refused
    // named with the reason.
    WalkAccount walkTicked(const QString &sql, bool withOperator, const QString &unchanged);
};
