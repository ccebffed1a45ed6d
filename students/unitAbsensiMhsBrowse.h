#pragma once
// The attendance matrix of one schedule row of a class, chosen in the course selector:
// per lecturer the status at each meeting, the shares present and absent and the hours
// per status. A filter change chooses the first course of the new list but shows its
// matrix only when the course is chosen or on "&Browse".

#include <QWidget>

class QLabel;
class QPushButton;
class TClassChain;
class TColumnComboBox;
class TStringGrid;

class TfrmAbsensiMhsBrowse : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAbsensiMhsBrowse(QWidget *parent = nullptr);

    void FillMatakuliah();
    void LoadMatrix();

    QLabel *Image1 = nullptr;
    TClassChain *Chain;
    TColumnComboBox *cmbMatakuliah;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    TStringGrid *Grid;

private:
    void resetGrid();
};
