#pragma once
// What the start-up scene asks of the interface root: the effect camera's depth, the
// footer, and the information page and tips shown to a returning player. Each close
// callback runs once, also when nothing is shown.
#include <functional>

#include "engine/Hooks.h"

namespace startup::shell {

// 88 while the start-up's dialog or page must draw above the effects, 91 otherwise.
void SetEffectCameraDepth(int depth);
void SetActiveFooter(bool active);
// The information page (at most once a day, when the document asks for it at start-up).
void ShowInformation(std::function<void()> close);
// The tips panel (at most once a day).
void ShowTips(std::function<void()> close);

// The application fills these with the interface root's page and tips; unfilled, the
// start-up goes on as though the player had closed them.
struct InformationPresenter : engine::HookSlot<void(std::function<void()> close)> {};
struct TipsPresenter : engine::HookSlot<void(std::function<void()> close)> {};

}  // namespace startup::shell
