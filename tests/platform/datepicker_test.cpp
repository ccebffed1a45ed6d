// The date picker of every window: typed digits fill the day, the month and the year in
// the order of the display format, wherever the cursor stood; a date typed incomplete is
// refused and never replaced by the date held before; the picker is wide enough for any
// date of its format.

#include "tests/support/gui.h"

#include "platform/datepicker.h"
#include "tests/support/scripteddialogs.h"
#include "tests/support/session.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QDate Today(2026, 3, 17);
const QString Incomplete = QStringLiteral("TANGGAL BELUM LENGKAP, KETIK TANGGAL SESUAI FORMAT DD/\u2060MM/\u2060YYYY");

// A window with a picker and a button, as a screen has them.
struct Screen {
    QWidget window;
    TDatePicker *picker = new TDatePicker(&window, QStringLiteral("edtTanggal"));
    QPushButton *button = new QPushButton(QStringLiteral("&Simpan"), &window);
    int clicks = 0;

    explicit Screen(const QDate &start)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(picker);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        picker->setValue(start);
        window.show();
        QApplication::setActiveWindow(&window);
        picker->setFocus();
        // Where a click put the cursor: inside the text, no section chosen.
        picker->findChild<QLineEdit *>()->setCursorPosition(4);
    }
    QString text() const { return picker->findChild<QLineEdit *>()->text(); }
};

class DatePickerTest : public ::testing::Test {
protected:
    void SetUp() override { resetSession(); }
    FixedClock clock{QDateTime(Today, QTime(9, 0))};
};

TEST_F(DatePickerTest, DigitsFillTheSectionsInTheOrderOfTheFormat)
{
    const struct {
        const char *name;
        QDate start;     // invalid: the picker is empty
        const char *typed;
        QDate date;      // the picker's date afterwards
        const char *text;
        bool incomplete;
        QStringList told;
    } cases[] = {
        {"a whole date over the date shown", Today, "05092023", QDate(2023, 9, 5), "05/09/2023", false, {}},
        {"a separator ends a short section", Today, "5/9/2023", QDate(2023, 9, 5), "05/09/2023", false, {}},
        {"a day from 4 up and a month from 2 up move on by themselves", Today, "472023", QDate(2023, 7, 4),
         "04/07/2023", false, {}},
        {"an empty picker takes a typed date", QDate(), "01012020", QDate(2020, 1, 1), "01/01/2020", false, {}},
        {"digits left out leave the date as it was, shown incomplete", Today, "0509", Today, "05/09/____", true, {}},
        {"an empty picker typed incomplete stays empty", QDate(), "05", QDate(), "05/__/____", true, {}},
        {"a day the month does not have is refused once and the date held before stays", Today, "31022024", Today,
         "17/03/2026", false, {QStringLiteral("TANGGAL 31/02/2024 TIDAK ADA")}},
        {"backspace takes back the digits of the section before", Today, "0509\b\b1203", Today, "05/12/03__",
         true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testDialogs().reset();
        Screen s(c.start);
        for (const char ch : QByteArray(c.typed)) {
            if (ch == '\b')
                pressKey(s.picker, Qt::Key_Backspace, QStringLiteral("\b"));
            else
                typeText(s.picker, QString(QLatin1Char(ch)));
        }
        EXPECT_EQ(s.picker->value(), c.date);
        EXPECT_EQ(s.text(), QString::fromLatin1(c.text));
        EXPECT_EQ(s.picker->isIncomplete(), c.incomplete);
        EXPECT_EQ(testDialogs().texts(), c.told);
    }
}

// After a day that does not exist, the picker holds its old date and the next click acts
// with no second box.
TEST_F(DatePickerTest, ADayThatDoesNotExistLeavesTheOldDateAndTheNextClickActs)
{
    Screen s(Today);
    typeText(s.picker, QStringLiteral("31022026"));
    mouseAt(s.button, QEvent::MouseButtonPress, s.button->rect().center());
    mouseAt(s.button, QEvent::MouseButtonRelease, s.button->rect().center());
    QApplication::processEvents();
    EXPECT_EQ(testDialogs().texts(), QStringList{QStringLiteral("TANGGAL 31/02/2026 TIDAK ADA")});
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(s.picker->value(), Today);
}

// However the operator tries to leave a date typed incomplete, the picker keeps the focus
// and the typed digits and says why; nothing else in the window acts on the half date.
TEST_F(DatePickerTest, AnIncompleteDateIsRefusedWhicheverWayTheOperatorLeaves)
{
    const struct {
        const char *name;
        std::function<void(Screen &)> leave;
    } cases[] = {
        {"Tab", [](Screen &s) { pressKey(s.picker, Qt::Key_Tab); }},
        {"Enter", [](Screen &s) { pressEnter(s.picker); }},
        {"a click on a button", [](Screen &s) {
             mouseAt(s.button, QEvent::MouseButtonPress, s.button->rect().center());
             mouseAt(s.button, QEvent::MouseButtonRelease, s.button->rect().center());
         }},
        {"the button's shortcut", [](Screen &s) {
             QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_S, Qt::AltModifier, QStringLiteral("s"));
             QApplication::sendEvent(s.picker, &override);
             EXPECT_TRUE(override.isAccepted()); // the key stays with the picker
             QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::AltModifier, QStringLiteral("s"));
             QApplication::sendEvent(s.picker, &press);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testDialogs().reset();
        Screen s(Today);
        typeText(s.picker, QStringLiteral("0509"));
        c.leave(s);
        QApplication::processEvents();
        EXPECT_EQ(testDialogs().texts(), QStringList{Incomplete});
        EXPECT_EQ(s.clicks, 0);
        EXPECT_TRUE(s.picker->hasFocus());
        EXPECT_EQ(s.text(), QStringLiteral("05/09/____"));
        EXPECT_EQ(s.picker->value(), Today);

        // The rest of the date completes it, and the window works again.
        typeText(s.picker, QStringLiteral("2023"));
        EXPECT_EQ(s.picker->value(), QDate(2023, 9, 5));
        s.button->click();
        EXPECT_EQ(s.clicks, 1);
        EXPECT_EQ(testDialogs().texts(), QStringList{Incomplete});
    }
}

// After a date typed incomplete is refused, the rest of it completes the date shown, and
// the whole date typed again is taken as typed: the keys that would complete the date
// shown into no day, into a year a century or more away, or a separator after digits of
// the year, were the whole date.
TEST_F(DatePickerTest, AfterARefusalTheRestCompletesTheDateAndTheWholeDateTypedAgainIsTaken)
{
    const struct {
        const char *name;
        const char *refused, *then;
        QDate date;
        QStringList more; // told after the refusal
    } cases[] = {
        {"the rest of the date", "0509", "2023", QDate(2023, 9, 5), {}},
        {"a whole date after its day", "15", "15122026", QDate(2026, 12, 15), {}},
        {"a whole date with separators", "15", "15/12/2026", QDate(2026, 12, 15), {}},
        {"a whole date with separators after its day and month", "1512", "20/12/2025", QDate(2025, 12, 20), {}},
        {"a whole date whose day and month read as a year a century away", "05", "592023", QDate(2023, 9, 5), {}},
        {"a whole date whose day and month read as a year before any date", "0509", "05092023", QDate(2023, 9, 5), {}},
        {"a whole date that names no day", "15", "31022026", Today, {QStringLiteral("TANGGAL 31/02/2026 TIDAK ADA")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testDialogs().reset();
        Screen s(Today);
        typeText(s.picker, QLatin1String(c.refused));
        pressKey(s.picker, Qt::Key_Tab);
        typeText(s.picker, QLatin1String(c.then));
        EXPECT_EQ(s.picker->value(), c.date);
        EXPECT_FALSE(s.picker->isIncomplete());
        EXPECT_EQ(testDialogs().texts(), QStringList{Incomplete} + c.more);
    }
}

// The refusal names the format as one word: the box showing it may wrap the line before the
// format, never inside it (a "/" or "-" that a letter follows is a place to wrap).
TEST_F(DatePickerTest, TheRefusalNeverWrapsInsideTheFormat)
{
    for (const char *format : {"dd/MM/yyyy", "dd-MM-yyyy"}) {
        SCOPED_TRACE(format);
        const TDatePicker picker(nullptr, QStringLiteral("edtTanggal"), QString::fromLatin1(format));
        const QString told = picker.incompleteMessage().toUpper();
        const qsizetype from = told.lastIndexOf(u' ') + 1;
        EXPECT_EQ(told.mid(from).remove(QChar(0x2060)), QString::fromLatin1(format).toUpper());
        QTextBoundaryFinder wraps(QTextBoundaryFinder::Line, told);
        wraps.setPosition(from);
        EXPECT_EQ(wraps.toNextBoundary(), told.size()) << told.toStdString();
    }
}

TEST_F(DatePickerTest, EscapeDropsTheTypingAndShowsTheDateHeldBefore)
{
    for (const QDate &start : {Today, QDate()}) {
        SCOPED_TRACE(start.toString().toStdString());
        Screen s(start);
        const QString before = s.text();
        typeText(s.picker, QStringLiteral("0509"));
        pressKey(s.picker, Qt::Key_Escape);
        EXPECT_FALSE(s.picker->isIncomplete());
        EXPECT_EQ(s.picker->value(), start);
        EXPECT_EQ(s.text(), before);
        s.button->click();
        EXPECT_EQ(s.clicks, 1);
    }
    EXPECT_TRUE(testDialogs().texts().isEmpty());
}

// A style whose calendar button is wider than its spin arrows, as desktop styles draw it.
class WideCalendarButton : public QProxyStyle {
public:
    WideCalendarButton() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex *opt, SubControl sc,
                         const QWidget *w) const override
    {
        QRect r = QProxyStyle::subControlRect(cc, opt, sc, w);
        if (cc == CC_ComboBox && sc == SC_ComboBoxEditField)
            r.setRight(r.right() - 12);
        return r;
    }
};

// Squeezed by its neighbours to the least the layout gives it, the picker's edit field
// still holds the widest date of its format, with the calendar button or the arrows,
// whatever room the style gives them.
TEST_F(DatePickerTest, ThePickerIsWideEnoughForAnyDateOfItsFormat)
{
    WideCalendarButton wide;
    const struct {
        const char *name;
        bool popup;
        QStyle *style; // nullptr: the application's
    } cases[] = {
        {"calendar button", true, nullptr},
        {"arrows", false, nullptr},
        {"a wide calendar button", true, &wide},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *grid = new QGridLayout(&window);
        auto *picker = new TDatePicker(&window, QStringLiteral("edtBatasBayar1"));
        if (c.style)
            picker->setStyle(c.style);
        picker->setCalendarPopup(c.popup);
        picker->setDate(QDate(2088, 12, 28));
        auto *note = new QLineEdit(&window);
        note->setMinimumWidth(600);
        grid->addWidget(picker, 0, 0);
        grid->addWidget(note, 0, 1);
        window.show();
        window.resize(window.minimumSizeHint());
        QApplication::processEvents();
        const QLineEdit *field = picker->findChild<QLineEdit *>();
        const QFontMetrics fm(field->font());
        int widest = 0;
        for (char d = '0'; d <= '9'; ++d) {
            QString text(10, QLatin1Char(d));
            text[2] = text[5] = u'/';
            widest = qMax(widest, fm.horizontalAdvance(text));
        }
        // The line edit's own margins and its cursor.
        EXPECT_GE(field->width() - 2 * 2 - 1, widest) << field->width();
    }
}

} // namespace
