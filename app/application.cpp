#include "app/application.h"

#include "database/dialogs.h"
#include "database/errors.h"

bool DeliverGuarded(const std::function<bool()> &deliver)
{
    try {
        return deliver();
    } catch (const TarveloError &e) {
        dialogs().errorBox(e.message());
    } catch (const std::exception &e) {
        dialogs().errorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        dialogs().errorBox(QStringLiteral("Unknown error"));
    }
    return false;
}

bool TarveloApplication::notify(QObject *receiver, QEvent *event)
{
    return DeliverGuarded([&] { return QApplication::notify(receiver, event); });
}
