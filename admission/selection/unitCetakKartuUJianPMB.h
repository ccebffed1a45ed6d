#pragma once
// The test card (KPU) of one applicant, opened by the form-return desks with the receipt
// number: it shows the stored test number or one the database hands out (and keeps for
// him), prints the card straight to the printer and only then stores the number.

#include "database/dataset.h"
#include "platform/report/frreport.h"
#include "platform/testcard.h"

#include <QDialog>

class QLCDNumber;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TAdmissionHeader;
class TColumnComboBox;

class TfrmCetakKPUPMB : public QDialog, public TestCardTarget {
    Q_OBJECT
public:
    explicit TfrmCetakKPUPMB(QWidget *parent = nullptr);

    void lookUpReceipt(const QString &nomor, int studyGroupPosition) override;

    void edtNomorChange(); // also a choice of another study group
    void btnCariClick();
    // Prints and stores; false when nothing was stored (no applicant, or the print failed).
    bool btnCetakClick();

    // The number on the display; "000000" without one.
    QString testNumber() const { return number_; }
    // The found applicant's id (kept in the hint of txtNama); empty when none.
    QString applicantId() const;

    TAdmissionHeader *Header;
    QLineEdit *edtNomor;
    TColumnComboBox *cmbKelompokStudi;
    QLineEdit *edtAngkatan;
    QLCDNumber *lblNorUjian;
    QLineEdit *txtNama;
    QPlainTextEdit *txtAlamat;
    QLineEdit *txtTempatUjian;
    QPlainTextEdit *txtProgramPilihan;
    QPlainTextEdit *txtProgramPilihan_Text;
    QPushButton *btnCari;
    QPushButton *btnCetak;
    QPushButton *btnTutup;
    TfrReport Report1;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void showNumber(const QString &number);

    QString number_;
    QTimer *blink_;
};
