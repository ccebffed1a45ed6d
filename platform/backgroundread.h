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
// A cancelled read ends with ReadCancelled and leaves the line saying the read was
// cancelled; whatever else the read threw is the window's to tell. A window that goes
// while its read runs cancels it and waits for its thread: nothing of it is shown then.

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
class ReadWatch;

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

    QLabel *lblBaca;
    QProgressBar *barBaca;
    QPushButton *btnBatal;

Q_SIGNALS:
    // After `done` has run.
    void finished();

private:
    struct Job;
    void showProgress();
    void ended();

    std::shared_ptr<Job> job_;
    QThread *thread_ = nullptr;
    QTimer *poll_;
};
