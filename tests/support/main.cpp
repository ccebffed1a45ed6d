// The main() of every test suite: a QApplication on the offscreen platform and the
// scripted dialogs installed, so windows under test never block.
#include "tests/support/scripteddialogs.h"

#include <QApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    setDialogs(&testDialogs());
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    setDialogs(nullptr);
    return rc;
}
