// The program's end while a read runs on its own thread: the read is cancelled and its thread
// waited for (its reader stopping at its next look), so no reader runs on while the program's
// statics go. Each end is played by this suite run again as a child process, which starts a
// read whose reader takes a while between two looks at its watch, and then ends.

#include "platform/backgroundread.h"
#include "platform/readwatch.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

namespace {

// How long the test waits for a child: a missing guard fails in seconds instead of hanging.
constexpr int kBoundMs = 20000;
// How long the reader takes between two looks at its watch once cancelled: longer than the
// program's end takes without waiting for it.
constexpr int kStepMs = 300;

void say(const char *line)
{
    std::fputs(line, stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

std::atomic<bool> started{false};

// Starts the read in a window of its own and waits until its reader runs.
QWidget *startRead()
{
    auto *window = new QWidget;
    auto *line = new TBackgroundRead(window);
    line->start(
        QStringLiteral("mutasi.xlsx"),
        [] {
            ReadWatch *watch = currentReadWatch();
            struct End {
                ~End() { say("read ended"); }
            } end;
            started = true;
            say("read started");
            const auto bound = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBoundMs);
            while (!watch->cancelled() && std::chrono::steady_clock::now() < bound)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The step the reader is in goes on a while before its next look.
            const auto step = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepMs);
            while (std::chrono::steady_clock::now() < step)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            try {
                watch->look(0);
            } catch (const ReadCancelled &) {
                say("read cancelled");
                throw;
            }
        },
        [](std::exception_ptr) {});
    if (!QTest::qWaitFor([] { return started.load(); }, kBoundMs))
        say("read not started");
    return window;
}

struct Child {
    int exitCode = -1;
    bool normalExit = false;
    QString err;
};

Child runChild(const char *test)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=BackgroundReadEnd.%1").arg(QLatin1String(test))});
    child.start();
    Child out;
    if (!child.waitForFinished(kBoundMs)) {
        child.kill();
        child.waitForFinished();
        out.err = QStringLiteral("timed out");
        return out;
    }
    out.exitCode = child.exitCode();
    out.normalExit = child.exitStatus() == QProcess::NormalExit;
    out.err = QString::fromLocal8Bit(child.readAllStandardError());
    return out;
}

} // namespace

// The program's own end: its windows go (the read's line cancelling it and going at once),
// then its application object, as main() returns.
TEST(BackgroundReadEnd, DISABLED_TheProgramEndsAsMainReturns)
{
    delete startRead();
}

// An exit from the middle of the program, its windows and application object still there.
TEST(BackgroundReadEnd, DISABLED_TheProgramExits)
{
    startRead();
    std::exit(0);
}

TEST(BackgroundRead, TheProgramsEndCancelsAReadStillRunningAndWaitsForItsThread)
{
    for (const char *end : {"DISABLED_TheProgramEndsAsMainReturns", "DISABLED_TheProgramExits"}) {
        SCOPED_TRACE(end);
        const Child child = runChild(end);
        EXPECT_TRUE(child.normalExit) << child.err.toStdString();
        EXPECT_EQ(child.exitCode, 0) << child.err.toStdString();
        EXPECT_TRUE(child.err.contains(QStringLiteral("read started"))) << child.err.toStdString();
        // The reader saw the cancel at its next look, and its thread ended, before the program.
        EXPECT_TRUE(child.err.contains(QStringLiteral("read cancelled\nread ended"))) << child.err.toStdString();
    }
}
