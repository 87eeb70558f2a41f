// Until the interface root carries the curtain, caption, guide and footer, the floor
// times them as the root will (the curtain's 1 s animation, the caption's 2 s pop) so
// the staging runs through, and keeps the footer's events here.
#include "floor/FloorShell.h"

#include "engine/Log.h"

namespace shopfloor::shell {
namespace {

constexpr float kCurtainSeconds = 1.0f;
constexpr float kCaptionSeconds = 2.0f;

int curtainGeneration = 0;
Action heartMeterMaxEvent;
Action heartTap;

void Curtain(float timeScale, Action finish) {
    const int generation = ++curtainGeneration;
    if (timeScale == 0.0f) {
        if (finish) finish();
        return;
    }
    SystemManager::CallWaitForSeconds(kCurtainSeconds / timeScale, [generation, finish] {
        if (generation == curtainGeneration && finish) finish();
    });
}

}  // namespace

void CurtainOpen(float timeScale, Action finish) { Curtain(timeScale, std::move(finish)); }
void CurtainClose(float timeScale, Action finish) { Curtain(timeScale, std::move(finish)); }
void SetActiveBlack(bool active) {}

void ChangeCall(Action completion) {
    SystemManager::CallWaitForSeconds(kCaptionSeconds, [completion] {
        if (completion) completion();
    });
}

void MessageText(const std::string& message, Action finish, bool isBoy) {
    engine::Log::Info("Guide: " + message);
    SystemManager::CallWaitForOneFrame([finish] {
        if (finish) finish();
    });
}

void CloseTutorial() {}
void SetEffectCameraDepth(int depth) {}

bool IsOpenMenus() { return SystemManager::IsOpenMenusHook && SystemManager::IsOpenMenusHook(); }

void ShowDiaItems() { engine::Log::Info("The paid-currency shop is not available yet"); }

void SetActiveFooter(bool active) {}
void EnableFooterButtons(bool enable) {}
void HeartMeterReset() {}
void SetHeartMeterMaxEvent(Action event) { heartMeterMaxEvent = std::move(event); }
void SetHeartTap(Action event) { heartTap = std::move(event); }
void UpdateHeader() {}

void ShowSpecialEffect(SystemManager::SpecialEvent event, Action provisional, Action finish) {
    if (SpecialEffectPresenter) {
        SpecialEffectPresenter(event, std::move(provisional), std::move(finish));
        return;
    }
    engine::Log::Info("Special event " + std::to_string(int(event)) + " has no presentation yet");
    if (provisional) provisional();
    if (finish) finish();
}

void MovieInterstitialAdStart(MovieComplete complete, MovieSuccess success) {
    if (MovieInterstitialPresenter) {
        MovieInterstitialPresenter(std::move(complete), std::move(success));
        return;
    }
    engine::Log::Info("No movie interstitial available");
    SystemManager::CallWaitForOneFrame([complete] {
        if (complete) complete(MovieAdStatus::FailedPlaying);
    });
}

void ResetSpotlightUI() {}

}  // namespace shopfloor::shell
