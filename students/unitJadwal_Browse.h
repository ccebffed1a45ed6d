#pragma once
// The timetable of one programme, curriculum and period, read only, in course-semester,
// name and letter order. A programme loads its list; another curriculum or period waits
// for "&Browse". A double-click on a row lists its participants.

#include <QWidget>

class QLabel;
class QPushButton;
class TClassChain;
class TStringGrid;

class TfrmJadwal_Browse : public QWidget {
    Q_OBJECT
public:
    explicit TfrmJadwal_Browse(QWidget *parent = nullptr);

    void LoadJadwal();

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QLabel *Label1;
    TStringGrid *Grid;

private:
    void resetGrid();
};
