#pragma once
// The regencies of one province. A row's key is its code, shown in column 1.

#include <QWidget>

class QLabel;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmTabelKabupaten : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTabelKabupaten(QWidget *parent = nullptr);

    void LoadList();
    void OpenRecord(quint8 mode);
    void DeleteRow(int row);

    TColumnComboBox *cmbPropinsi;
    QLabel *lblHint;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};
