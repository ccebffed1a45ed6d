#pragma once
// Every window handler is connected through onSignal. An error the handler throws (a
// database refusal, a conversion failure) ends that handler and is shown in the default
// error box through runGuarded, the same policy as the application's event delivery; the
// window stays as it was. The catch sits on the connection because a signal emitted by
// the program itself (a click(), a refill) never passes the application's delivery.

#include "database/dialogs.h"

#include <QObject>
#include <type_traits>
#include <utility>

template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onSignal(Sender *sender, Signal signal, const QObject *context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto &&...args) {
        runGuarded([&] {
            // A handler may take the signal's arguments or none of them.
            if constexpr (std::is_invocable_v<const Handler &, decltype(args)...>)
                handler(std::forward<decltype(args)>(args)...);
            else
                handler();
            return true;
        });
    });
}
