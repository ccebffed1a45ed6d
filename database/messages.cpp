#include "database/messages.h"

#include "database/dialogs.h"

void ShowMsg(const QString &text, quint8 kind)
{
    if (kind == 0)
        dialogs().message(text.toUpper(), QStringLiteral("Warning"), MessageIcon::Warning);
    else if (kind == 1)
        dialogs().message(text.toUpper(), QStringLiteral("Informasi"), MessageIcon::Information);
}

bool Confirm(const QString &text)
{
    return dialogs().confirm(text, QStringLiteral("Confirm"));
}
