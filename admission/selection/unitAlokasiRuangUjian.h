#pragma once
// The test-number ranges of a building's test rooms: the database gives each room a
// consecutive range from the number the operator types, replacing the building's earlier
// allocation.

#include <QWidget>

class QLineEdit;
class QPushButton;
class TColumnComboBox;
class TStringGrid;

class TfrmAlokasiRuangUjian : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAlokasiRuangUjian(QWidget *parent = nullptr);

    void LoadRoomAllocation();
    void btnTambahClick(); // "&Setup Alokasi"

    TColumnComboBox *cmbGedung;
    QPushButton *BitBtn1;
    QLineEdit *edtNomorAwal;
    TStringGrid *Grid;
    QPushButton *btnTambah;
    QPushButton *btnTutup;
};
