#pragma once
// One member of staff, new or edited, from the staff list.

#include "platform/recorddialog.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;
class TColumnComboBox;

class TfrmPegawai1 : public TRecordDialog {
    Q_OBJECT
public:
    explicit TfrmPegawai1(const RecordKey &key, QWidget *parent = nullptr);

    // The picker's lowest date stands for "no birth date": it shows blank and is saved
    // as the zero date the other windows read as none.
    static QDate noDate();

    TColumnComboBox *cmbProgdi;
    QLineEdit *edtNIP;
    QLineEdit *edtNoKTP;
    QLineEdit *edtNama;
    QComboBox *edtGelartertinggi;
    QLineEdit *edtTempLahir;
    QDateEdit *edtTglLahir;
    TColumnComboBox *cmbKelamin;
    TColumnComboBox *cmbPendidikanTertinggi;
    TColumnComboBox *cmbJenisPegawai;
    TColumnComboBox *cmbJabatanVevuzova;
    TColumnComboBox *cmbIkatanKerja;
    TColumnComboBox *cmbStatusAktif;
    QLineEdit *edtThnSemMulai;
    QLineEdit *edtNIPPNS;
    QLineEdit *edtNIDN;
    QLineEdit *edtInsitusi;
    QToolButton *SpeedButton1;
    QLabel *txtInstitusiInduk;
    TColumnComboBox *edtStatusAktaAjar;
    TColumnComboBox *edtIjinMengajar;

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    int save(const QString &sql);
};
