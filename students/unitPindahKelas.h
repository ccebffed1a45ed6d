#pragma once
// Moves students of one intake between class letters for a period: the active students
// of the source letter on the left, those of the target letter on the right. The ticked
// source students without registered courses in the period get the target letter in
// their period history; a student with registrations stays where his courses are.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TClassChain;
class TStringGrid;

class TfrmPindahKelas : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPindahKelas(QWidget *parent = nullptr);

    enum { ColId = 1, ColPindah = 2, ColSks = 6 };

    void LoadKelasAsal();
    void LoadKelasTujuan();
    void PindahKelas();

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QComboBox *cmbAngkatan;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QComboBox *cmbKelas1;
    QCheckBox *CekAll;
    TStringGrid *Grid;
    QPushButton *btnProses;
    QComboBox *cmbKelas2;
    TStringGrid *GridMhs;

private:
    void progdiChanged();
};
