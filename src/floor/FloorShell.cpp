// The floor's calls into the interface root and the ad facade.
#include "floor/FloorShell.h"

#include "ui/DefaultUI.h"
#include "ui/footer/Footer.h"

namespace shopfloor::shell {

void CurtainOpen(float timeScale, Action finish) { DefaultUI::CurtainOpen(timeScale, std::move(finish)); }
void CurtainClose(float timeScale, Action finish) { DefaultUI::CurtainClose(timeScale, std::move(finish)); }
void SetActiveBlack(bool active) { DefaultUI::SetActiveBlack(active); }
void ChangeCall(Action completion) { DefaultUI::ChangeCall(std::move(completion)); }
void MessageText(const std::string& message, Action finish, bool isBoy) {
    DefaultUI::MessageText(message, std::move(finish), isBoy);
}
void CloseTutorial() { DefaultUI::CloseTutorial(); }

void SetEffectCameraDepth(int depth) {
    if (engine::Camera* camera = DefaultUI::CameraSPEffect()) camera->depth = float(depth);
}

bool IsOpenMenus() { return engine::Hooks::Call<core::hooks::IsOpenMenus>(); }

void ShowDiaItems() { DefaultUI::ShowDiaItems(); }

void SetActiveFooter(bool active) { DefaultUI::SetActiveFooter(active); }

void EnableFooterButtons(bool enable) {
    if (::Footer* footer = DefaultUI::Footer()) footer->EnableButtons(enable);
}

void HeartMeterReset() {
    if (::Footer* footer = DefaultUI::Footer()) footer->HeartMeterReset();
}

void SetHeartMeterMaxEvent(Action event) {
    if (::Footer* footer = DefaultUI::Footer()) footer->HeartMeterMaxEvent = std::move(event);
}

void SetHeartTap(Action event) {
    if (::Footer* footer = DefaultUI::Footer()) footer->HeartTap = std::move(event);
}

void ShowSpecialEffect(SystemManager::SpecialEvent event, Action provisional, Action finish) {
    if (const auto presenter = engine::Hooks::Get<SpecialEffectPresenter>()) {
        presenter(event, std::move(provisional), std::move(finish));
        return;
    }
    DefaultUI::ShowSpecialEffect(event, std::move(provisional), std::move(finish));
}

void MovieInterstitialAdStart(MovieComplete complete, MovieSuccess success) {
    if (const auto presenter = engine::Hooks::Get<MovieInterstitialPresenter>()) {
        presenter(std::move(complete), std::move(success));
        return;
    }
    SystemManager::MovieInterstitialAdStart(std::move(complete), std::move(success));
}

void ResetSpotlightUI() { DefaultUI::ResetSpotlightUI(nullptr); }

}  // namespace shopfloor::shell
