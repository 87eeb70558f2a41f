#pragma once
// The game's guarded GET and its network-error dialog, a service of their own: a request
// that cannot be made, fails or times out without a handler of the caller's shows the
// dialog, and its Retry repeats the request. SystemManager's network calls forward here.
#include <functional>
#include <memory>
#include <string>

#include "core/UpperLayerHooks.h"

namespace engine {
class WebRequest;
class WebAddress;
}

namespace net {

using ResponseCallback = std::function<void(const std::shared_ptr<engine::WebRequest>& response)>;

// GET of url with a 120-second time-out, hosted on the application manager's object (or an
// object of its own) so it outlives scene changes; the result comes only through the
// callbacks, each of which may be empty.
void Connect(const engine::WebAddress& url, ResponseCallback Done, std::function<void()> ConnectError,
             ResponseCallback Fail, std::function<void()> Disposed);
// An empty title shows the localized NetworkErrorMessage. Retry only: an OK-style dialog
// whose one button reads Retry; with Cancel: Yes/No, Retry and Cancel.
void ShowErrorDialog(const std::string& title, std::function<void()> Retry, std::function<void()> Cancel);
// The OK-style dialog with its usual button label.
void ShowErrorDialog(const std::string& title, std::function<void()> OK);
// Hands a dialog of this shape to the dialog layer (core::hooks::ShowNetworkErrorDialog);
// without one it is only logged, as what.
void Present(core::NetworkErrorDialog dialog, const std::string& what);

}  // namespace net
