#pragma once
// The applicant's entry page of the return desks: name, address, school, birth, parents,
// and at the form-return desk the programme choices, the cooperation choices and the
// birth city. It loads the applicant of a receipt and saves the page back.

#include <QWidget>

struct ApplicantCodeList;
class QDateEdit;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TColumnComboBox;

// The desk that holds the panel: the panel goes back to the desk's receipt page, empties
// its receipt number (which clears what the desk shows), prints the test card of the
// desk's study group and closes the desk, all through this.
class ApplicantPanelDesk {
public:
    virtual ~ApplicantPanelDesk() = default;
    virtual void showReceiptPage() = 0;
    virtual void clearReceiptNumber() = 0;
    // The position of the desk's study group in its list.
    virtual int studyGroupIndex() const = 0;
    virtual void closeDesk() = 0;
};

class TApplicantPanel : public QWidget {
    Q_OBJECT
public:
    enum Kind {
        FormReturn, // choices, cooperation and birth city; a save inserts when no row is loaded
        JspDesk     // none of those; a save only updates
    };
    TApplicantPanel(QWidget *parent, ApplicantPanelDesk &desk, Kind kind);

    // The receipt number the desk looked up (read-only on the page).
    void setReceipt(const QString &nomor);
    // Loads the applicant of the receipt; with a web number the web registration is
    // first copied into it.
    void LoadApplicantEntry(const QString &angkatan, const QString &kelompok, const QString &webNumber = QString());
    void Save();
    // The database key of the loaded applicant (lblNama's hint); empty when none.
    QString key() const;

    QLineEdit *lblNama, *lblAlamat, *lblAlamatNo, *lblAlamatRT, *lblAlamatRW, *lblKodeTempat, *lblKodepos,
        *lblNoTelepon1, *lblNoTelepon2, *lblNoKuitansi, *lblAsalSMU, *lblNilaiSTTB, *lblJumSTTB, *lblTahunSTTB,
        *lbltempatTinggal, *edtNamaKotaLahir = nullptr;
    QLabel *txtKodeTempat, *txtAsalSMU, *txtTempatTinggal;
    QDateEdit *lblTglLahir;
    TColumnComboBox *cmbPilihanPertama = nullptr, *cmbPilihanKedua = nullptr, *cmbPilihanKetiga = nullptr;
    QRadioButton *rbTK = nullptr, *rbTN = nullptr;
    QPushButton *btnKodeTempat, *btnTempatTinggal, *btnAsalSMU, *btnSimpan, *btnKembali, *btnTutup;
    QPushButton *btnCetak = nullptr;                      // FormReturn
    QPushButton *btnScan = nullptr, *Button1 = nullptr;   // JspDesk: scan, change the scanner file

private:
    struct CodeCombo {
        TColumnComboBox *box;
        QString table;
        QString column;
    };
    void buildFields(QWidget *body);
    QHBoxLayout *buildButtons();
    void connectHandlers();
    QLineEdit *addMarkedEdit(const char *name, const QString &label, int limit, bool upper = true,
                             QPushButton **picker = nullptr, const char *button = nullptr, QLabel **nameOut = nullptr,
                             const char *nameLabel = nullptr);
    TColumnComboBox *addCodeCombo(const ApplicantCodeList &list);
    int allowedChoices() const;
    void remark();

    ApplicantPanelDesk &desk_;
    Kind kind_;
    QString angkatan_;
    QString kelompok_;
    QList<CodeCombo> combos_;
    QList<QLineEdit *> marked_;
    QFormLayout *form_;
};
