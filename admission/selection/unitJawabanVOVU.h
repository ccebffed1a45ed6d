#pragma once
// The answer key of a test code: one letter per question, chosen with radio buttons. A
// Browse first creates the key rows the code still lacks.

#include <QWidget>

class QPushButton;
class RadioGroupCells;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;

class TfrmJawabanMateriVOVU : public QWidget {
    Q_OBJECT
public:
    explicit TfrmJawabanMateriVOVU(QWidget *parent = nullptr);

    void cmbKelompokStudiClick();
    void LoadAnswerKey();
    void btnSimpanClick();

    TSelectionBar *Bar;
    TColumnComboBox *cmbKodeSoal;
    TStringGrid *Grid;
    RadioGroupCells *Pilihan;
    QPushButton *btnBrowse;
    QPushButton *btnSimpan;
    QPushButton *btnBatal;

private:
    QString kodeSoal() const;
};
