#include "platform/desktop/DesktopShareSheet.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Url.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/scene/Component.h"
#include "platform/desktop/Overlay.h"

namespace platform::desktop {
namespace {

// Removes its object once its time is up.
class Expiry final : public engine::Component {
public:
    float remaining = 0;

protected:
    void Update() override {
        remaining -= engine::Time::unscaledDeltaTime();
        if (remaining <= 0) engine::Destroy(gameObject());
    }
};

const char* NetworkName(const std::string& pattern) {
    if (pattern == "twi") return "Twitter";
    if (pattern == "facebook.katana") return "Facebook";
    return nullptr;
}

}  // namespace

std::string DesktopShareSheet::SharePageUrl(const std::string& packagePattern, const std::string& message) {
    std::string page;
    if (packagePattern == "twi") page = engine::Settings::Get("share.twitter-page", "https://twitter.com/intent/tweet?text=");
    else if (packagePattern == "facebook.katana")
        page = engine::Settings::Get("share.facebook-page", "https://www.facebook.com/sharer/sharer.php?quote=");
    else return "";
    return page + engine::PercentEncode(message);
}

void DesktopShareSheet::Share(const ShareRequest& request, std::function<void(bool launched)> done) {
    const char* network = NetworkName(request.packagePattern);
    const std::string url = SharePageUrl(request.packagePattern, request.message);
    const bool opened = !url.empty() && engine::Application::OpenURL(url);
    if (!network) engine::Log::Warning("Share sheet: no app matches \"" + request.packagePattern + "\"");
    ShowToast(opened ? std::string("Share page opened: ") + network + (request.picture ? " (picture kept in datas)" : "")
                     : std::string("Could not open the share page"),
              kToastSeconds);
    if (done) engine::MainThreadQueue::Post([done = std::move(done), opened] { done(opened); });
}

void ShowToast(const std::string& text, float seconds) {
    engine::GameObject* canvas = OverlayCanvas();
    if (!canvas) return;
    if (engine::GameObject* old = canvas->FindChild("ShareToast")) engine::Destroy(old);
    engine::GameObject* toast = Box("ShareToast", canvas, {0, -560}, {900, 130}, {0.1f, 0.1f, 0.12f, 0.9f});
    toast->GetComponent<engine::Image>()->raycastTarget = false;
    Label(toast, text, 40);
    toast->AddComponent<Expiry>()->remaining = seconds;
}

}  // namespace platform::desktop
