#pragma once
// The five capacities of every admission programme for one cohort, saved all at once.

#include <QStringList>
#include <QWidget>

class QPushButton;
class QSpinBox;
class TStringGrid;

class TfrmSetupKapasitasVOVU : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSetupKapasitasVOVU(QWidget *parent = nullptr);

    void LoadCapacityList();
    // Saves every row; returns the codes of the programmes whose row was refused.
    QStringList btnTambahClick();

    QSpinBox *edtAngkatan;
    TStringGrid *Grid;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
};
