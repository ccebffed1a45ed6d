#pragma once
// The form-buyer accounts of the web-registered admission tracks: per group of tracks a
// generator window lists the accounts of an intake year, has the database make new ones
// and opens an "Export Billing" child that writes the accounts as a bill upload file
// whose billing key is the account's user name. The three generators differ only in
// the table below; the account's password is never read.

#include "bank/billfile.h"
#include "bank/billwindow.h"
#include "database/dataset.h"
#include "database/statements.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QPushButton;
class TAdmissionHeader;
class TColumnComboBox;
class TStringGrid;

struct FormAccountTrack {
    const char *instance;              // window name of the generator
    QString caption;
    QString tracksSql;                 // the tracks offered (code, name)
    QString listSql;                   // the generator's list
    QString idField;
    QStringList headers;
    QList<std::pair<QString, int>> columns; // field -> grid column
    bool byYearOnly;                   // the list ignores the track
    QString generateSql;
    // Export child
    const char *childInstance;
    QString childCaption;
    bool childMaximised;
    QString childSql;
    QString filePrefix;                // + year + "_" + track name + "_" + time stamp + ".csv"
    // Fields 5 and 6 of an account's bill.
    std::function<QString(const Dataset &row)> text1;
    std::function<QString(const Dataset &row)> text2;
};

class TFormAccountGenerator : public QWidget {
    Q_OBJECT
public:
    TFormAccountGenerator(const FormAccountTrack &track, QWidget *parent);

    const FormAccountTrack &track() const { return track_; }
    QString year() const;
    QString trackCode() const;
    QString trackName() const;
    PaymentWindowBox paymentWindow;

    void Browse();
    void CreateBilling();
    // "&Export Tagihan": a new child, modal.
    void OpenExport();

    TAdmissionHeader *Header;
    QComboBox *cmbAngkatan;
    TColumnComboBox *cmbJalurmasuk;
    QPushButton *btnBrowse;
    QPushButton *btnTutup;
    QPushButton *btnCreate;
    QPushButton *btnExport;
    TStringGrid *Grid;

protected:
    virtual QDialog *makeChild() = 0;
    // The list refresh after a generation (the VOVU window lists twice).
    virtual void afterGeneration() { Browse(); }

private:
    StatementParams listParams() const;
    const FormAccountTrack &track_;
};

// The "Export Billing" child: the bill file grid of the generator's accounts; every data
// cell can be edited and is written as it stands.
class TFormAccountExport : public TBillFileDialog {
    Q_OBJECT
public:
    explicit TFormAccountExport(TFormAccountGenerator *opener);

protected:
    QString fileName() const override;

private:
    void FillBillFileGrid();
    TFormAccountGenerator *opener_;
};

// The tables of the three generators.
const FormAccountTrack &kerjasamaAccounts();
const FormAccountTrack &vovuAccounts();
const FormAccountTrack &jspAccounts();
