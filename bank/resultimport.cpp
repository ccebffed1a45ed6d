#include "bank/resultimport.h"

#include "database/callrun.h"
#include "database/dialogs.h"
#include "database/errors.h"
#include "database/loginstate.h"
#include "database/statements.h"
#include "platform/linefile.h"
#include "platform/reportpanel.h"
#include "platform/resultlines.h"
#include "platform/unitMessage.h"
#include "platform/waitcursor.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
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

    // The lists cover the grid only while the run lasts, however it ends.
    struct Shown {
        TResultFileImport *import;
        ~Shown()
        {
            import->memo->clear();
            import->memoProses->clear();
            import->showLists(false);
        }
    } shown{this};
    showLists(true);
    memo->setPlainText(file.lines.join(u'\n'));

    // Every line goes to the database, an empty one as empty text (never as NULL): one
    // call per line, sent ahead of the answers, so a long file costs the server's work and
    // not one round trip per line. A line the server refuses is kept with its error and
    // the lines after it go on in a run of their own, as when each line was sent alone.
    const int count = int(file.lines.size());
    std::vector<QString> answers(static_cast<size_t>(count));
    std::map<int, DatabaseError> failed;
    QElapsedTimer shownSince;
    shownSince.start();
    for (int next = 0; next < count;) {
        const int first = next;
        NativeCallRun calls(statement, [&](int call, const QString &answer) { answers[size_t(first + call)] = answer; });
        try {
            for (; next < count; ++next) {
                const QString &line = file.lines[next];
                calls.send({{QStringLiteral("data"), line.isNull() ? QStringLiteral("") : line}});
                if (shownSince.elapsed() >= 100) {
                    // The connection takes no other statement while calls are out.
                    calls.finish();
                    memoProses->setText(line);
                    QApplication::processEvents();
                    shownSince.restart();
                }
            }
            calls.finish();
        } catch (const DatabaseError &e) {
            if (calls.refusedCall() < 0)
                throw;
            next = first + calls.refusedCall();
            failed.emplace(next, e);
            ++next;
        }
    }

    ImportRun run;
    run.mode = ImportRun::PerLine;
    run.skipEmptyLines = false; // every line went to the database
    int passed = 0;
    lastReport = run.run(file, [&](int line, const QString &) {
        // The answer says what became of the line.
        if (const auto refused = failed.find(line - 1); refused != failed.end())
            throw refused->second;
        const QString &answer = answers[size_t(line - 1)];
        if (passedOver(answer))
            ++passed;
        else if (!answer.isEmpty())
            throw TarveloError(answer);
    });
    lastReport.passed = passed;
    return lastReport;
}

void TResultFileImport::showLists(bool on)
{
    memo->setVisible(on);
    memoProses->setVisible(on);
    if (covered_)
        covered_->setVisible(!on);
}

QStringList overpaymentLines(const QString &bank, const StatementParams &period)
{
    StatementParams p = period;
    p.append({QStringLiteral("bank"), bank});
    QString sql = QStringLiteral("select f_billing_no, f_payee_id, f_nama, f_nominal, f_referensi, f_tanggal "
                                 "from v_spc_kelebihanbayar where f_bank = :bank");
    for (const auto &param : period)
        if (param.first == QLatin1String("thakad"))
            sql += QStringLiteral(" and f_thakad = :thakad");
        else if (param.first == QLatin1String("semester"))
            sql += QStringLiteral(" and f_semester = cint2(:semester)");
    sql += QStringLiteral(" order by f_billing_no, f_id");
    QStringList out;
    for (Dataset r = nativeRows(sql, p); !r.Eof(); r.Next()) {
        QStringList fields;
        for (const char *name : {"f_billing_no", "f_payee_id", "f_nama", "f_nominal", "f_referensi", "f_tanggal"})
            fields.append(r.FieldByName(QLatin1String(name)).asString());
        out.append(fields.join(QStringLiteral(" | ")));
    }
    return out;
}

void showOverpayments(QWidget *parent, const QString &bank, const StatementParams &period)
{
    const QStringList lines = overpaymentLines(bank, period);
    if (lines.isEmpty())
        return;
    auto *memo = new TfrmMessage(parent);
    memo->setAttribute(Qt::WA_DeleteOnClose);
    memo->addLine(QStringLiteral("PEMBAYARAN LEBIH: TAGIHAN SUDAH LUNAS, TIDAK DIPROSES, UNTUK DIKEMBALIKAN"));
    memo->addLine(QStringLiteral("BILLING NO | NIM | NAMA | NOMINAL | REFERENSI | TANGGAL"));
    for (const QString &line : lines)
        memo->addLine(line);
    memo->show();
}
