#include "tests/support/gui.h"

#include "platform/waitcursor.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace {

Qt::CursorShape shownShape()
{
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
}

// However the guarded work ends, exactly the guard's own hourglass is taken off the stack:
// a cursor set by an outer caller (here the busy cursor) is what shows afterwards.
struct EndCase {
    const char *name;
    std::function<void(WaitCursor &)> work;
};

const EndCase kEnds[] = {
    {"the scope ends", [](WaitCursor &) {}},
    {"the work throws", [](WaitCursor &) { throw std::runtime_error("refused"); }},
    {"released before a box", [](WaitCursor &w) { w.release(); }},
    {"released twice",
     [](WaitCursor &w) {
         w.release();
         w.release();
     }},
    {"released, then throws",
     [](WaitCursor &w) {
         w.release();
         throw std::runtime_error("refused");
     }},
};

TEST(WaitCursorTest, RestoresOnlyItsOwnCursorHoweverTheWorkEnds)
{
    for (const EndCase &c : kEnds) {
        SCOPED_TRACE(c.name);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        try {
            WaitCursor wait;
            EXPECT_EQ(shownShape(), Qt::WaitCursor);
            c.work(wait);
        } catch (const std::runtime_error &) {
        }
        EXPECT_EQ(shownShape(), Qt::BusyCursor);
        QApplication::restoreOverrideCursor();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST(WaitCursorTest, ReleaseShowsTheCursorUnderneathAtOnce)
{
    WaitCursor wait;
    EXPECT_EQ(shownShape(), Qt::WaitCursor);
    wait.release();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A working window as the program's are: freed when it is closed, with a "Tutup" that
// closes it; it counts its paints.
class PaintedWindow : public QWidget {
public:
    PaintedWindow()
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Daftar Uji"));
        auto *layout = new QVBoxLayout(this);
        tutup = new QPushButton(QStringLiteral("&Tutup"), this);
        layout->addWidget(tutup);
        connect(tutup, &QPushButton::clicked, this, &QWidget::close);
        resize(300, 200);
    }
    QPushButton *tutup;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// A mouse click as the window system hands it to the program: queued, and delivered when the
// program next handles events.
void queueClick(QWidget *window, const QPoint &inWindow)
{
    QWindow *handle = window->window()->windowHandle();
    const QPointF local = window->mapTo(window->window(), inWindow);
    const QPointF global = window->mapToGlobal(inWindow);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

// Where the close button of an MDI frame's title bar is, laid out as the frame lays it out.
QPoint titleBarClose(QMdiSubWindow *frame)
{
    QStyleOptionTitleBar option;
    option.initFrom(frame);
    option.state |= QStyle::State_Active;
    option.titleBarState = int(frame->windowState()) | QStyle::State_Active;
    option.titleBarFlags = frame->windowFlags();
    option.subControls = QStyle::SC_All;
    option.text = frame->windowTitle();
    const int border = 4;
    const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, frame) - border;
    option.rect = QRect(border, border, frame->width() - 2 * border, height);
    return frame->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, frame).center();
}

// The screen is brought up to date before a slow step of a handler, the window's pending
// paint shown, without handling the operator's input: his close of the window, queued
// meanwhile, waits for the handler's end, so the window the handler runs in is there until it
// returns, and goes after. Each close is as the operator makes it: a click on the window's
// "Tutup", on its MDI frame's close button, the window manager's close, or the window's own
// code closing it before the slow step, its delete queued.
TEST(ShowPendingTest, ShowsThePendingPaintButLeavesTheOperatorsCloseForTheHandlersEnd)
{
    struct Case {
        const char *name;
        bool inMdiFrame;
        std::function<void(PaintedWindow &, QMdiSubWindow *frame)> close;
    };
    const Case cases[] = {
        {"a click on its Tutup", false,
         [](PaintedWindow &w, QMdiSubWindow *) { queueClick(w.tutup, w.tutup->rect().center()); }},
        {"a click on its MDI frame's close button", true,
         [](PaintedWindow &, QMdiSubWindow *frame) { queueClick(frame, titleBarClose(frame)); }},
        {"the window manager's close", false,
         [](PaintedWindow &w, QMdiSubWindow *) {
             QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::AsynchronousDelivery>(
                 w.windowHandle());
         }},
        {"its delete queued", false, [](PaintedWindow &w, QMdiSubWindow *) { w.deleteLater(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *w = new PaintedWindow;
        std::unique_ptr<QMdiArea> area;
        QPointer<QMdiSubWindow> frame;
        if (c.inMdiFrame) {
            area = std::make_unique<QMdiArea>();
            area->resize(640, 480);
            frame = area->addSubWindow(w);
            area->show();
            frame->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(area.get()));
        } else {
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        const QPointer<PaintedWindow> alive(w);
        bool ran = false, there = false;
        int paintsBefore = -1, paintsAfter = -1;
        // A handler, run from the event loop as every handler of the program is.
        QTimer::singleShot(0, w, [&] {
            c.close(*w, frame);
            w->update();
            paintsBefore = w->paints;
            showPending();
            there = alive && alive->isVisible();
            paintsAfter = alive ? alive->paints : -1;
            ran = true;
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return ran; }, 10000));
        EXPECT_TRUE(there) << "the window closed under the handler";
        EXPECT_GT(paintsAfter, paintsBefore);
        // The close was the operator's, and is handled once the handler returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 10000));
        EXPECT_TRUE(!c.inMdiFrame || frame.isNull());
    }
}

} // namespace
