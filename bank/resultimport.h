#pragma once
// The import of a bank's result file, shared by the result windows: the operator picks
// the file, its lines are listed over the window's grid, and every line, first to last,
// is shown in a red progress line and sent whole as :data to the window's stored function
// (the header line and empty lines too; the database alone knows the bank's layout).
// Events are processed between lines, so the screen follows the run; the window closed
// meanwhile ends the run there (WindowClosed, platform/batchwalk.h).
//
// The function answers each line with a text: empty when the line was recorded, a text
// starting "DILEWATI" when it was passed over (a header, an empty line, a payment
// recorded before), any other text the reason the line is refused. A refused line stands
// alone: the run goes on with the next one (a line whose bill another workstation deleted
// meanwhile is refused as a row changed there). A session the server ends, a commit it
// refuses, or a line that waited for a row another workstation holds ends the run: the
// lines from the one it hit on are not stored and none after them is sent. Afterwards the run's report (lines taken, passed over and refused,
// each refused line with its reason, and where a stop came the first line not stored) is
// shown in the message window. A refused file (unreadable, not text, a line wider than the
// bank's layout can be: maxWidth, platform/resultlines.h) stops before anything is sent.
// However the run ends, the lists are emptied and hidden again.

#include "database/statements.h"
#include "platform/importrun.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class QWidget;

class TResultFileImport {
public:
    // The lists go into the layout, hidden; `covered` is hidden while they are shown.
    TResultFileImport(QWidget *window, QVBoxLayout *layout, QWidget *covered);

    // The open dialog's filters.
    static QString fileFilter();
    // Asks for a file (the dialog opens in the data folder), imports it with `statement`
    // (one ":data" parameter) and shows the report; false when the operator chose none.
    bool importChosenFile(const QString &statement, qsizetype maxWidth);
    // Imports the file and returns the run's report (no window shown).
    ImportReport importLines(const QString &path, const QString &statement, qsizetype maxWidth);
    // Returns the lines sent.
    int importFile(const QString &path, const QString &statement, qsizetype maxWidth);

    // The answer prefix of a line passed over.
    static bool passedOver(const QString &answer);

    QPlainTextEdit *memo;
    QLineEdit *memoProses;

    // The report of the last run (shown by importChosenFile).
    ImportReport lastReport;

private:
    void showLists(bool on);
    QWidget *window_;
    QWidget *covered_;
};

// The payments of one bank ("BNI" or "MANDIRI"), or what of them, that no bill line took
// and none will (v_spc_kelebihanbayar): money to refund, one line each (billing number,
// student number, name, amount to refund, the bank's reference, date). Apart from them,
// the payments short of their bill (v_spc_kurangbayar), which a later run posts once the
// bill shrinks to them: one line each with the bill's open amount after the payment's.
// `period` may narrow them by :thakad and :semester. Both lists are shown after a
// registration run in the message window when there are any.
QStringList overpaymentLines(const QString &bank, const StatementParams &period = {});
QStringList shortPaymentLines(const QString &bank, const StatementParams &period = {});
void showOverpayments(QWidget *parent, const QString &bank, const StatementParams &period = {});
