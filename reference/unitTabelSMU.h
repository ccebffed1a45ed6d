#pragma once
// The senior high schools of one regency. A row's key is its code, shown in column 1.

#include <QWidget>

class QLabel;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmTabelSMU : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTabelSMU(QWidget *parent = nullptr);

    // Refills the regencies of the chosen province; the list stays as it is.
    void FillKabupaten();
    void LoadList();
    void OpenRecord(quint8 mode);
    void DeleteRow(int row);

    TColumnComboBox *cmbPropinsi;
    TColumnComboBox *cmbKodya;
    QLabel *lblHint;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
    TStringGrid *Grid;
};
