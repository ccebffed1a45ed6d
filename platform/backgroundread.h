#pragma once
// The read of an outside file off the window's thread: a line of the window that, while
// the read runs, names the file being read, shows how far the reader has come and holds a
// cancel for the operator. The read runs on a thread of its own under a watch
// (platform/readwatch.h) and touches no widget; what it read reaches the window on the
// window's thread when it ends. A window says only what it reads and what it does with it:
//
//     auto rows = std::make_shared<WorkbookRange>();
//     readLine->start(path, [rows, path] { *rows = readWorkbook(path); },
//                     [this, rows](std::exception_ptr fault) { ... });
//
// What the read writes is the read's own (held by the read's function, as `rows` above), so
// it stands as long as the read runs, whatever becomes of the window.
//
// A cancelled read ends with ReadCancelled, whatever its reader did after the cancel (one
// that returned, or threw, before it looked at its watch again is cancelled all the same),
// and leaves the line saying the read was cancelled; whatever else the read threw is the
// window's to tell. A window that goes while its read runs cancels it and goes at once: the
// reader stops at its next look on its own thread, which ends by itself, and nothing of the
// read is shown or reaches the window. The program's end cancels the reads still running
// and waits for their threads, so no reader outlives it.

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
struct BackgroundReadJob;

class TBackgroundRead : public QWidget {
    Q_OBJECT
public:
    explicit TBackgroundRead(QWidget *parent);
    ~TBackgroundRead() override;

    // Runs `read` on a thread of its own, the line showing "Membaca file NAME" (NAME the
    // file name of `path`) with how far and "Batal"; `done` runs on the window's thread
    // when the read ends, given nothing when `read` returned, else what it threw
    // (ReadCancelled when the operator cancelled). False, and nothing started, while a read
    // runs.
    bool start(const QString &path, std::function<void()> read, std::function<void(std::exception_ptr)> done);
    bool running() const { return job_ != nullptr; }
    // The operator's "Batal": the reader stops at its next look.
    void cancel();
    // Waits, the window's events going on, until no read runs (or the line goes).
    void waitDone();

    // The read threads of every line still running, their lines gone or not.
    static int runningReads();

    QLabel *lblBaca;
    QProgressBar *barBaca;
    QPushButton *btnBatal;

Q_SIGNALS:
    // After `done` has run.
    void finished();

private:
    void showProgress();
    void ended(const std::shared_ptr<BackgroundReadJob> &job);

    std::shared_ptr<BackgroundReadJob> job_;
    std::function<void(std::exception_ptr)> done_;
    QTimer *poll_;
};
