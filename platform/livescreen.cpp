/*
 * Provides the live-screen helpers: a fixed interval table that TRefreshTimer loads into its combo
 * box and uses to restart its QTimer, a self-timed scrolling line, a font picker that the line's
 * double-click uses, an event filter closing a window on Escape, and a grid fill for live data.
 * TRefreshTimer and TScrollingText each create their QTimer as a Qt child, so it is deleted with
 * them.
 */
#include "platform/livescreen.h"

#include "database/dataset.h"
#include "database/dialogs.h"
#include "platform/stringgrid.h"

#include <QKeyEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QTimer>

const QList<RefreshInterval> &refreshIntervals()
{
    // Built once on first call; the combo box and the activated handler both index this list, so
    // combo entry i is always list entry i.
    static const QList<RefreshInterval> list = {
        {QStringLiteral("30   Detik"), 30000},  {QStringLiteral("1     Menit"), 60000},
        {QStringLiteral("2     Menit"), 120000}, {QStringLiteral("5     Menit"), 300000},
        {QStringLiteral("10   Menit"), 600000}, {QStringLiteral("30   Menit"), 1800000}};
    return list;
}

TRefreshTimer::TRefreshTimer(QWidget *window, std::function<void()> refresh)
    : QObject(window), refresh_(std::move(refresh))
{
    cmbInterval = new QComboBox(window);
    cmbInterval->setObjectName(QStringLiteral("cmbInterval"));
    for (const RefreshInterval &i : refreshIntervals())
        cmbInterval->addItem(i.text);
    // Index 1 is the one-minute entry, yet the timer below starts at 30000 ms; the two agree only
    // once the operator picks an entry.
    cmbInterval->setCurrentIndex(1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The first minute shown is a half minute run: the timer starts before any choice.
    Timer1->start(30000);
    connect(Timer1, &QTimer::timeout, this, &TRefreshTimer::tick);
    // QComboBox::activated is emitted for a choice by the user, not for setCurrentIndex, so the
    // opening selection above does not restart the timer.
    connect(cmbInterval, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < refreshIntervals().size())
            Timer1->start(refreshIntervals()[index].milliseconds);
    });
}

void TRefreshTimer::tick()
{
    // runGuarded catches what refresh_ throws, so one failed refresh does not stop later ticks.
    runGuarded([this] {
        refresh_();
        return true;
    });
}

TScrollingText::TScrollingText(QWidget *parent) : QWidget(parent), timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("txtScroll"));
    setAutoFillBackground(true);
    timer_->setObjectName(QStringLiteral("scrollTimer"));
    connect(timer_, &QTimer::timeout, this, &TScrollingText::step);
    timer_->start(50);
}

void TScrollingText::setText(const QString &text)
{
    text_ = text;
    update();
}

void TScrollingText::step()
{
    ++offset_;
    // Once wholly past the right edge the text comes in again from the left.
    if (offset_ > width())
        offset_ = -QFontMetrics(font()).horizontalAdvance(text_);
    update();
}

QSize TScrollingText::sizeHint() const
{
    // The height is the font's line height plus 8 pixels of padding; the width hint is a fixed
    // 400.
    return {400, QFontMetrics(font()).height() + 8};
}

void TScrollingText::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // The rectangle starts at offset_ and is as wide as the text plus one pixel, so the text's
    // left edge sits exactly at offset_ and anything outside the widget is clipped.
    p.drawText(QRect(offset_, 0, QFontMetrics(font()).horizontalAdvance(text_) + 1, height()),
               Qt::AlignLeft | Qt::AlignVCenter, text_);
}

void TScrollingText::mouseDoubleClickEvent(QMouseEvent *)
{
    chooseWidgetFont(this);
}

bool chooseWidgetFont(QWidget *widget, const std::function<void()> &after)
{
    const std::optional<QString> chosen = dialogs().chooseFont(widget->font().toString());
    QFont font;
    // Both a cancelled dialog and a string QFont cannot parse return false with the widget's font
    // unchanged.
    if (!chosen || !font.fromString(*chosen))
        return false;
    widget->setFont(font);
    widget->update();
    // The callback runs only after a font was applied.
    if (after)
        after();
    return true;
}

namespace {

// Esc reaches the window itself, or comes up from a child that leaves it unused. A filter
// rather than a shortcut: an MDI child shares its top-level window with the others.
class EscapeCloses : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Escape closes the watched window whatever modifiers are held, and returning true keeps
        // the key from going further.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            static_cast<QWidget *>(watched)->close();
            return true;
        }
        return false;
    }
};

} // namespace

void closeOnEscape(QWidget *window)
{
    // The filter is parented to the window, so it is deleted with it.
    window->installEventFilter(new EscapeCloses(window));
}

void fillLiveGrid(TStringGrid *grid, const QStringList &headers, const Dataset &rows, const QStringList &fields,
                  int rowHeight)
{
    grid->setIdColumnHidden(false);
    // The whole fill sits between BeginUpdate and EndUpdate.
    grid->BeginUpdate();
    grid->ResetGrid(headers);
    if (!rows.IsEmpty()) {
        // One row per record plus row 0 for the headers; for 5 records the grid gets 6 rows,
        // filled from row 1.
        grid->setRowCount(rows.RecordCount() + 1);
        for (int r = 0; r < rows.RecordCount(); ++r) {
            for (int c = 0; c < fields.size(); ++c)
                grid->setCell(c, r + 1, rows.cell(r, rows.fieldIndex(fields[c])).asString());
            grid->setRowHeight(r + 1, rowHeight);
        }
    } else {
        // With no records, row 1 is kept at height 0, so the empty list shows no blank line.
        grid->setRowHeight(1, 0);
    }
    grid->EndUpdate();
}
