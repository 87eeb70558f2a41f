#include "core/net/NetworkDialogs.h"

#include "core/SystemManager.h"
#include "core/net/WWWClient.h"
#include "engine/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "platform/Reachability.h"
#include "tables/localize/TabulaStringLocalize.h"

namespace {

constexpr float kNetworkTimeout = 120.0f;

// Carries requests while the application manager is not a scene object of its own.
class NetworkRequestHost final : public engine::Component {};

// The manager's object outlives scene changes, and so must the request.
engine::Component* RequestHost() {
    // A manager registered outside the scenes (tools, tests) has no object to run routines.
    SystemManager* manager = SystemManager::Registered();
    if (manager && manager->gameObject() && manager->isActiveAndEnabled()) return manager;
    static engine::WeakRef<NetworkRequestHost> host;
    if (!host && engine::Runtime::Current()) {
        auto* object = engine::GameObject::Create("NetworkConnection");
        engine::DontDestroyOnLoad(object);
        host = object->AddComponent<NetworkRequestHost>();
    }
    return host.Get();
}

}  // namespace

namespace net {

void Present(core::NetworkErrorDialog dialog, const std::string& what) {
    if (engine::Hooks::Installed<core::hooks::ShowNetworkErrorDialog>()) {
        engine::Hooks::Call<core::hooks::ShowNetworkErrorDialog>(std::move(dialog));
        return;
    }
    engine::Log::Warning(what + " (no dialog layer to show it)");
}

void Connect(const engine::WebAddress& url, ResponseCallback Done, std::function<void()> ConnectError,
             ResponseCallback Fail, std::function<void()> Disposed) {
    const auto retry = [=] { Connect(url, Done, ConnectError, Fail, Disposed); };
    if (!platform::Reachability::IsReachable()) {
        if (ConnectError) ConnectError();
        else ShowErrorDialog("", retry, nullptr);
        return;
    }
    WWWKit::WWWClient client(RequestHost(), url);
    client.Timeout(kNetworkTimeout);
    client.OnDone([Done](const std::shared_ptr<engine::WebRequest>& response) {
        if (Done) Done(response);
    });
    client.OnFail([Fail, retry](const std::shared_ptr<engine::WebRequest>& response) {
        if (Fail) Fail(response);
        else ShowErrorDialog("", retry, nullptr);
    });
    client.OnDisposed([Disposed, retry] {
        if (Disposed) Disposed();
        else ShowErrorDialog("", retry, nullptr);
    });
    client.Request();
}

void ShowErrorDialog(const std::string& title, std::function<void()> Retry, std::function<void()> Cancel) {
    core::NetworkErrorDialog dialog;
    dialog.yesNo = bool(Cancel);
    dialog.title = title.empty() ? TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::NetworkErrorMessage) : title;
    dialog.yesLabel = TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Retry);
    dialog.yes = std::move(Retry);
    if (Cancel) {
        dialog.noLabel = TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Cancel);
        dialog.no = std::move(Cancel);
    }
    const std::string what = "Network error dialog: " + dialog.title;
    Present(std::move(dialog), what);
}

void ShowErrorDialog(const std::string& title, std::function<void()> OK) {
    core::NetworkErrorDialog dialog;
    dialog.title = title.empty() ? TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::NetworkErrorMessage) : title;
    dialog.yes = std::move(OK);
    const std::string what = "Network error dialog: " + dialog.title;
    Present(std::move(dialog), what);
}

}  // namespace net
