// The program's own start, seen from outside: the program itself, as it is built, run in a
// process of its own.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// A write past the file-size limit must fail and be refused, not end the program in the
// middle of a file: its main() ignores SIGXFSZ first. Every suite's main() ignores it too,
// so no test inside a suite sees whether the program does. Here the program is started with
// the signal as a process starts with it (a process inherits an ignored signal across exec),
// and the kernel's record of that process (the signals it ignores, in /proc) shows the
// program's main() ignoring it, which it does before anything else. The program is ended
// as soon as it is seen, or when it has run for ten seconds without.
TEST(ProgramStart, TheProgramIgnoresTheFileSizeSignalFromItsStart)
{
    int started[2];
    ASSERT_EQ(pipe2(started, O_CLOEXEC), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(started[0]);
        std::signal(SIGXFSZ, SIG_DFL); // as a process starts
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execl(TARVELO_PROGRAM, TARVELO_PROGRAM, static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(started[1]);
    // The pipe closes at the exec: from then on the process is the program's.
    char byte;
    while (::read(started[0], &byte, 1) > 0) {
    }
    ::close(started[0]);

    const quint64 signal = quint64(1) << (SIGXFSZ - 1);
    bool ignored = false, ended = false;
    QElapsedTimer clock;
    clock.start();
    while (!ignored && !ended && clock.elapsed() < 10000) {
        QFile status(QStringLiteral("/proc/%1/status").arg(child));
        if (!status.open(QIODevice::ReadOnly))
            break;
        // An ended process keeps its record until it is waited for.
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("SigIgn:"))
                ignored = (line.mid(7).trimmed().toULongLong(nullptr, 16) & signal) != 0;
            else if (line.startsWith("State:"))
                ended = line.contains("zombie");
        }
        if (!ignored && !ended)
            ::usleep(1000);
    }
    ::kill(child, SIGKILL);
    int how = 0;
    ASSERT_EQ(::waitpid(child, &how, 0), child);
    EXPECT_TRUE(ignored) << (ended ? "the program ended without ignoring SIGXFSZ"
                                   : "the program ran ten seconds without ignoring SIGXFSZ");
}
