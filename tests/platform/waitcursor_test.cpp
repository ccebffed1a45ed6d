#include "tests/support/gui.h"

#include "platform/waitcursor.h"

#include <QApplication>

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

} // namespace
