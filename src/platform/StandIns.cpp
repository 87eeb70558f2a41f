#include "platform/StandIns.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/Ads.h"
#include "platform/ShareSheet.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/Overlay.h"
#include "platform/desktop/SandboxStore.h"
#include "platform/desktop/TestModeAds.h"

namespace platform {
namespace {

// True for the stand-in value, false for "none"; anything else is logged as "none".
bool Wants(const char* setting, const char* standIn) {
    const std::string value = engine::Settings::Get(setting, standIn);
    if (value == standIn) return true;
    if (value != "none") engine::Log::Warning(std::string(setting) + ": unknown value \"" + value + "\", taken as none");
    return false;
}

}  // namespace

void InstallDesktopStandIns(std::vector<StoreProduct> storeCatalogue) {
    if (Wants("platform.ads", "test")) SetAds(std::make_unique<desktop::TestModeAds>());
    else SetAds(nullptr);
    if (Wants("platform.store", "sandbox")) SetStore(std::make_unique<desktop::SandboxStore>(std::move(storeCatalogue)));
    else SetStore(nullptr);
    if (Wants("platform.share", "sheet")) SetShareSheet(std::make_unique<desktop::DesktopShareSheet>());
    else SetShareSheet(nullptr);
    // Reachability answers from it at each ask; an unknown word is told here, once.
    Wants("platform.network", "lan");
}

engine::SurfaceLayout StandInSurfaceLayout() {
    // Quietly: the install step logs an unknown value once.
    const bool testAds = engine::Settings::Get("platform.ads", "test") == "test";
    return {.bandBelow = testAds ? desktop::kBannerBand : 0.0f};
}

bool IsStandInPanelOpen() { return desktop::IsModalOpen(); }

}  // namespace platform
