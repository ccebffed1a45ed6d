/*
 * Builds the message memo dialog, a read-only unwrapped text area under Close and Simpan buttons,
 * and saves its lines to a text file. Callers fill it through addLine, addSection or memoLines. On
 * showing, setVisible widens the dialog toward the widest line and showEvent scrolls to the top
 * left. Simpan rebuilds the text from lines() and writes it under a time-stamped name.
 */
#include "platform/unitMessage.h"

#include "database/dataset.h"
#include "database/errors.h"
#include "database/formatting.h"
#include "database/loginstate.h"
#include "database/messages.h"
#include "database/wholefile.h"
#include "platform/clock.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

QString MessageMemoFileName(const QDateTime &when)
{
    // The name embeds the date and time of when, formatted by FormatDateTime.
    return PathData + QStringLiteral("EC_VOVU_ImportFile_")
           + FormatDateTime(QStringLiteral("DDMMYYYY_HHmmss"), when) + QStringLiteral(".txt");
}

TfrmMessage::TfrmMessage(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(QStringLiteral("Memo Message"));
    resize(640, 420);

    auto *top = new QFrame(this);
    top->setObjectName(QStringLiteral("Panel1"));
    btnClose = new QPushButton(QStringLiteral("&Close"), top);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnSimpan = new QPushButton(QStringLiteral("Simpan"), top);
    btnSimpan->setObjectName(QStringLiteral("btnSimpan"));
    auto *buttons = new QHBoxLayout(top);
    buttons->addWidget(btnClose);
    buttons->addWidget(btnSimpan);
    buttons->addStretch();

    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setReadOnly(true);
    // Lines are not wrapped, so the width setVisible measures is the width a line needs in order
    // to show whole.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(Memo, 1);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSimpan, &QPushButton::clicked, this, &TfrmMessage::btnSimpanClick);
}

void TfrmMessage::setVisible(bool visible)
{
    // Only on the change from hidden to shown, so the width is worked out once for each opening,
    // from the lines present at that moment.
    if (visible && !isVisible()) {
        int widest = 0;
        for (const QString &line : lines())
            widest = std::max(widest, Memo->fontMetrics().horizontalAdvance(line));
        // Beside the text: the memo's frame and document margins, its scroll bar and the
        // window's own margins.
        const QMargins margins = layout()->contentsMargins();
        const int beside = margins.left() + margins.right() + 2 * Memo->frameWidth() +
                           2 * int(std::ceil(Memo->document()->documentMargin())) +
                           Memo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Memo) + 8;
        QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        // What the window system adds round the window is left free on the screen.
        const int room = screen ? screen->availableGeometry().width() - 16 : width();
        // Capped at the screen's room and applied only when wider than now: a 900-pixel need on a
        // 1280-pixel available width resizes to 900, and a 2000-pixel need resizes to 1264.
        const int wanted = std::min(widest + beside, room);
        if (wanted > width())
            resize(wanted, height());
    }
    QDialog::setVisible(visible);
}

void TfrmMessage::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Memo->moveCursor(QTextCursor::Start);
    Memo->horizontalScrollBar()->setValue(0);
    Memo->verticalScrollBar()->setValue(0);
}

void TfrmMessage::addLine(const QString &line)
{
    Memo->appendPlainText(line);
}

void TfrmMessage::addSection(const QString &heading, const QString &columns, const QStringList &lines)
{
    if (lines.isEmpty())
        return;
    addLine(heading);
    addLine(columns);
    for (const QString &line : lines)
        addLine(line);
}

QStringList memoLines(Dataset rows, const QStringList &fields)
{
    QStringList out;
    // Walks the dataset from its current row to Eof, one memo line per row, with the fields in the
    // order given.
    for (; !rows.Eof(); rows.Next()) {
        QStringList values;
        for (const QString &name : fields)
            values.append(rows.FieldByName(name).asString().replace(u'\n', u' '));
        out.append(values.join(QStringLiteral(" | ")));
    }
    return out;
}

QStringList TfrmMessage::lines() const
{
    const QString text = Memo->toPlainText();
    // An empty memo gives no lines rather than one empty line, so saving it writes an empty file.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TfrmMessage::btnSimpanClick()
{
    const QString file = MessageMemoFileName(Now());
    QString text;
    for (const QString &line : lines())
        text += line + QStringLiteral("\r\n");
    // Written whole, and owner-only: the lists it saves name people, billing numbers and
    // amounts.
    const QString refused = writeWholeFile(file, text.toUtf8(), FileAccess::OwnerOnly);
    // A non-empty answer is the reason the file was refused; it becomes the error raised, and the
    // success message is not shown.
    if (!refused.isEmpty())
        throw TarveloError(fileNotWrittenText(file, refused));
    ShowMsgWithPath(QStringLiteral("Data Telah Disimpan dalam File : "), file, 1);
}
