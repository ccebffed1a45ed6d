// The main() of every test suite: a QApplication on the offscreen platform and the
// scripted dialogs installed, so windows under test never block. Event delivery catches
// an escaping error with the program's own policy (runGuarded), and a write past the
// file-size limit is the program's own refusal (ignoreFileSizeSignal, as the program's
// main() starts), so a refusal behaves the same in a test as in the program.
#include "database/wholefile.h"
#include "tests/support/scripteddialogs.h"

#include <QApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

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
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    setDialogs(&testDialogs());
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    setDialogs(nullptr);
    return rc;
}
