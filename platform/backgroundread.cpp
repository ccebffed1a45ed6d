#include "platform/backgroundread.h"

#include "platform/readwatch.h"
#include "platform/widgets.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <vector>

// What the reader's thread and the window's share: the watch, the read (which holds what
// it writes) and what it threw. The thread writes `fault` before it finishes; the window
// reads it only after. The job lives as long as the thread or the line holds it, so a line
// that goes leaves its thread a job that still stands; it holds nothing of the window.
struct BackgroundReadJob {
    ReadWatch watch;
    std::function<void()> read;
    std::exception_ptr fault;
    QString name;
};

namespace {

// How often the line shows how far the reader has come.
constexpr int kShowEveryMs = 100;

// The read threads still running, their lines gone or not, each with its job. Each thread
// leaves the list and deletes itself on the program's thread once it has ended; the
// program's end cancels those still running and waits for them (each stops at its reader's
// next look), so no reader runs on while the program's statics go. Touched on the
// program's thread only.
struct ReadThread {
    QThread *thread;
    std::shared_ptr<BackgroundReadJob> job;
};

std::vector<ReadThread> &readThreads()
{
    static std::vector<ReadThread> threads;
    return threads;
}

void stopReadThreads()
{
    std::vector<ReadThread> &threads = readThreads();
    for (const ReadThread &t : threads)
        t.job->watch.cancel();
    for (const ReadThread &t : threads) {
        t.thread->wait();
        delete t.thread;
    }
    threads.clear();
}

void keepReadThread(QThread *thread, const std::shared_ptr<BackgroundReadJob> &job)
{
    static const bool hooked = [] {
        // The program's end: its application object going (main's return), or exit()
        // without it. Registered after the list is made, so the list outlives both.
        readThreads();
        qAddPostRoutine(stopReadThreads);
        std::atexit(stopReadThreads);
        return true;
    }();
    (void)hooked;
    readThreads().push_back({thread, job});
}

void forgetReadThread(QThread *thread)
{
    std::vector<ReadThread> &threads = readThreads();
    threads.erase(std::remove_if(threads.begin(), threads.end(),
                                 [thread](const ReadThread &t) { return t.thread == thread; }),
                  threads.end());
}

bool isCancel(const std::exception_ptr &fault)
{
    if (!fault)
        return false;
    try {
        std::rethrow_exception(fault);
    } catch (const ReadCancelled &) {
        return true;
    } catch (...) {
    }
    return false;
}

} // namespace

TBackgroundRead::TBackgroundRead(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BackgroundRead"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    lblBaca = makeLabel(this, "lblBaca", QString());
    barBaca = new QProgressBar(this);
    barBaca->setObjectName(QStringLiteral("barBaca"));
    // How far: the share of the most a file of its kind may cost the reader, which a read
    // reaches at the latest where it is refused.
    barBaca->setRange(0, 1000);
    barBaca->setFormat(QStringLiteral("%p% dari batas baca"));
    btnBatal = makeButton(this, "btnBatal", QStringLiteral("&Batal"));
    row->addWidget(lblBaca);
    row->addWidget(barBaca, 1);
    row->addWidget(btnBatal);
    poll_ = new QTimer(this);
    poll_->setInterval(kShowEveryMs);
    connect(poll_, &QTimer::timeout, this, &TBackgroundRead::showProgress);
    connect(btnBatal, &QPushButton::clicked, this, &TBackgroundRead::cancel);
    hide();
}

TBackgroundRead::~TBackgroundRead()
{
    // The window goes while its file is read: the reader stops at its next look, on its own
    // thread, which ends by itself; nothing here waits for it. `done` is not called: the
    // thread's end reaches no line that is gone.
    if (job_)
        job_->watch.cancel();
}

int TBackgroundRead::runningReads()
{
    return int(readThreads().size());
}

bool TBackgroundRead::start(const QString &path, std::function<void()> read,
                            std::function<void(std::exception_ptr)> done)
{
    if (job_)
        return false;
    auto job = std::make_shared<BackgroundReadJob>();
    job->read = std::move(read);
    job->name = QFileInfo(path).fileName();
    job_ = job;
    done_ = std::move(done);
    QThread *thread = QThread::create([job] {
        const ReadWatchScope scope(&job->watch);
        try {
            job->read();
        } catch (...) {
            job->fault = std::current_exception();
        }
    });
    // Both queued to the program's thread once the read's thread is done with the job:
    // `ended` to this line while it is there, and the thread's own going in any case.
    connect(thread, &QThread::finished, this, [this, job] { ended(job); });
    connect(thread, &QThread::finished, thread, [thread] {
        forgetReadThread(thread);
        thread->deleteLater();
    });
    keepReadThread(thread, job);
    lblBaca->setText(QStringLiteral("Membaca file %1").arg(job->name));
    barBaca->setValue(0);
    barBaca->show();
    btnBatal->setEnabled(true);
    btnBatal->show();
    show();
    poll_->start();
    thread->start();
    return true;
}

void TBackgroundRead::cancel()
{
    if (!job_)
        return;
    job_->watch.cancel();
    btnBatal->setEnabled(false);
    lblBaca->setText(QStringLiteral("Membatalkan pembacaan file %1").arg(job_->name));
}

void TBackgroundRead::waitDone()
{
    if (!job_)
        return;
    QEventLoop loop;
    connect(this, &TBackgroundRead::finished, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void TBackgroundRead::showProgress()
{
    if (job_)
        barBaca->setValue(job_->watch.permille());
}

void TBackgroundRead::ended(const std::shared_ptr<BackgroundReadJob> &job)
{
    if (job != job_)
        return;
    poll_->stop();
    job_.reset();
    const std::function<void(std::exception_ptr)> done = std::move(done_);
    done_ = nullptr;
    // A read the operator cancelled is cancelled, whatever its reader did after the cancel:
    // one that returned, or threw a refusal, before it looked at its watch again shows
    // nothing of the file.
    const bool cancelled = job->watch.cancelled() || isCancel(job->fault);
    const std::exception_ptr fault = cancelled ? std::make_exception_ptr(ReadCancelled()) : job->fault;
    // A cancelled read leaves its word on the line until the next; any other end clears it.
    barBaca->hide();
    btnBatal->hide();
    if (cancelled)
        lblBaca->setText(QStringLiteral("Pembacaan file %1 dibatalkan").arg(job->name));
    else
        hide();
    // `done` may close the window: the signal goes only to a line still there.
    const QPointer<TBackgroundRead> self(this);
    if (done)
        done(fault);
    if (self)
        Q_EMIT finished();
}
