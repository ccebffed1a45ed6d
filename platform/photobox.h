#pragma once
// A student's photo on screen: the picture stretched to the box, made from the photo's
// stored bytes (JPEG). The bytes are kept as they came, so copying the photo to a file
// writes the very picture stored. Optionally it offers a pop-up menu "Copy to Clipboard" /
// "Copy to File", and reports a double-click (the editor picks a new photo with it).

#include <QByteArray>
#include <QLabel>
#include <QPixmap>

class QMenu;

// The largest photo file an operator may pick: a passport photo takes a few hundred KB.
constexpr qint64 kMaxPickedPhotoBytes = 10 * 1024 * 1024;

// Reads a photo file the operator picked into bytes: the refusal to show (naming the file)
// when it cannot be read, is larger than kMaxPickedPhotoBytes or is no JPEG an image reader
// takes; empty when the bytes are a photo. A larger file is never read whole.
QString readPickedPhoto(const QString &path, QByteArray *bytes);
// The picture dialog a new photo is picked with ("Foto Mahasiswa", JPEG files), opening in
// the program's photo folder (PathFoto) wherever it is asked from; the chosen path, empty
// when cancelled.
QString pickPhotoFile();

class TPhotoBox : public QLabel {
    Q_OBJECT
public:
    explicit TPhotoBox(QWidget *parent = nullptr, const QString &name = QStringLiteral("fotoMhs"));

    // Shows the picture these bytes make; no bytes (or bytes no image reader takes)
    // show an empty box.
    void setBytes(const QByteArray &bytes);
    void clearPicture() { setBytes(QByteArray()); }
    const QByteArray &bytes() const { return bytes_; }
    bool hasPicture() const { return !picture_.isNull(); }
    const QPixmap &picture() const { return picture_; }

    // The pop-up menu with "Copy to Clipboard" and "Copy to File" (off by default).
    void setCopyMenu(bool on);
    QMenu *copyMenu() const { return menu_; }
    void copyToClipboard();
    // Asks for a file name and writes the photo's bytes there; nothing without a photo
    // or when the dialog is cancelled. A file that cannot be written is reported.
    void copyToFile();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void showScaled();

    QByteArray bytes_;
    QPixmap picture_;
    QMenu *menu_ = nullptr;
};
