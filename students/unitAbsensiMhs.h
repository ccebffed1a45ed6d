#pragma once
// The schedule rows of one class in a period, to record the lecturers' teaching: a
// double-click on a row with lecturers opens the meeting dialog of that row, which finds
// this window by its name and reads the row under the cursor here.

#include <QWidget>

class QLabel;
class QPushButton;
class TClassChain;
class TStringGrid;

class TfrmAbsensiMhs : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAbsensiMhs(QWidget *parent = nullptr);

    enum { ColId = 1, ColDosen = 7 };

    void LoadList();
    QString currentJadwalId() const;

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QLabel *Label1;
    TStringGrid *Grid;

private:
    void resetGrid();
};
