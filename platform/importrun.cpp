/*
 * Runs an import line by line, or row by row over a grid, recording each line's refusal instead of
 * ending the run, and builds the report shown to the operator. In OneTransaction mode, Session
 * opens a transaction and a savepoint before the first line; it releases and renews the savepoint
 * after each accepted line and rolls back to it after a refusal. That transaction is committed
 * only when no line was refused. In any other mode, each line's work stands alone. runRows turns a
 * closed window into a WindowClosed that tells what was kept.
 */
#include "platform/importrun.h"

#include "database/datamodule.h"
#include "database/transaction.h"
#include "platform/batchwalk.h"
#include "platform/progress.h"
#include "platform/stringgrid.h"
#include "platform/unitMessage.h"
#include "platform/waitcursor.h"

#include <QPlainTextEdit>

#include <memory>
#include <optional>

namespace {

// One run's bookkeeping: the transaction and savepoint of OneTransaction mode, the
// refusals, the counts.
class Session {
public:
    Session(ImportRun::Mode mode, const QString &source)
    {
        report_.source = source;
        if (mode == ImportRun::OneTransaction) {
            tx_.emplace();
            // This query runs only the savepoint statements, on DM's connection.
            savepoint_ = std::make_unique<TZQuery>(DM->ZDBConn, QStringLiteral("ImportRun"));
            // The first savepoint is set before any line, so even the first line can be undone
            // alone.
            exec("savepoint import_line");
        }
    }

    void line(int number, const std::function<void()> &step)
    {
        ++report_.walked;
        // Only DatabaseError and TarveloError are recorded; any other exception leaves the line
        // and the run.
        try {
            step();
            // One round trip: the line's work joins the transaction and the next line
            // gets a savepoint of its own.
            if (tx_)
                exec("release savepoint import_line; savepoint import_line");
            return;
        } catch (const DatabaseError &e) {
            report_.refusals.append({number, e.message(), e.sqlState()});
        } catch (const TarveloError &e) {
            report_.refusals.append({number, e.message(), QString()});
        }
        // Rolling back to the savepoint undoes only this line's work; the savepoint stays set for
        // the next line.
        if (tx_)
            exec("rollback to savepoint import_line");
    }

    // Line by line, the lines whose work stays so far.
    int kept() const { return report_.walked - int(report_.refusals.size()); }

    ImportReport finish()
    {
        if (tx_) {
            // A single refusal leaves the whole run uncommitted; resetting the optional destroys
            // the transaction without committing it.
            if (report_.refusals.isEmpty()) {
                tx_->commit();
                report_.committed = true;
                report_.kept = report_.walked;
            }
            tx_.reset();
        } else {
            report_.committed = true;
            // Here kept is lines walked minus lines refused: 10 walked with 2 refused keeps 8.
            report_.kept = report_.walked - int(report_.refusals.size());
        }
        return report_;
    }

private:
    void exec(const char *sql)
    {
        savepoint_->setSQL(QString::fromLatin1(sql));
        savepoint_->ExecSQL();
    }

    ImportReport report_;
    std::optional<NativeTransaction> tx_;
    std::unique_ptr<TZQuery> savepoint_;
};

} // namespace

QStringList ImportReport::messageLines() const
{
    QStringList out;
    for (const ImportRefusal &r : refusals)
        out.append(QStringLiteral("Baris %1 : %2").arg(r.line).arg(r.reason.simplified()));
    // A blank line separates the refusals from the summary.
    if (!refusals.isEmpty())
        out.append(QString());
    // Lines counted as passed are taken out of the kept count and reported apart: kept 8 with
    // passed 3 reports 5 kept and 3 passed.
    if (passed > 0)
        out.append(QStringLiteral("%1 : %2 baris dibaca, %3, %4 dilewati, %5 ditolak")
                       .arg(source).arg(walked).arg(keptWords(kept - passed)).arg(passed).arg(refusals.size()));
    else
        out.append(QStringLiteral("%1 : %2 baris dibaca, %3, %4 ditolak")
                       .arg(source).arg(walked).arg(keptWords(kept)).arg(refusals.size()));
    if (!committed)
        out.append(QStringLiteral("Tidak ada data yang disimpan."));
    if (stoppedAt > 0) {
        out.append(QStringLiteral("Impor %1 : %2").arg(stoppedWords(stoppedAt), stopReason.simplified()));
        out.append(nothingFromWords(stoppedAt));
    }
    return out;
}

ImportReport ImportRun::run(const LineFile &file, const LineStep &step) const
{
    return run(file, step, progressSink());
}

ImportReport ImportRun::run(const LineFile &file, const LineStep &step, ProgressSink &progress) const
{
    // The progress maximum comes from progressMax when that is 0 or more, otherwise from the
    // number of lines.
    WalkProgress guard(progress, progressMax >= 0 ? progressMax : int(file.lines.size()));
    Session session(mode, file.file);
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        progress.step(waitText);
        const QString &text = file.lines[i];
        // A skipped line still took its progress step but is not counted as walked; numbers stay
        // file positions, so the third line is 3 even after a skipped second.
        if (skipEmptyLines && text.trimmed().isEmpty())
            continue;
        const int number = int(i) + 1;
        session.line(number, [&] { step(number, text); });
        showPending();
    }
    return session.finish();
}

ImportReport ImportRun::runRows(TStringGrid &grid, const std::function<void(int row)> &step) const
{
    Session session(mode, grid.objectName());
    BatchWalk walk;
    walk.waitText = waitText;
    walk.requireId = false;
    const QString caption = windowCaption(grid);
    // Data rows only; an empty list has none.
    const int rows = grid.IsEmptyList() ? 0 : grid.RowCount() - 1;
    int last = 0;
    try {
        walkRows(grid, walk, [&](int row) {
            // Remembered so a closed window can be reported from the row it was on.
            last = row;
            session.line(row, [&] { step(row); });
        });
    } catch (const WindowClosed &) {
        // Told as the run keeps it: its one transaction goes with the window, and nothing of
        // it stays; line by line, the lines walked and not refused stay.
        if (mode == OneTransaction)
            throw WindowClosed(closedWords(caption, 0, 1));
        // The next row is named only while rows remain: with 10 rows, last 4 gives 5, and last 10
        // gives 0.
        throw WindowClosed(closedWords(caption, session.kept(), last < rows ? last + 1 : 0));
    }
    return session.finish();
}

TfrmMessage *showImportReport(const ImportReport &report, QWidget *parent)
{
    auto *memo = new TfrmMessage(parent);
    // The window deletes itself when closed, so the returned pointer must not be used after that.
    memo->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString &line : report.messageLines())
        memo->addLine(line);
    memo->show();
    return memo;
}
