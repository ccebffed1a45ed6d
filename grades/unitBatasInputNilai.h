#pragma once
// The grade-entry windows of each period and programme type: the first and last day of UTS
// and UAS mark entry, and the first day of grade browsing. The pickers show the row of the
// chosen period; "&Simpan" creates or replaces it once each close day comes after its
// open day. The list beside shows every row of the programme type.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QPushButton;
class TColumnComboBox;
class TSelectorChain;
class TStringGrid;

class TfrmBatasInputNilai : public QWidget {
    Q_OBJECT
public:
    explicit TfrmBatasInputNilai(QWidget *parent = nullptr);

    void ResetBatasGrid();
    void LoadBatasList();
    void LoadBatasInputNilaiRow();
    void Simpan();

    TSelectorChain *Period;
    TColumnComboBox *cmbProgramPendidikan;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan;
    QDateEdit *edtTglBukaUTS;
    QDateEdit *edtTglTutupUTS;
    QDateEdit *edtTglBukaUAS;
    QDateEdit *edtTglTutupUAS;
    QDateEdit *edtMulaiBrowseMhs;
    QPushButton *btnSimpan;
    QPushButton *btnBatal;
    TStringGrid *Grid;
};
