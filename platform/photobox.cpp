#include "platform/photobox.h"

#include "database/dialogs.h"
#include "database/loginstate.h"
#include "database/wholefile.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

TPhotoBox::TPhotoBox(QWidget *parent, const QString &name) : QLabel(parent)
{
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMinimumSize(90, 120);
}

// The box's size is the one its window gives it, never the picture's: a layout places it
// at that size beside its neighbours, and a picture shown scaled does not grow it.
QSize TPhotoBox::sizeHint() const
{
    return minimumSize();
}

QSize TPhotoBox::minimumSizeHint() const
{
    return minimumSize();
}

void TPhotoBox::setBytes(const QByteArray &bytes)
{
    bytes_ = bytes;
    picture_ = QPixmap();
    if (!bytes.isEmpty())
        picture_.loadFromData(bytes);
    showScaled();
}

void TPhotoBox::showScaled()
{
    if (picture_.isNull())
        clear();
    else
        setPixmap(picture_.scaled(contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TPhotoBox::resizeEvent(QResizeEvent *e)
{
    QLabel::resizeEvent(e);
    if (!picture_.isNull())
        showScaled();
}

void TPhotoBox::setCopyMenu(bool on)
{
    if (on && !menu_) {
        menu_ = new QMenu(this);
        menu_->setObjectName(QStringLiteral("PopupMenu1"));
        menu_->addAction(QStringLiteral("Copy to Clipboard"), this, &TPhotoBox::copyToClipboard);
        menu_->addAction(QStringLiteral("Copy to File"), this, &TPhotoBox::copyToFile);
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this,
                [this](const QPoint &at) { menu_->popup(mapToGlobal(at)); });
    } else if (!on && menu_) {
        setContextMenuPolicy(Qt::DefaultContextMenu);
        disconnect(this, &QWidget::customContextMenuRequested, this, nullptr);
        delete menu_;
        menu_ = nullptr;
    }
}

void TPhotoBox::copyToClipboard()
{
    if (!picture_.isNull())
        QGuiApplication::clipboard()->setPixmap(picture_);
}

void TPhotoBox::copyToFile()
{
    if (bytes_.isEmpty())
        return;
    const QString path =
        saveFileWithExtension(QString(), QString(), QStringLiteral("JPEG IMAGE (*.JPG *.jpg)"), QStringLiteral("jpg"));
    if (path.isEmpty())
        return;
    // Written beside the file and put in its place only when whole: a write that fails
    // leaves an earlier file of that name as it was, and says why.
    const QString refused = writeWholeFile(path, bytes_);
    if (!refused.isEmpty())
        dialogs().errorBox(fileNotWrittenText(path, refused));
}

void TPhotoBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    QLabel::mouseDoubleClickEvent(e);
    Q_EMIT doubleClicked();
}

QString readPickedPhoto(const QString &path, QByteArray *bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("File %1 tidak dapat dibuka (%2)").arg(path, whyNotOpened(path));
    // A device or a pipe tells no size: reading one byte past the bound shows it too big.
    const QByteArray content = f.size() > kMaxPickedPhotoBytes ? QByteArray() : f.read(kMaxPickedPhotoBytes + 1);
    if (f.size() > kMaxPickedPhotoBytes || content.size() > kMaxPickedPhotoBytes)
        return QStringLiteral("File %1 terlalu besar untuk foto (paling besar %2 MB)")
            .arg(path)
            .arg(kMaxPickedPhotoBytes / (1024 * 1024));
    // Only a readable JPEG is stored: anything else would show no photo anywhere.
    QImage image;
    if (content.isEmpty() || !image.loadFromData(content, "JPG"))
        return QStringLiteral("File ") + path + QStringLiteral(" bukan file JPEG yang dapat dibaca");
    *bytes = content;
    return QString();
}

QString pickPhotoFile()
{
    return dialogs().openFile(QStringLiteral("Foto Mahasiswa"), PathFoto, QStringLiteral("JPEG files (*.jpg)"));
}
