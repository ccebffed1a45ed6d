#pragma once
// Places reserves (class 'C') accepted under an admission programme in one study
// programme of the BLK departments (department codes from 5 up), or takes the placement
// back; their class and acceptance stay as they are.

#include <QWidget>

class QLineEdit;
class QMenu;
class QPushButton;
class TColumnComboBox;
class TSelectionBar;
class TStringGrid;

class TfrmPenerimaanMhsBLK : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPenerimaanMhsBLK(QWidget *parent = nullptr);

    void fillProgrammes();
    void LoadBlkReserveList();
    void ProsesPenerimaan1Click();
    void BatalkanPenerimaan1Click();

    TSelectionBar *Bar;
    TColumnComboBox *cmbProgdi;
    QPushButton *btnBrowse, *btnCari, *BitBtn1, *BitBtn2;
    QLineEdit *edtRekap;
    QMenu *PopupMenu1;
    TStringGrid *Grid;

private:
    void setPlacement(bool place);
};
