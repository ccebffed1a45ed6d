// The main() of every test suite: a QApplication on the offscreen platform (or on the test
// command's virtual X display, for the tests of the focus) and the scripted dialogs
// installed, so windows under test never block. Event delivery catches an escaping error
// with the program's own policy (runGuarded), and a write past the file-size limit is the
// program's own refusal (ignoreFileSizeSignal, as the program's main() starts), so a
// refusal behaves the same in a test as in the program. The process prints to a folder of
// its own, whatever printers the machine has: no test sends a job to a printer or waits on
// the print dialog (tests/support/printfolder.h).
#include "database/wholefile.h"
#include "platform/report/frreport.h"
#include "tests/support/scripteddialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        return runGuarded([&] { return QApplication::notify(receiver, event); });
    }
};
} // namespace

int main(int argc, char **argv)
{
    ignoreFileSizeSignal();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    // The tests run on X use the virtual display that scripts/test started, never the
    // developer's own.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsSet("TARVELO_TEST_DISPLAY"))
        qputenv("DISPLAY", qgetenv("TARVELO_TEST_DISPLAY"));
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    setDialogs(&testDialogs());
    const QTemporaryDir prints(QDir::tempPath() + QStringLiteral("/tarvelo-prints-XXXXXX"));
    if (!prints.isValid()) {
        std::fprintf(stderr, "no folder for the test's prints: %s\n", qPrintable(prints.errorString()));
        return 1;
    }
    TfrReport::setPrintToFolder(prints.path());
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    TfrReport::setPrintToFolder(QString());
    setDialogs(nullptr);
    return rc;
}
