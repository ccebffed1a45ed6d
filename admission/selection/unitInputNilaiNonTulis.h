#pragma once
// The non-written test scores of the written-test applicants who chose one admission
// programme, stored as each edited score cell is left, and the programme's two weights
// with their dialog.

#include <QDialog>
#include <QWidget>

class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;

class TfrmInputNilaiNonTulis : public QWidget {
    Q_OBJECT
public:
    explicit TfrmInputNilaiNonTulis(QWidget *parent = nullptr);

    void cmbKelompokStudiClick();
    void cmbProgdiClick();
    void LoadNonWrittenScores();
    void LoadTestWeights();
    // Checks and stores a score typed into row's cell; false undoes the edit.
    bool GridCellValidate(int row, const QString &value);
    void btnSimpanClick();

    TSelectionBar *Bar;
    TColumnComboBox *cmbProgdi;
    QLineEdit *edtBobotUjianTulis;
    QLineEdit *edtBobotUjianNonTulis;
    TStringGrid *Grid;
    QPushButton *btnBrowse;
    QPushButton *btnSimpan;
    QPushButton *BitBtn1;
};

// The two weights of the window's programme, in percent; they must add up to 100.
class TfrmInputNilaiNonTulis1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInputNilaiNonTulis1(TfrmInputNilaiNonTulis *owner);

    void btnSimpanClick();

    QLineEdit *edtUjianTulis;
    QLineEdit *edtUjianNonTulis;
    QPushButton *btnSimpan;
    QPushButton *btnBatal;

private:
    TfrmInputNilaiNonTulis *owner_;
};
