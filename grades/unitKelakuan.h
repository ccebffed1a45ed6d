#pragma once
// Behaviour grades of one class in one period: the active students registered in the
// class and package, with their semester figures. The operator sets B, C or K (or any
// other text) per row or for every checked row through the menu; "&Simpan" stores the
// grade of every listed student as the grid shows it, checked or not, an empty one
// clearing the stored grade.

#include <QWidget>

class QAction;
class QCheckBox;
class QMenu;
class QLabel;
class QPushButton;
class TClassChain;
class TStringGrid;

class TfrmKelakuan : public QWidget {
    Q_OBJECT
public:
    enum Col {
        ColId = 1, ColPilih, ColNim, ColNama, ColAngkatan, ColSks, ColIps, ColStatusLulus, ColKelakuan, ColIzin,
        ColTanpaIzin, ColSisaTagihan, ColJmlSmt
    };

    explicit TfrmKelakuan(QWidget *parent = nullptr);

    void LoadKelakuan();
    // Writes the grade into column 9 of every checked row that holds a student.
    void SetCheckedGrades(const QString &grade);
    // "&Simpan"; a refused row stops it there with the earlier rows stored.
    void Simpan();

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    QPushButton *btnBrowse;
    QCheckBox *cekAll;
    QPushButton *btnEvaluasi;
    QPushButton *BitBtn1;
    QPushButton *btnKeluar;
    QMenu *PopupMenu1;
    QAction *Baik1;
    QAction *Cukup1;
    QAction *Kurang1;
    QAction *Reset1;
    TStringGrid *Grid;

private:
    void resetGrid();
};
