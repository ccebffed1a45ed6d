/*
 * Routes every box through the installed Dialogs, or through a fallback that prints to standard
 * error and answers no, and runs event delivery under one error policy. runGuarded counts nested
 * calls per thread and catches whatever escapes into the matching box. When the outermost call
 * returns, it runs the work that afterHandlers queued, each piece guarded in turn.
 */
#include "database/dialogs.h"

#include "database/errors.h"
#include "database/messages.h"

#include <QFileInfo>
#include <QTextStream>

#include <utility>
#include <vector>

namespace {

// Used where no window system is installed (command-line tools, early start-up).
class StderrDialogs : public Dialogs {
public:
    void message(const QString &text, const QString &caption, MessageIcon) override { print(caption, text); }
    bool confirm(const QString &text, const QString &caption) override { print(caption, text); return false; }
    bool question(const QString &text, const QString &caption) override { print(caption, text); return false; }
    std::optional<QString> input(const QString &caption, const QString &prompt, const QString &, bool) override
    {
        print(caption, prompt);
        return std::nullopt;
    }
    QString openFile(const QString &, const QString &, const QString &) override { return QString(); }
    QString saveFile(const QString &, const QString &, const QString &) override { return QString(); }
    void errorBox(const QString &text) override { print(QStringLiteral("Error"), text); }

private:
    static void print(const QString &caption, const QString &text)
    {
        QTextStream(stderr) << caption << ": " << text << Qt::endl;
    }
};

// Not owned; null selects the standard-error fallback.
Dialogs *installed = nullptr;

// The runGuarded calls under way on this thread, and what waits for their end. Events of
// objects that live on another thread are delivered there, through runGuarded too.
thread_local int guardDepth = 0;
thread_local std::vector<std::function<void()>> afterGuarded;

bool deliverGuarded(const std::function<bool()> &deliver)
{
    try {
        return deliver();
    } catch (const TarveloError &e) {
        showErrorBox(e);
    } catch (const WindowClosed &e) {
        ShowMsg(e.message(), 1);
    } catch (const std::exception &e) {
        dialogs().errorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        dialogs().errorBox(QStringLiteral("Unknown error"));
    }
    return false;
}

} // namespace

Dialogs &dialogs()
{
    static StderrDialogs fallback;
    return installed ? *installed : fallback;
}

void setDialogs(Dialogs *d)
{
    installed = d;
}

QString saveFileWithExtension(const QString &caption, const QString &dir, const QString &filter,
                              const QString &extension)
{
    QString path = dialogs().saveFile(caption, dir, filter);
    // A name made only of blanks counts as cancelled.
    if (path.trimmed().isEmpty())
        return QString();
    // Only a name without a suffix gets one: "report" becomes "report.csv" for extension "csv",
    // while "a.txt" stays as it is.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + extension;
    return path;
}

void showErrorBox(const TarveloError &e)
{
    const auto *database = dynamic_cast<const DatabaseError *>(&e);
    if (database && database->isRefusal())
        ShowMsg(e.message(), 0);
    else
        dialogs().errorBox(e.message());
}

bool runGuarded(const std::function<bool()> &deliver)
{
    ++guardDepth;
    const bool delivered = deliverGuarded(deliver);
    // The queue is swapped out before it runs. Each callback runs at depth one, so work it queues
    // lands in a fresh queue, which is drained when that inner call returns to depth zero.
    if (--guardDepth == 0)
        for (const std::function<void()> &then : std::exchange(afterGuarded, {}))
            runGuarded([&then] {
                then();
                return true;
            });
    return delivered;
}

void afterHandlers(std::function<void()> then)
{
    // Even when run at once, the callback is guarded so its errors reach the boxes.
    if (guardDepth == 0) {
        runGuarded([&then] {
            then();
            return true;
        });
        return;
    }
    afterGuarded.push_back(std::move(then));
}
