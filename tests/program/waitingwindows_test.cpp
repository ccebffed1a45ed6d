// The walk's closer: a dialog run in a loop of its own and a pop-up menu end as soon as
// they show, the dialog named; a modal window the walk runs itself stays open.
#include "tests/program/waitingwindows.h"
#include "tests/support/printto.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Runs `run`, which waits in a loop of its own for `window`; should the window still wait
// after a bound, it is closed so that the case fails instead of hanging.
template <class Run>
auto bounded(QWidget *window, bool *outlived, Run run)
{
    *outlived = false;
    QPointer<QWidget> guard(window);
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [guard, outlived] {
        *outlived = true;
        if (guard)
            guard->close();
    });
    bound.start(10000);
    return run();
}

struct WaitingCase {
    const char *what;
    std::function<std::unique_ptr<QWidget>()> make;
    const char *named; // the class the closer names; empty: closed in silence
};

TEST(WaitingWindows, ADialogRunInALoopOfItsOwnIsClosedAndNamed)
{
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const WaitingCase cases[] = {
        {"the print dialog", [&pdf] { return std::make_unique<QPrintDialog>(&pdf); }, "QPrintDialog"},
        {"a plain dialog", [] { return std::make_unique<QDialog>(); }, "QDialog"},
    };
    for (const WaitingCase &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList closed;
        WaitingWindowCloser closer([&closed](const QString &dialog) { closed << dialog; });
        std::unique_ptr<QWidget> window = c.make();
        auto *dialog = qobject_cast<QDialog *>(window.get());
        bool outlived = false;
        EXPECT_EQ(bounded(dialog, &outlived, [dialog] { return dialog->exec(); }), int(QDialog::Rejected));
        EXPECT_FALSE(outlived) << "the dialog waited for an answer";
        EXPECT_EQ(closed, QStringList{QString::fromLatin1(c.named)});
    }
}

TEST(WaitingWindows, APopUpMenuIsClosedInSilence)
{
    QStringList closed;
    WaitingWindowCloser closer([&closed](const QString &dialog) { closed << dialog; });
    QMenu menu;
    menu.addAction(QStringLiteral("Edit page"));
    bool outlived = false;
    EXPECT_EQ(bounded(&menu, &outlived, [&menu] { return menu.exec(QPoint(10, 10)); }), nullptr);
    EXPECT_FALSE(outlived) << "the menu waited for a choice";
    EXPECT_TRUE(closed.isEmpty());
}

TEST(WaitingWindows, AModalWindowTheWalkRunsStaysOpen)
{
    QStringList closed;
    WaitingWindowCloser closer([&closed](const QString &dialog) { closed << dialog; });
    QDialog walked;
    walked.setModal(true);
    closer.runByTheWalk(&walked);
    walked.show();
    QApplication::processEvents();
    EXPECT_TRUE(walked.isVisible());
    EXPECT_TRUE(closed.isEmpty());
    walked.close();
}

} // namespace
