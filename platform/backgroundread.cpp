#include "platform/backgroundread.h"

#include "platform/readwatch.h"
#include "platform/widgets.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

// What the reader's thread and the window's share: the watch, and what the read threw.
// The thread writes `fault` before it finishes; the window reads it only after.
struct TBackgroundRead::Job {
    ReadWatch watch;
    std::function<void()> read;
    std::function<void(std::exception_ptr)> done;
    std::exception_ptr fault;
    QString name;
};

namespace {

// How often the line shows how far the reader has come.
constexpr int kShowEveryMs = 100;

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
    // The window goes while its file is read: the reader stops at its next look, and its
    // thread is waited for, so nothing of it outlives the window. `done` is not called.
    if (thread_) {
        job_->watch.cancel();
        thread_->wait();
        delete thread_;
    }
}

bool TBackgroundRead::start(const QString &path, std::function<void()> read,
                            std::function<void(std::exception_ptr)> done)
{
    if (job_)
        return false;
    auto job = std::make_shared<Job>();
    job->read = std::move(read);
    job->done = std::move(done);
    job->name = QFileInfo(path).fileName();
    job_ = job;
    thread_ = QThread::create([job] {
        const ReadWatchScope scope(&job->watch);
        try {
            job->read();
        } catch (...) {
            job->fault = std::current_exception();
        }
    });
    // Queued to this line's thread: `ended` runs on the window's thread once the read's
    // thread is done with the job.
    connect(thread_, &QThread::finished, this, &TBackgroundRead::ended);
    lblBaca->setText(QStringLiteral("Membaca file %1").arg(job->name));
    barBaca->setValue(0);
    barBaca->show();
    btnBatal->setEnabled(true);
    btnBatal->show();
    show();
    poll_->start();
    thread_->start();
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

void TBackgroundRead::ended()
{
    poll_->stop();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    const std::shared_ptr<Job> job = std::move(job_);
    bool cancelled = false;
    if (job->fault) {
        try {
            std::rethrow_exception(job->fault);
        } catch (const ReadCancelled &) {
            cancelled = true;
        } catch (...) {
        }
    }
    // A cancelled read leaves its word on the line until the next; any other end clears it.
    barBaca->hide();
    btnBatal->hide();
    if (cancelled)
        lblBaca->setText(QStringLiteral("Pembacaan file %1 dibatalkan").arg(job->name));
    else
        hide();
    // `done` may close the window: the signal goes only to a line still there.
    const QPointer<TBackgroundRead> self(this);
    job->done(job->fault);
    if (self)
        Q_EMIT finished();
}
