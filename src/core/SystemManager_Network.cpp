// The network calls the game makes, over the guarded request and its dialog (core/net/NetworkDialogs.h).
#include "core/SystemManager.h"
#include "core/net/NetworkDialogs.h"

void SystemManager::NetworkConnection(const engine::WebAddress& url, ResponseCallback Done,
                                      std::function<void()> ConnectError, ResponseCallback Fail,
                                      std::function<void()> Disposed) {
    net::Connect(url, std::move(Done), std::move(ConnectError), std::move(Fail), std::move(Disposed));
}

void SystemManager::ShowNetWorkErrorDialog(const std::string& title, std::function<void()> Retry,
                                           std::function<void()> Cancel) {
    net::ShowErrorDialog(title, std::move(Retry), std::move(Cancel));
}

void SystemManager::ShowNetWorkErrorDialog(const std::string& title, std::function<void()> OK) {
    net::ShowErrorDialog(title, std::move(OK));
}
