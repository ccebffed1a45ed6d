/*
 * The main window's status bar. Fixed-width labels show the clock, the Insert, Num Lock and Caps
 * Lock states and the ODBC light; a progress bar and a stretching text label report long walks
 * through the ProgressSink calls. A one-second timer refreshes the clock and the key panels. An
 * application-wide event filter follows the Insert and Caps Lock keys pressed in the program, for
 * when the lock source gives no answer.
 */
#include "app/statusbar.h"

#include "database/formatting.h"
#include "platform/clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {
QLabel *makePanel(QWidget *parent, const char *name, int width, Qt::Alignment align)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFixedWidth(width);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}
} // namespace

MainStatusBar::MainStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("mxStatusBar1"));
    setSizeGripEnabled(false);
    clock_ = makePanel(this, "Panel0", 200, Qt::AlignHCenter);
    insert_ = makePanel(this, "Panel1", 30, Qt::AlignHCenter);
    num_ = makePanel(this, "Panel2", 30, Qt::AlignHCenter);
    caps_ = makePanel(this, "Panel3", 35, Qt::AlignHCenter);
    led_ = makePanel(this, "Panel4", 50, Qt::AlignHCenter);
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Panel5"));
    progress_->setFixedWidth(100);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setTextVisible(false);
    text_ = makePanel(this, "Panel6", 50, Qt::AlignLeft);
    text_->setMinimumWidth(50);
    // The date panel grows when the long day and month names need more than its width.
    clock_->setMinimumWidth(200);
    clock_->setMaximumWidth(QWIDGETSIZE_MAX);
    text_->setMaximumWidth(QWIDGETSIZE_MAX);
    for (QWidget *w : {static_cast<QWidget *>(clock_), static_cast<QWidget *>(insert_),
                       static_cast<QWidget *>(num_), static_cast<QWidget *>(caps_),
                       static_cast<QWidget *>(led_), static_cast<QWidget *>(progress_)})
        addWidget(w);
    // A stretch factor of 1 gives the text panel all the width left over by the other panels.
    addWidget(text_, 1);

    setLedBusy(true); // busy until the first ODBC statement has come and gone
    // By default the lights are read from the X11 display.
    locks_ = [] { return x11KeyboardLocks(); };
    updateKeys();
    updateClock();
    tick_ = new QTimer(this);
    // The lights also change while another program has the keyboard.
    connect(tick_, &QTimer::timeout, this, [this] {
        updateClock();
        updateKeys();
    });
    tick_->start(1000);
    // The filter is installed on the application, so it sees key presses meant for every widget of
    // the program, not only those of the status bar.
    qApp->installEventFilter(this);
}

void MainStatusBar::updateClock()
{
    clock_->setText(FormatDateTime(QStringLiteral("dddd, DD MMMM yyyy h:nn:ss"), Now()));
}

void MainStatusBar::setLockSource(LockSource source)
{
    locks_ = std::move(source);
    updateKeys();
}

void MainStatusBar::updateKeys()
{
    insert_->setText(insertOn_ ? QStringLiteral("INS") : QStringLiteral("OVR"));
    // Where the display cannot tell the lights, Num Lock shows as on and Caps Lock
    // follows the key pressed while the program has the focus.
    bool numOn = true;
    // A source that is unset or returns no answer leaves Num Lock shown as on and keeps the Caps
    // Lock state toggled by the filter; an answer overwrites that state.
    if (const std::optional<KeyboardLocks> locks = locks_ ? locks_() : std::nullopt) {
        numOn = locks->numLock;
        capsOn_ = locks->capsLock;
    }
    num_->setText(numOn ? QStringLiteral("NUM") : QString());
    caps_->setText(capsOn_ ? QStringLiteral("CAPS") : QString());
}

bool MainStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto *ke = static_cast<QKeyEvent *>(event);
        // A key press that is not taken is delivered again to each parent widget, and the filter
        // sees every delivery. Counting only the event aimed at the focus widget, and skipping
        // auto-repeats, toggles the state once per press.
        if (!ke->isAutoRepeat() && static_cast<QWidget *>(watched) == QApplication::focusWidget()) {
            if (ke->key() == Qt::Key_Insert)
                insertOn_ = !insertOn_;
            else if (ke->key() == Qt::Key_CapsLock)
                capsOn_ = !capsOn_;
            updateKeys();
        }
    }
    // The event is never consumed, so the key still reaches its widget.
    return QStatusBar::eventFilter(watched, event);
}

void MainStatusBar::setLedBusy(bool busy)
{
    ledBusy_ = busy;
    // The light is the same dot in both states; only its colour and tooltip tell busy from free.
    led_->setText(QStringLiteral("\u25CF"));
    led_->setStyleSheet(busy ? QStringLiteral("color: #d02020;") : QStringLiteral("color: #20a020;"));
    led_->setToolTip(busy ? QStringLiteral("ODBC: sibuk") : QStringLiteral("ODBC: bebas"));
}

void MainStatusBar::start(int max)
{
    // A negative maximum is clamped to 0.
    progress_->setRange(0, qMax(0, max));
    progress_->setValue(0);
    progress_->setTextVisible(true);
}

void MainStatusBar::step(const QString &text)
{
    text_->setText(text);
    // Steps beyond the maximum leave the bar full. For example, after start(3) and five steps the
    // value stays at 3.
    if (progress_->value() < progress_->maximum())
        progress_->setValue(progress_->value() + 1);
}

void MainStatusBar::finish()
{
    text_->clear();
    progress_->setValue(0);
    progress_->setTextVisible(false);
}

QLabel *MainStatusBar::panel(int index) const
{
    // Index 5 returns null because that panel is the progress bar, which progressBar() returns
    // instead.
    switch (index) {
    case 0: return clock_;
    case 1: return insert_;
    case 2: return num_;
    case 3: return caps_;
    case 4: return led_;
    case 6: return text_;
    default: return nullptr;
    }
}
