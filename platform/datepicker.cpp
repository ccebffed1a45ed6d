#include "platform/datepicker.h"

#include "database/messages.h"
#include "platform/clock.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>

namespace {
// The empty state is the minimum date, shown as blank text; no real date lies there.
const QDate EmptyDate(1800, 1, 1);
const QChar TypedPlaceholder = u'_';

bool isTypedDateLetter(QChar c)
{
    return c == u'd' || c == u'M' || c == u'y';
}

bool isMouseDownEvent(const QEvent *event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

// The text as one word that a message box never wraps: a box may break a line after a "/"
// that a letter follows, which parts "DD/MM/" from "YYYY". A word joiner after each
// separator forbids that break and shows nothing.
QString unbroken(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if (!text[i].isLetterOrNumber() && i + 1 < text.size())
            out += QChar(0x2060);
    }
    return out;
}
} // namespace

TDatePicker::TDatePicker(QWidget *parent, const QString &name, const QString &displayFormat) : QDateEdit(parent)
{
    setObjectName(name);
    setDisplayFormat(displayFormat);
    setCalendarPopup(true);
    setMinimumDate(EmptyDate);
    setSpecialValueText(QStringLiteral(" "));
    setDate(Now().date());
}

void TDatePicker::setValue(const QDate &date)
{
    stopTyping();
    setDate(date.isValid() && date > EmptyDate ? date : EmptyDate);
}

QString TDatePicker::incompleteMessage() const
{
    if (!noSuchDay_.isEmpty())
        return noSuchDay_;
    return QStringLiteral("Tanggal Belum Lengkap, Ketik Tanggal Sesuai Format ") + unbroken(displayFormat().toUpper());
}

void TDatePicker::refuseIncomplete()
{
    if (refusing_ || refusedByOwner_)
        return;
    refusing_ = true;
    ShowMsg(incompleteMessage(), 0);
    refusing_ = false;
    if (!typing_ || !isVisible())
        return;
    // What is typed next may complete the date or be the whole date typed again.
    retyping_ = true;
    sinceRefusal_.clear();
    setFocus(Qt::OtherFocusReason);
    showTyped();
}

// Typing handles formats of numeric day, month and year sections only; any other format
// is typed as the date editor does it by itself.
void TDatePicker::readFormat()
{
    sections_.clear();
    leading_.clear();
    const QString f = displayFormat();
    if (f.contains(u'\''))
        return;
    QList<Section> sections;
    QString leading;
    for (int i = 0; i < f.size();) {
        if (!isTypedDateLetter(f[i])) {
            if (f[i].isLetter())
                return; // a time section
            (sections.isEmpty() ? leading : sections.last().literal) += f[i++];
            continue;
        }
        int n = 1;
        while (i + n < f.size() && f[i + n] == f[i])
            ++n;
        const QChar letter = f[i];
        if (letter == u'y' ? n != 2 && n != 4 : n > 2)
            return; // the name of a day or a month, or an odd year
        sections.append({letter, letter == u'y' ? n : 2, QString()});
        i += n;
    }
    sections_ = sections;
    leading_ = leading;
}

void TDatePicker::startTyping()
{
    readFormat();
    if (sections_.isEmpty())
        return;
    before_ = date();
    typed_ = QStringList(sections_.size(), QString());
    current_ = 0;
    typing_ = true;
    retyping_ = false;
    sinceRefusal_.clear();
    noSuchDay_.clear();
    // A click elsewhere in the window would leave the date half typed: it is refused.
    qApp->installEventFilter(this);
}

void TDatePicker::stopTyping()
{
    if (!typing_)
        return;
    typing_ = false;
    retyping_ = false;
    sinceRefusal_.clear();
    qApp->removeEventFilter(this);
}

void TDatePicker::cancelTyping()
{
    if (!typing_)
        return;
    stopTyping();
    // Writes the date held before back into the text, also when it never changed.
    setDate(before_);
}

void TDatePicker::showTyped()
{
    QString text = leading_;
    int cursor = -1;
    for (int i = 0; i < sections_.size(); ++i) {
        text += typed_[i];
        if (i == current_)
            cursor = int(text.size());
        text += QString(sections_[i].digits - typed_[i].size(), TypedPlaceholder) + sections_[i].literal;
    }
    // The editor would read the placeholders as a bad date and write its own date back.
    QLineEdit *edit = lineEdit();
    const QSignalBlocker quiet(edit);
    edit->setText(text);
    edit->setCursorPosition(cursor < 0 ? int(text.size()) : cursor);
}

void TDatePicker::typeDigit(QChar digit)
{
    if (!typing_)
        startTyping();
    if (!typing_ || current_ >= sections_.size())
        return;
    if (retyping_)
        sinceRefusal_ += digit;
    noSuchDay_.clear();
    QString &part = typed_[current_];
    part += digit;
    const Section &s = sections_[current_];
    // A day that starts with 4 or more, a month that starts with 2 or more, takes no
    // second digit.
    const bool full = part.size() >= s.digits ||
                      (part.size() == 1 && ((s.letter == u'd' && digit > u'3') || (s.letter == u'M' && digit > u'1')));
    if (full)
        nextSection();
    else
        showTyped();
}

void TDatePicker::nextSection()
{
    QString &part = typed_[current_];
    if (sections_[current_].letter != u'y')
        part = part.rightJustified(sections_[current_].digits, u'0');
    ++current_;
    if (current_ < sections_.size()) {
        showTyped();
        return;
    }
    QString text = leading_;
    for (int i = 0; i < sections_.size(); ++i)
        text += typed_[i] + sections_[i].literal;
    const QDate d = QDate::fromString(text, displayFormat());
    const bool exists = d.isValid() && d > minimumDate() && d <= maximumDate();
    // After a refusal, keys that complete the date shown into no day, or into a year no one
    // means, were the whole date typed again.
    if (retyping_ && (!exists || qAbs(d.year() - Now().date().year()) > 100)) {
        retypeWhole();
        return;
    }
    if (exists) {
        stopTyping();
        setDate(d);
        lineEdit()->setCursorPosition(int(lineEdit()->text().size()));
        return;
    }
    // No such day. An owner that refuses the typing as it is left says this instead of
    // "incomplete", once: the typing starts over. Otherwise it is said at once and the
    // date held before comes back, so that leaving the picker says nothing more.
    const QString noSuchDay = QStringLiteral("Tanggal ") + text + QStringLiteral(" Tidak Ada");
    if (refusedByOwner_) {
        typed_ = QStringList(sections_.size(), QString());
        current_ = 0;
        showTyped();
        noSuchDay_ = noSuchDay;
        return;
    }
    cancelTyping();
    ShowMsg(noSuchDay, 0);
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
}

// The keys typed since the refusal, read as a date of their own from its first section.
void TDatePicker::retypeWhole()
{
    const QString keys = sinceRefusal_;
    retyping_ = false;
    sinceRefusal_.clear();
    typed_ = QStringList(sections_.size(), QString());
    current_ = 0;
    for (const QChar key : keys) {
        if (!typing_)
            break;
        if (key.isDigit())
            typeDigit(key);
        else
            typeSeparator();
    }
    if (typing_)
        showTyped();
}

void TDatePicker::typeSeparator()
{
    if (current_ < sections_.size() - 1 && !typed_[current_].isEmpty())
        nextSection();
}

void TDatePicker::backspace()
{
    // The operator corrects the digits shown: they are the date being typed.
    retyping_ = false;
    if (typed_[current_].isEmpty() && current_ > 0)
        --current_;
    typed_[current_].chop(1);
    showTyped();
}

void TDatePicker::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const QChar c = text.size() == 1 ? text[0] : QChar();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && c.isDigit() && c.unicode() < 128 && !isReadOnly()) {
        typeDigit(c);
        if (typing_ || sections_.size() > 0) {
            event->accept();
            return;
        }
    }
    if (!typing_) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    switch (event->key()) {
    case Qt::Key_Escape: cancelTyping(); return;
    case Qt::Key_Backspace: backspace(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: refuseIncomplete(); return;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta: return; // only a modifier so far
    default: break;
    }
    if (!plain) {
        refuseIncomplete();
        return;
    }
    // A separator ends a short section; right after a section moved on by itself it
    // does nothing, so "5/9/2023" reads as typed.
    if (c.isNull() || c.isLetterOrNumber() || c.isSpace())
        return;
    if (retyping_) {
        sinceRefusal_ += c;
        // A separator after digits of the last section ends no section of the date shown:
        // the keys since the refusal are the whole date typed again.
        if (current_ == sections_.size() - 1 && !typed_[current_].isEmpty()) {
            retypeWhole();
            return;
        }
    }
    typeSeparator();
}

bool TDatePicker::event(QEvent *event)
{
    // While a date is being typed, a shortcut of the window (a button's Alt+letter) must
    // not act on the half-typed date: the key comes here and is refused.
    if (typing_ && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QDateEdit::event(event);
}

bool TDatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (typing_ && !refusedByOwner_ && isMouseDownEvent(event)) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w != this && !isAncestorOf(w) && w->window() == window()) {
            refuseIncomplete();
            return true;
        }
    }
    return QDateEdit::eventFilter(watched, event);
}

bool TDatePicker::focusNextPrevChild(bool next)
{
    if (typing_) {
        refuseIncomplete();
        return true;
    }
    return QDateEdit::focusNextPrevChild(next);
}

void TDatePicker::focusInEvent(QFocusEvent *event)
{
    QDateEdit::focusInEvent(event);
    // The editor writes its date back into the text when it gets the focus.
    if (typing_)
        showTyped();
}

void TDatePicker::focusOutEvent(QFocusEvent *event)
{
    QDateEdit::focusOutEvent(event);
    if (!typing_)
        return;
    showTyped();
    // Another window or a pop-up taking the focus leaves the typing as it is.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (typing_ && !hasFocus())
                refuseIncomplete();
        },
        Qt::QueuedConnection);
}

void TDatePicker::mousePressEvent(QMouseEvent *event)
{
    // The calendar button: a date is picked instead of typed.
    cancelTyping();
    QDateEdit::mousePressEvent(event);
}

void TDatePicker::hideEvent(QHideEvent *event)
{
    cancelTyping();
    QDateEdit::hideEvent(event);
}

int TDatePicker::fittingWidth() const
{
    // The widest text the format can show: every digit the widest digit of the font.
    const QFontMetrics fm(font());
    QChar widest = u'0';
    for (char d = '0'; d <= '9'; ++d)
        if (fm.horizontalAdvance(QChar::fromLatin1(d)) > fm.horizontalAdvance(widest))
            widest = QChar::fromLatin1(d);
    const QString sample = QDate(2888, 12, 28).toString(displayFormat());
    QString text;
    for (const QChar c : sample)
        text += c.isDigit() ? widest : c;
    // The line edit's margins and cursor, then whatever frame and button the style puts
    // around the edit field.
    const int field = fm.horizontalAdvance(text) + 2 * 2 + 2;
    const int trial = field + 200;
    QRect edit;
    if (calendarPopup()) {
        QStyleOptionComboBox opt;
        opt.initFrom(this);
        opt.editable = true;
        opt.rect = QRect(0, 0, trial, qMax(height(), 20));
        opt.subControls = QStyle::SC_ComboBoxEditField;
        edit = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    } else {
        QStyleOptionSpinBox opt;
        initStyleOption(&opt);
        opt.rect = QRect(0, 0, trial, qMax(height(), 20));
        opt.subControls = QStyle::SC_SpinBoxEditField;
        edit = style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, this);
    }
    return field + (trial - edit.width());
}

QSize TDatePicker::sizeHint() const
{
    const QSize s = QDateEdit::sizeHint();
    return {qMax(s.width(), fittingWidth()), s.height()};
}

QSize TDatePicker::minimumSizeHint() const
{
    const QSize s = QDateEdit::minimumSizeHint();
    return {qMax(s.width(), fittingWidth()), s.height()};
}
