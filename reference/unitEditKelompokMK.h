#pragma once
// The two course groups (national and the institution's own) of the courses of one
// department, programme and curriculum.

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmEditKelompokMK : public QWidget {
    Q_OBJECT
public:
    explicit TfrmEditKelompokMK(QWidget *parent = nullptr);

    void JurusanChange();
    void LoadList();
    void RefreshRow(int row);
    void OpenRecord();

    QLabel *Image1;
    TColumnComboBox *cmbJurusan;
    TColumnComboBox *cmbProgdi;
    QComboBox *cmbKurikulum;
    QPushButton *btnBrowse;
    QPushButton *btnKeluar;
    QPushButton *BitBtn1;
    TStringGrid *Grid;
};
