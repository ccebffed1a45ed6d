#pragma once
// What the two return desks share: the header, the two pages (the receipt page the desk
// lays out, then the applicant's entry page), the bottom line naming the registration
// scanner file, and the receipt lookup: typing a number or choosing a study group clears
// what the desk shows, colours the desk by the group and locks the group; Enter presses
// the search button, which clears and looks the receipt up.

#include "admission/registration/applicantpanel.h"

#include <QString>
#include <QWidget>

class Dataset;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class TAdmissionHeader;
class TColumnComboBox;

// The server date as the desks show it.
inline const QString ServerDateFormat = QStringLiteral("DD MMMM YYYY");

class TReturnDesk : public QWidget, public ApplicantPanelDesk {
    Q_OBJECT
public:
    // The study group code of the receipt shown.
    QString studyGroupCode() const;

    TAdmissionHeader *Header;
    QLabel *txtAngkatan;
    QStackedWidget *Notebook1;
    TColumnComboBox *cmbKelompokStudi;
    QLineEdit *edtNomor;
    QPushButton *btnCari;
    QPushButton *btnEntri;
    QLineEdit *edtNomorFormulir;
    QLineEdit *edtBidangStudi;
    QLineEdit *edtAngkatan;
    QLabel *txtJamServer;
    QLabel *lblFilename;
    TApplicantPanel *Entry;

public Q_SLOTS:
    // Refreshes the bottom line, empties what the desk shows of a receipt and colours the
    // window by the study group's position; the study group is locked from then on.
    void edtNomorChange();

protected:
    TReturnDesk(QWidget *parent, const char *instance, const QString &caption);
    // The receipt page with the controls every desk has on it (study group, receipt
    // number, search and entry buttons, server date), for the desk to lay out.
    QWidget *beginReceiptPage();
    // Read-only fields in two columns of label and field, in the order given.
    struct ShownField {
        QLineEdit **edit;
        const char *name;
        const char *label;
    };
    void addShownFields(QWidget *box, QGridLayout *grid, std::initializer_list<ShownField> fields);
    // Adds the receipt page the desk built (its controls above assigned) and the entry
    // page of that kind, shows the first, and connects the lookup to the number fields.
    void finishDesk(QWidget *receiptPage, TApplicantPanel::Kind kind, const QList<QLineEdit *> &numbers);

    // What the entry page asks of the desk.
    void showReceiptPage() override;
    void clearReceiptNumber() override;
    int studyGroupIndex() const override;
    void closeDesk() override;

    virtual void clearReceipt() = 0;
    virtual void lookupReceipt() = 0;

    // The shared part of clearing: the date line blue, the entry button hidden, the first
    // page, and the receipt's number, year and study group emptied.
    void clearReceiptFields();
    // Refuses an empty or short receipt number with its message, the focus put on it.
    bool receiptNumberReady();
    // Shows the receipt's number, year and study group from a row read by it.
    void showReceipt(const Dataset &row);
    void refreshFileLine();

private:
    QVBoxLayout *layout_;
};
