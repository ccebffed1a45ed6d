/*
 * Shows the program's message boxes, text input, file dialogs and font dialog with Qt widgets.
 * Each one is parented to the window on top of a stack that BoxOwner scopes push and pop, or to
 * the application's active window when that stack is empty or its top window is gone. Every
 * message box goes through showBox, which runs the box modally and then frees it. A "name|pattern"
 * file filter is rewritten into Qt's ";;" form before a file dialog opens.
 */
#include "platform/qtdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFont>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

// MessageIcon::None, and any value not listed, falls through to NoIcon.
QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A QPointer entry turns null when its window is destroyed, so a stale owner is seen rather than
// used.
QList<QPointer<QWidget>> &owners()
{
    static QList<QPointer<QWidget>> list;
    return list;
}

// The active window as parent keeps the box centred over the window the operator works in.
QWidget *owner()
{
    // Only the top entry counts: if that window is gone, the active window is used even when
    // earlier entries still live.
    if (!owners().isEmpty() && owners().last())
        return owners().last();
    return QApplication::activeWindow();
}

int showBox(QMessageBox::Icon icon, const QString &caption, const QString &text,
            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // The owner may be freed while the box waits (a working window closed with a refusal
    // of its own still to show): the box goes with it, unanswered, which answers nothing.
    QPointer<QMessageBox> box = new QMessageBox(icon, caption, text, buttons, owner());
    box->setDefaultButton(defaultButton);
    const int answer = box->exec();
    // The box was freed with its owner during exec, so NoButton is returned; confirm and question
    // then answer false.
    if (!box)
        return QMessageBox::NoButton;
    // Freed here rather than left to its parent, which would otherwise keep every answered box
    // until the parent itself is destroyed.
    delete box.data();
    return answer;
}

} // namespace

BoxOwner::BoxOwner(QWidget *window)
{
    owners().append(window);
}

BoxOwner::~BoxOwner()
{
    // Removes the last entry whatever it holds, so BoxOwner scopes must end in the reverse order
    // they began.
    owners().removeLast();
}

void QtDialogs::message(const QString &text, const QString &caption, MessageIcon icon)
{
    showBox(boxIcon(icon), caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtDialogs::confirm(const QString &text, const QString &caption)
{
    return showBox(QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel,
                   QMessageBox::Ok)
        == QMessageBox::Ok;
}

bool QtDialogs::question(const QString &text, const QString &caption)
{
    return showBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes)
        == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::input(const QString &caption, const QString &prompt,
                                        const QString &initial, bool password)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), caption, prompt,
                                               password ? QLineEdit::Password : QLineEdit::Normal,
                                               initial, &ok);
    // A cancelled box gives nullopt, which keeps it apart from an accepted empty text.
    if (!ok)
        return std::nullopt;
    return text;
}

QString qtFileFilter(const QString &filter)
{
    // A worked case: "CSV Files|*.csv|All Files|*.*" splits into four parts and becomes "CSV Files
    // (*.csv);;All Files (*)". A trailing name with no patterns gets "*". An empty name shows its
    // patterns, so "|*.txt" becomes "*.txt (*.txt)".
    if (!filter.contains(u'|'))
        return filter;
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString name = parts[i].trimmed();
        QStringList patterns;
        if (i + 1 < parts.size())
            for (const QString &p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) {
                const QString pattern = p.trimmed();
                if (!pattern.isEmpty())
                    patterns.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
            }
        if (patterns.isEmpty())
            patterns.append(QStringLiteral("*"));
        out.append((name.isEmpty() ? patterns.join(u' ') : name) + QStringLiteral(" (") + patterns.join(u' ') +
                   u')');
    }
    return out.join(QStringLiteral(";;"));
}

QString QtDialogs::openFile(const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(owner(), caption, dir, qtFileFilter(filter));
}

QString QtDialogs::saveFile(const QString &caption, const QString &dir, const QString &filter)
{
    return QFileDialog::getSaveFileName(owner(), caption, dir, qtFileFilter(filter));
}

void QtDialogs::errorBox(const QString &text)
{
    // Falls back to the application name when no display name is set.
    const QString caption = QApplication::applicationDisplayName().isEmpty()
        ? QApplication::applicationName()
        : QApplication::applicationDisplayName();
    showBox(QMessageBox::Critical, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<QString> QtDialogs::chooseFont(const QString &initial)
{
    QFont font;
    if (!initial.isEmpty())
        font.fromString(initial);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, owner());
    if (!ok)
        return std::nullopt;
    // Returned in QFont's string form, which the fromString call above reads back when the font is
    // chosen again.
    return chosen.toString();
}
