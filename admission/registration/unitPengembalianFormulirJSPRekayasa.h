#pragma once
// The return desk of applicants already registered (the JSP track): the operator types
// the receipt number, the desk shows the applicant under it, and the entry page completes
// or corrects the applicant's data, typed or read from the scanned form.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TAdmissionHeader;
class TApplicantPanel;
class TColumnComboBox;

class TfrmPengembalianFormulirJSPRekayasa : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPengembalianFormulirJSPRekayasa(QWidget *parent = nullptr);

    void ClearJspApplicantFields();
    void LookupJspApplicant();
    void ScanFile();
    void ChangeSource();

    TAdmissionHeader *Header;
    QLabel *txtAngkatan;
    QStackedWidget *Notebook1;
    TColumnComboBox *cmbKelompokStudi;
    QLineEdit *edtNomor;
    QPushButton *btnCari;
    QPushButton *btnEntri;
    QPushButton *btnBatal;
    QLineEdit *edtNomorFormulir, *edtProgdi, *edtBidangStudi, *edtNama, *edtAngkatan, *edtJalurMasuk;
    QLabel *txtJamServer;
    QLabel *lblFilename;
    TApplicantPanel *Entry;
    QPushButton *btnScan;
    QPushButton *Button1;

public Q_SLOTS:
    void edtNomorChange();

private:
    void refreshFileLine();
};
