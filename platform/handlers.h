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

namespace handlers_detail {

// A handler may take the signal's arguments or none of them. The choice is made here, in a
// function of its own: clang does not expand the generic lambda's pack inside the nested
// lambda of onSignal's body for the test.
template <typename Handler, typename... Args>
void call(const Handler &handler, Args &&...args)
{
    if constexpr (std::is_invocable_v<const Handler &, Args...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}

} // namespace handlers_detail

template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onSignal(Sender *sender, Signal signal, const QObject *context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)](auto &&...args) {
        runGuarded([&] {
            handlers_detail::call(handler, std::forward<decltype(args)>(args)...);
            return true;
        });
    });
}
