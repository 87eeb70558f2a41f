#include "startup/StartupShell.h"

#include "engine/Log.h"
#include "ui/DefaultUI.h"

namespace startup::shell {

void SetEffectCameraDepth(int depth) {
    if (engine::Camera* camera = DefaultUI::CameraSPEffect()) camera->depth = float(depth);
}

void SetActiveFooter(bool active) { DefaultUI::SetActiveFooter(active); }

void ShowInformation(std::function<void()> close) {
    if (engine::Hooks::Installed<InformationPresenter>()) {
        engine::Hooks::Call<InformationPresenter>(std::move(close));
        return;
    }
    engine::Log::Info("No information page to show at start-up");
    if (close) close();
}

void ShowTips(std::function<void()> close) {
    if (engine::Hooks::Installed<TipsPresenter>()) {
        engine::Hooks::Call<TipsPresenter>(std::move(close));
        return;
    }
    engine::Log::Info("No tips to show at start-up");
    if (close) close();
}

}  // namespace startup::shell
