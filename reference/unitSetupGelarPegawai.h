#pragma once
// The academic titles offered as a person's highest title, with their order and their
// place before or after the name. Order and places are stored only by "&Simpan".

#include <QDialog>

class QPushButton;
class TStringGrid;

class TfrmGelarPegawai : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGelarPegawai(QWidget *parent = nullptr);

    // Grid columns.
    enum { ColNo, ColId, ColCheck, ColNama, ColUrutan, ColPosisi, ColCount };

    void LoadTitles();
    void SelectTitle(int row);
    int selectedRow() const { return selected_; }
    void MoveUp();
    void MoveDown();
    void AddTitle();
    void EditTitle(int row);
    void DeleteTitle();
    void SaveOrder();

    TStringGrid *Grid;
    QPushButton *btnUp;
    QPushButton *btnDown;
    QPushButton *btnTambah;
    QPushButton *btnHapus;
    QPushButton *btnSimpan;
    QPushButton *btnTutup;

private:
    void swapRows(int a, int b);
    void renumberOrder();
    int selected_ = 0; // grid row of the chosen title, 0 for none
};
