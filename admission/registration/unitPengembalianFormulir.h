#pragma once
// The form-return desk: the operator types the receipt number of a sold form, the desk
// shows the sale, checks the return deadline, collects or clears the late fine with its
// own receipt, and opens the applicant's entry page. The desk works for one study group,
// chosen by the command that opens it.

#include "platform/report/frpreview.h" // frreport.h keeps a QPointer to it
#include "platform/report/frreport.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TAdmissionHeader;
class TApplicantPanel;
class TColumnComboBox;

class TfrmPengembalianFormulir : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPengembalianFormulir(QWidget *parent = nullptr);

    void ClearFormSaleFields();
    void LookupFormReceipt();
    void PayFine();
    void ClearFine();
    void OpenEntry();
    void ScanFile();
    // The study group code of the looked-up sale.
    QString studyGroupCode() const;

    TAdmissionHeader *Header;
    QLabel *txtAngkatan;
    QStackedWidget *Notebook1;
    TColumnComboBox *cmbKelompokStudi;
    QComboBox *cmbPendaftaran;
    QLineEdit *edtNomor;
    QLineEdit *edtNoWeb;
    QPushButton *btnCari;
    QPushButton *btnEntri;
    QGroupBox *groupPembelian;
    QLineEdit *edtNomorFormulir;
    QLineEdit *edtTglKembali;
    QLineEdit *edtBidangStudi;
    QLineEdit *edtTglPembelian;
    QLineEdit *edtHargaFormulir;
    QLineEdit *edtAngkatan;
    QLineEdit *edtbayarDenda;
    QGroupBox *groupDenda;
    QLineEdit *edtDenda;
    QPushButton *btnDenda;
    QPushButton *btnHapusDenda;
    QLabel *txtJamServer;
    QPushButton *btnScanFile;
    QPushButton *Button1;
    QPushButton *btnBatal;
    QLabel *lblFilename;
    TApplicantPanel *Entry;
    TfrReport frReport1;

public Q_SLOTS:
    // Refreshes the bottom line, empties the sale panel and colours the window by the
    // study group's position; the study group is locked from then on.
    void edtNomorChange();

private:
    void refreshFileLine();
    bool internet() const;
};
