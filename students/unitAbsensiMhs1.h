#pragma once
// One meeting (1 to 38) of the list window's current schedule row: its date and the
// material taught, and each lecturer's status and hours. "&UPDATE ABSEN" stores them all
// without asking; switching meetings drops what was typed and shows the stored values.

#include <QDialog>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TDatePicker;
class TStringGrid;

class TfrmAbsensiMhs1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbsensiMhs1(QWidget *parent = nullptr);

    enum { ColId = 1, ColStatus = 4, ColJam = 5 };

    void LoadPertemuan();
    void LoadDosen();
    void Simpan();
    int pertemuan() const;

    QComboBox *cmbPertemuan;
    TDatePicker *edtTanggal;
    QPlainTextEdit *edtMateri;
    TStringGrid *Grids;
    QPlainTextEdit *memoMap;
    QLabel *Label4;
    QPushButton *btnSimpan;
    QPushButton *btnBatal;

private:
    QString jadwalId_;
};
