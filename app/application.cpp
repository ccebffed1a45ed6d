/*
 * Every event Qt delivers passes through runGuarded before its receiver.
 */
#include "app/application.h"

#include "database/dialogs.h"

bool TarveloApplication::notify(QObject *receiver, QEvent *event)
{
    return runGuarded([&] { return QApplication::notify(receiver, event); });
}
