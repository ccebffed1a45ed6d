#pragma once
// One bill line of the loaded student: a new line (always unpaid), or an existing one
// marked paid (date, proof number, place) or unpaid (back to place 9, with the chosen
// host-to-host flag). An existing line keeps its fee type and period.

#include "finance/billlines.h"
#include "platform/recorddialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TColumnComboBox;

// The student the line belongs to, as the ledger shows it.
struct BillLineStudent {
    QString id;
    QString nim;
    QString nama;
};

class TfrmKeuanganMhs1 : public TRecordDialog {
    Q_OBJECT
public:
    // key: mode 0 a new line, mode 1 the line with that id.
    TfrmKeuanganMhs1(const RecordKey &key, const BillLineStudent &student, QWidget *parent = nullptr);

    QLabel *textNIM;
    QLabel *textNama;
    QGroupBox *GroupThakad;
    QComboBox *cmbThakad;
    QComboBox *cmbSemester;
    QComboBox *cmbPerkuliahan;
    TColumnComboBox *cmbJenisTransaksi;
    QDateEdit *edtTanggal;
    QLineEdit *edtJumlah;
    QPlainTextEdit *edtTerbilang;
    QPlainTextEdit *edtKeterangan;
    QGroupBox *rbCicilanKe;
    QGroupBox *rbH2H;
    QLineEdit *edtNoBukti;
    TColumnComboBox *cmbLokasibayar;
    QCheckBox *cekLunas;
    QLabel *StaticText1;
    QPushButton *btnOK;
    QPushButton *btnCancel;

    // Item indexes of the two radio groups (0 the first item).
    int cicilanIndex() const;
    void setCicilanIndex(int index);
    int h2hIndex() const;
    void setH2HIndex(int index);

protected:
    void loadRecord() override;
    bool insertRecord() override;
    bool updateRecord() override;

private:
    void FillFeeTypeCombo();
    void cekLunasClick();

    BillLineStudent student_;
    // The line as it was read: the save writes what differs from it, while the line holds it.
    billline::State loaded_;
    QString transaksi_;
    QButtonGroup *cicilan_;
    QButtonGroup *h2h_;
};
