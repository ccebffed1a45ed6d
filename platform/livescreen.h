#pragma once
// The pieces of the live screens that stay open on a display (the admission dashboards,
// the re-registration monitor): the refresh-interval selector driving the refresh timer,
// the message line scrolling pixel by pixel, a font chosen by double-click, and Esc to
// close. Timers are plain members so tests fire them by hand instead of waiting.

#include <QComboBox>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

class Dataset;
class QTimer;
class TStringGrid;

// The selector's entries and their intervals in milliseconds, in the order shown.
struct RefreshInterval {
    QString text;
    int milliseconds;
};
const QList<RefreshInterval> &refreshIntervals();

// The interval selector ("cmbInterval") and the refresh timer ("Timer1") of a window. The
// selector opens on "1     Menit" while the timer runs every 30000 ms until an entry is
// chosen; choosing one restarts the timer with its interval. Each tick runs `refresh`
// through the default error box, and the timer goes on after an error.
class TRefreshTimer : public QObject {
    Q_OBJECT
public:
    TRefreshTimer(QWidget *window, std::function<void()> refresh);

    QComboBox *cmbInterval;
    QTimer *Timer1;

    // One tick, as the timer gives it.
    void tick();

private:
    std::function<void()> refresh_;
};

// The scrolling message line ("txtScroll"): the text moves one pixel to the right at each
// step of its own timer (every 50 ms) and comes in again from the left once it has left
// the line. A double-click chooses its font.
class TScrollingText : public QWidget {
    Q_OBJECT
public:
    explicit TScrollingText(QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    // The left edge of the text in pixels.
    int offset() const { return offset_; }
    // One pixel further.
    void step();
    QTimer *scrollTimer() const { return timer_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString text_;
    int offset_ = 0;
    QTimer *timer_;
};

// Asks for a font preset with the widget's own (the dialogs interface); a chosen font is
// applied and `after` runs. Returns whether a font was chosen.
bool chooseWidgetFont(QWidget *widget, const std::function<void()> &after = {});

// Esc anywhere in the window closes it.
void closeOnEscape(QWidget *window);

// A live grid's fill: the headers, then one row per record from row 1 with the fields in
// that order from column 0, each `rowHeight` high; the row count is cut to what is
// filled. Without records one empty data row of height 0 stays.
void fillLiveGrid(TStringGrid *grid, const QStringList &headers, const Dataset &rows, const QStringList &fields,
                  int rowHeight);
