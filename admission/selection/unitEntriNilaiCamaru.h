#pragma once
// The written-test applicants of a study group and location with their total per choice,
// and the final-score run over the listed applicants.

#include <QWidget>

class QPushButton;
class TSelectionBar;
class TStringGrid;

class TfrmEntriNilaiCamaru : public QWidget {
    Q_OBJECT
public:
    explicit TfrmEntriNilaiCamaru(QWidget *parent = nullptr);

    void LoadFinalScoreList();
    // Computes the final score of every listed applicant; returns how many.
    int btnHitungClick();

    TSelectionBar *Bar;
    TStringGrid *Grid;
    QPushButton *btnBrowse;
    QPushButton *btnHitung;
    QPushButton *btnBatal;
};
