/*
 * Shows upper-cased message boxes through dialogs(), leaving a file path in its own letters, and
 * asks OK/Cancel confirmations.
 */
#include "database/messages.h"

#include "database/dialogs.h"

namespace {
void showMessage(const QString &text, quint8 kind)
{
    if (kind == 0)
        dialogs().message(text, QStringLiteral("Warning"), MessageIcon::Warning);
    else if (kind == 1)
        dialogs().message(text, QStringLiteral("Informasi"), MessageIcon::Information);
}
} // namespace

void ShowMsg(const QString &text, quint8 kind)
{
    showMessage(text.toUpper(), kind);
}

void ShowMsgWithPath(const QString &before, const QString &path, quint8 kind, const QString &after)
{
    showMessage(before.toUpper() + path + after.toUpper(), kind);
}

void ShowMsgKeepingPath(const QString &text, const QString &path, quint8 kind)
{
    // A path that is empty or not in the text falls back to the plain message. For "Gagal
    // /tmp/a.jpg", the path starts at 6, so "Gagal " is upper-cased and nothing follows it.
    const qsizetype at = path.isEmpty() ? -1 : text.indexOf(path);
    if (at < 0)
        ShowMsg(text, kind);
    else
        ShowMsgWithPath(text.left(at), path, kind, text.mid(at + path.size()));
}

bool Confirm(const QString &text)
{
    return dialogs().confirm(text, QStringLiteral("Confirm"));
}
