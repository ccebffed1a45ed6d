#pragma once
// The students of one class who registered for the period and filled in their course
// registration; "&Input Absensi Kelas" opens the day setup for them.

#include <QWidget>

class QLabel;
class QPushButton;
class TClassChain;
class TStringGrid;

class TfrmAbsensiKelas : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAbsensiKelas(QWidget *parent = nullptr);

    enum { ColId = 1 };

    void LoadList();
    // "&Input Absensi Kelas": the day setup dialog, when the list holds a student.
    void InputAbsensi();

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QLabel *Label5;
    QPushButton *btnBrowse;
    QPushButton *btnCetak;
    QPushButton *btnKeluar;
    TStringGrid *Grid;

private:
    void resetGrid();
};
