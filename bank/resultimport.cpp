#include "bank/resultimport.h"

#include "database/dialogs.h"
#include "database/datamodule.h"
#include "database/errors.h"
#include "database/guardedwrite.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/batchwalk.h"
#include "platform/linefile.h"
#include "platform/progress.h"
#include "platform/reportpanel.h"
#include "platform/resultlines.h"
#include "platform/unitMessage.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <map>
#include <vector>

TResultFileImport::TResultFileImport(QWidget *window, QVBoxLayout *layout, QWidget *covered)
    : window_(window), covered_(covered)
{
    memoProses = new QLineEdit(window);
    memoProses->setObjectName(QStringLiteral("memoProses"));
    memoProses->setReadOnly(true);
    setTextColour(memoProses, Qt::red);
    memo = new QPlainTextEdit(window);
    memo->setObjectName(QStringLiteral("memo"));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(memoProses);
    layout->addWidget(memo, 1);
    showLists(false);
}

QString TResultFileImport::fileFilter()
{
    return QStringLiteral("CSV Files|*.csv|Text Files|*.txt|All Files|*.*");
}

bool TResultFileImport::passedOver(const QString &answer)
{
    return answer.startsWith(QLatin1String("DILEWATI"));
}

bool TResultFileImport::importChosenFile(const QString &statement, qsizetype maxWidth)
{
    const QString path = dialogs().openFile(QString(), PathData, fileFilter());
    if (path.isEmpty())
        return false;
    showImportReport(importLines(path, statement, maxWidth), window_);
    return true;
}

int TResultFileImport::importFile(const QString &path, const QString &statement, qsizetype maxWidth)
{
    return importLines(path, statement, maxWidth).walked;
}

ImportReport TResultFileImport::importLines(const QString &path, const QString &statement, qsizetype maxWidth)
{
    WaitCursor wait;
    // The whole file is read (and a file that is no text, or holds a line wider than the
    // bank's layout, refused) before anything is sent.
    const ResultLines read = ResultLines::read(path, maxWidth);
    LineFile file;
    file.file = read.file;
    file.lines = read.lines;

    // The lists cover the grid only while the run lasts, however it ends; a window closed
    // under the run goes with them (and with this import).
    struct Shown {
        TResultFileImport *import;
        QPointer<QWidget> window;
        ~Shown()
        {
            if (!window)
                return;
            import->memo->clear();
            import->memoProses->clear();
            import->showLists(false);
        }
    } shown{this, window_};
    showLists(true);
    memo->setPlainText(file.lines.join(u'\n'));

    // Every line goes to the database, an empty one as empty text (never as NULL): one
    // call per line, sent ahead of the answers, so a long file costs the server's work and
    // not one round trip per line. A line the server refuses is kept with its error and
    // the lines after it go on, as when each line was sent alone. A lost session or a
    // refused commit ends the run: the report counts only what stayed and names the first
    // line not stored.
    const int count = int(file.lines.size());
    std::vector<QString> answers(static_cast<size_t>(count));
    std::map<int, DatabaseError> failed;
    LineCall call;
    call.sql = statement;
    call.params = [&](int line) -> std::optional<StatementParams> {
        const QString &text = file.lines[line];
        return StatementParams{{QStringLiteral("data"), text.isNull() ? QStringLiteral("") : text}};
    };
    // The walk's account names each line as the report will, so a close under the walk tells
    // what its end would.
    WalkAccount account;
    call.account = &account;
    const auto refuse = [&account](int line, const QString &why) {
        account.refused(line + 1, QStringLiteral("Baris %1 : %2").arg(line + 1).arg(why.simplified()));
    };
    call.answered = [&](int line, const QString &answer) {
        answers[size_t(line)] = answer;
        if (passedOver(answer))
            account.answered(QStringLiteral("dilewati"));
        else if (!answer.isEmpty())
            refuse(line, answer);
    };
    // A line that waited for a row another workstation holds is no refused line: the walk
    // stops there, as at a lost session, and the lines from it on are read again later.
    // A line whose bill was deleted at another workstation since it was looked up is
    // refused as a row changed there.
    struct HeldRow {
        int line;
        DatabaseError error;
    };
    call.refused = [&](int line, const DatabaseError &e) {
        if (heldRowWaitEnded(e.sqlState()) || e.sqlState() == u"40001")
            throw HeldRow{line, DatabaseError(lockTimeoutMessage(), e.sqlState(), e.statement(), e.origin())};
        if (e.sqlState() == u"23503")
            failed.emplace(line, DatabaseError(ChangedMeanwhile(QStringLiteral("Tagihan")).message(), e.sqlState(),
                                               e.statement(), e.origin()));
        else
            failed.emplace(line, e);
        refuse(line, failed.at(line).message());
    };
    call.showing = [&](int line) { memoProses->setText(file.lines[line]); };
    call.window = window_;
    NullProgress noStatusBar; // the red line shows the progress
    LineWalk walked;
    try {
        walked = walkLines(count, call, noStatusBar);
    } catch (const HeldRow &held) {
        walked.stoppedAt = held.line;
        walked.stop = held.error;
    }

    // The answer says what became of a stored line.
    ImportReport report;
    report.source = file.file;
    report.walked = walked.stop ? walked.stoppedAt : count;
    for (int line = 0; line < report.walked; ++line) {
        if (const auto refused = failed.find(line); refused != failed.end()) {
            report.refusals.append({line + 1, refused->second.message(), refused->second.sqlState()});
            continue;
        }
        const QString &answer = answers[size_t(line)];
        if (passedOver(answer))
            ++report.passed;
        else if (!answer.isEmpty())
            report.refusals.append({line + 1, answer, QString()});
    }
    report.kept = report.walked - int(report.refusals.size());
    report.committed = true;
    if (walked.stop) {
        report.stoppedAt = walked.stoppedAt + 1;
        report.stopReason = walked.stop->message();
    }
    lastReport = report;
    return lastReport;
}

void TResultFileImport::showLists(bool on)
{
    memo->setVisible(on);
    memoProses->setVisible(on);
    if (covered_)
        covered_->setVisible(!on);
}

namespace {

// The payments of a bank in one of the lists of payments not posted whole, one line each:
// the fields named, joined by " | ".
QStringList paymentLines(const QString &view, const QStringList &fields, const QString &bank,
                         const StatementParams &period)
{
    StatementParams p = period;
    p.append({QStringLiteral("bank"), bank});
    QString sql = QStringLiteral("select %1 from %2 where f_bank = :bank").arg(fields.join(QStringLiteral(", ")), view);
    for (const auto &param : period)
        if (param.first == QLatin1String("thakad"))
            sql += QStringLiteral(" and f_thakad = :thakad");
        else if (param.first == QLatin1String("semester"))
            sql += QStringLiteral(" and f_semester = cint2(:semester)");
    sql += QStringLiteral(" order by f_billing_no, f_id");
    return memoLines(nativeRows(sql, p), fields);
}

} // namespace

QStringList overpaymentLines(const QString &bank, const StatementParams &period)
{
    return paymentLines(QStringLiteral("v_spc_kelebihanbayar"),
                        {QStringLiteral("f_billing_no"), QStringLiteral("f_payee_id"), QStringLiteral("f_nama"),
                         QStringLiteral("f_nominal"), QStringLiteral("f_referensi"), QStringLiteral("f_tanggal")},
                        bank, period);
}

QStringList shortPaymentLines(const QString &bank, const StatementParams &period)
{
    return paymentLines(QStringLiteral("v_spc_kurangbayar"),
                        {QStringLiteral("f_billing_no"), QStringLiteral("f_payee_id"), QStringLiteral("f_nama"),
                         QStringLiteral("f_nominal"), QStringLiteral("f_sisatagihan"), QStringLiteral("f_referensi"),
                         QStringLiteral("f_tanggal")},
                        bank, period);
}

void showOverpayments(QWidget *parent, const QString &bank, const StatementParams &period)
{
    const QStringList lines = overpaymentLines(bank, period);
    const QStringList shortLines = shortPaymentLines(bank, period);
    if (lines.isEmpty() && shortLines.isEmpty())
        return;
    auto *memo = new TfrmMessage(parent);
    memo->setAttribute(Qt::WA_DeleteOnClose);
    memo->addSection(QStringLiteral("PEMBAYARAN UNTUK DIKEMBALIKAN: TIDAK DIPROSES (TAGIHAN SUDAH LUNAS), ATAU SISA "
                                    "NOMINAL SETELAH MELUNASI TAGIHAN"),
                     QStringLiteral("BILLING NO | NIM | NAMA | NOMINAL | REFERENSI | TANGGAL"), lines);
    // A short payment is no refund: a later run posts it once the bill shrinks to it.
    memo->addSection(QStringLiteral("PEMBAYARAN KURANG BAYAR (BUKAN UNTUK DIKEMBALIKAN): MENUNGGU SISA TAGIHAN "
                                    "TURUN SAMPAI NOMINAL, LALU DIPROSES"),
                     QStringLiteral("BILLING NO | NIM | NAMA | NOMINAL | SISA TAGIHAN | REFERENSI | TANGGAL"),
                     shortLines);
    memo->show();
}
