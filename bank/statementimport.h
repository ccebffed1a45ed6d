#pragma once
// The bank statement imports: a window that loads Bank Mandiri's account statement (an
// Excel workbook) into a grid, lets the operator name the date, description and amount
// columns, and hands every row to a stored validation function that marks the matching
// bill paid; its list tab shows what is marked paid. The workbook is read off the window's
// thread (platform/backgroundread.h), the window naming it with how far and a cancel; the
// validation is a walk of calls over the grid (platform/batchwalk.h), with its progress on
// the status bar and a stop. The four windows of the family differ only in what
// StatementKind holds.

#include "database/statements.h"
#include "platform/workbook.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TAdmissionHeader;
class TBackgroundRead;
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
    // Starts reading the workbook into the import grid, off the window's thread: the grid
    // is emptied at once, the read line (ReadLine) names the file with how far and a cancel,
    // and the window stays usable but for opening another file and the validation. When the
    // read ends the grid shows the workbook, or stays empty when it cannot be read (the
    // message shown) or the operator cancelled (the line says so). False, and nothing
    // started, while a read runs.
    bool StartWorkbook(const QString &path);
    // The same, waiting (the window's events going on) until the read ends; true when the
    // grid shows the workbook.
    bool LoadWorkbook(const QString &path);
    bool reading() const;
    // "Buka File Transaksi".
    void OpenWorkbook();
    // "Validasi Data": every row of the grid to the validation function, one call each,
    // sent ahead of the answers; each row's values and the answer go to the top of the
    // memo. Meanwhile the status bar shows how far, "Berhenti" stops it between rows (the
    // rows before stay validated, none after is sent, and the box says how far it came:
    // the rows kept now, apart from the rows that are no payment, such as the heading, and
    // the rows an earlier validation kept),
    // and the window's buttons that would open a file or validate again are disabled; the
    // window closed meanwhile ends it there (WindowClosed, told by the program's policy).
    // Afterwards the money of this window's statements that paid no bill is shown in the
    // message window, when there is any: what is to be refunded, and apart from it what
    // the bank took for no bill at all. Nothing while a file is read or a validation runs.
    void Validate();
    bool validating() const;
    // That money, one line each: date, description, amount and the row's result
    // (v_mutasicamaru_kelebihanbayar).
    QStringList unpostedPaymentLines() const;
    // The money for no bill, one line each: date, description, amount
    // (v_mutasicamaru_tanpatagihan).
    QStringList noBillPaymentLines() const;

    // The reader StartWorkbook runs on its own thread (platform/workbook.h, under the read
    // line's watch); a test may put one in its place.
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
    QPushButton *btnBerhenti; // shown while "Validasi Data" runs
    QLineEdit *txtTanggal;
    QLineEdit *txtKeterangan;
    QLineEdit *txtSaldo;
    TStringGrid *GridImport;
    QPlainTextEdit *Memo1;
    TBackgroundRead *ReadLine;

private:
    void resetImportGrid();
    // Shows what the read of `path` gave; false when it showed nothing.
    bool showWorkbook(const QString &path, const WorkbookRange &range, std::exception_ptr fault);
    bool showRange(const WorkbookRange &range);
    void showUnpostedPayments();
    void memoTop(const QString &line);
    StatementKind kind_;
    bool loaded_ = false; // the last read's workbook is shown
};
