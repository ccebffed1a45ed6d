#pragma once
// The bank statement imports: a window that loads Bank Mandiri's account statement (an
// Excel workbook) into a grid, lets the operator name the date, description and amount
// columns, and hands every row to a stored validation function that marks the matching
// bill paid; its list tab shows what is marked paid. The four windows of the family
// differ only in what StatementKind holds.

#include "database/statements.h"
#include "platform/workbook.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TAdmissionHeader;
class TStringGrid;

struct StatementKind {
    const char *instance;         // the window's name
    QString caption;
    QString listCaption;          // the list tab
    QStringList filterChoices;
    QString validation;           // the stored function
    QString dateColumn, descriptionColumn, amountColumn; // the default column numbers
    QString snapshot;             // in PathCds
    QString queryByDate;          // the first filter choice, :tanggal ("DD/MM/YYYY")
    QString queryAll;
    bool bindCohort = false;      // the queries also take :angkatan
    QString track;                // when set, the queries also take it as :jalurmasuk
    bool dateAsDate = false;      // :tanggal is a date column, bound as a date
    QString idField;
    QStringList headers;          // after "NO" and "ID"
    QStringList fields;           // one per header
    QList<int> amountColumns;     // grid columns shown through FormatAmount
};

// The form fees of a web track ('B' JSP, 'D' DE DIDEV): its applicants of the cohort
// whose form is paid.
StatementKind webTrackFormKind(const char *instance, const QString &caption, const QString &validation,
                               const QString &snapshot, const QString &track);

class TBankStatementImport : public QWidget {
    Q_OBJECT
public:
    TBankStatementImport(QWidget *parent, StatementKind kind);

    // "&Browse" of the list tab.
    void Browse();
    // Loads the workbook into the import grid; false (the message shown, the grid empty)
    // when it cannot be read.
    bool LoadWorkbook(const QString &path);
    // "Buka File Transaksi".
    void OpenWorkbook();
    // "Validasi Data"; afterwards the money of this window's statements that paid no bill
    // is shown in the message window, when there is any: what is to be refunded, and apart
    // from it what the bank took for no bill at all.
    void Validate();
    // That money, one line each: date, description, amount and the row's result
    // (v_mutasicamaru_kelebihanbayar).
    QStringList unpostedPaymentLines() const;
    // The money for no bill, one line each: date, description, amount
    // (v_mutasicamaru_tanpatagihan).
    QStringList noBillPaymentLines() const;

    // The reader LoadWorkbook uses (platform/workbook.h); a test may put one in its place.
    std::function<WorkbookRange(const QString &)> readWorkbookFile = readWorkbook;

    TAdmissionHeader *Header;
    QTabWidget *PageControl1;
    QComboBox *cmbFilter;
    QDateEdit *edtTanggal;
    QPushButton *btnBrowse;
    QPushButton *btnCari;
    QPushButton *btnTutup;
    QPushButton *btnCetak;
    TStringGrid *Grid;
    QPushButton *btnBuka;
    QPushButton *btnValidasi;
    QPushButton *btnRefresh;
    QLineEdit *txtTanggal;
    QLineEdit *txtKeterangan;
    QLineEdit *txtSaldo;
    TStringGrid *GridImport;
    QPlainTextEdit *Memo1;

private:
    void resetImportGrid();
    void showUnpostedPayments();
    void memoTop(const QString &line);
    StatementKind kind_;
};
