#pragma once
// One written-test applicant's cooperation choices: found by study group, admission year
// and test number, then saved or reset to "none". The applicant is held from "&OK" until
// the test number changes, so a save never reaches the previous applicant.

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;
class TAdmissionHeader;
class TColumnComboBox;

class TfrmEditKerjasama : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditKerjasama(QWidget *parent = nullptr);

    void Reset();
    void LookUp();
    void Save();
    void CancelChoices();
    // The held applicant's id; empty when none.
    QString held() const { return held_; }

    TAdmissionHeader *Header;
    TColumnComboBox *cmbKelompokStudi;
    QLineEdit *edtNomor;
    QPushButton *btnOK;
    QGroupBox *GroupBox1;
    QLineEdit *edtNama;
    TColumnComboBox *cmbUniversitas, *cmbJurusan_1, *cmbJenjang_1, *cmbJurusan_2, *cmbJenjang_2;
    QPushButton *btnSimpan;
    QPushButton *btnBatalkan;
    QPushButton *btnTutup;

private:
    QString held_;
};
