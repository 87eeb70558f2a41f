#pragma once
// What the shop floor asks of the interface root (curtain, black panel, change caption,
// guide, effect camera, footer, menus) and of the screens that are not built yet.
#include <functional>
#include <string>

#include "core/SystemManager.h"
#include "core/ads/MovieAdStatus.h"
#include "engine/Hooks.h"

namespace shopfloor::shell {

using Action = std::function<void()>;

// The curtain keeps one pending finish; a new call replaces it.
void CurtainOpen(float timeScale, Action finish);
void CurtainClose(float timeScale, Action finish);
void SetActiveBlack(bool active);
// The "change" caption; completion when it has popped.
void ChangeCall(Action completion);
// One guide message; finish after the closing tap. CloseTutorial hides the guide.
void MessageText(const std::string& message, Action finish, bool isBoy);
void CloseTutorial();
void SetEffectCameraDepth(int depth);
bool IsOpenMenus();
void ShowDiaItems();

void SetActiveFooter(bool active);
void EnableFooterButtons(bool enable);
void HeartMeterReset();
void SetHeartMeterMaxEvent(Action event);
void SetHeartTap(Action event);

// The special-event presentation (DefaultUI::ShowSpecialEffect): provisional once its
// show covers the floor, finish at its end. A presenter installed in the slot (a test's)
// takes its place.
struct SpecialEffectPresenter
    : engine::HookSlot<void(SystemManager::SpecialEvent, Action provisional, Action finish)> {};
void ShowSpecialEffect(SystemManager::SpecialEvent event, Action provisional, Action finish);

// The movie interstitial at a customer change: complete is told each status, success
// the reward's end. The ad facade's (SystemManager::MovieInterstitialAdStart) unless a
// presenter is installed in the slot (a test's).
using MovieComplete = std::function<void(MovieAdStatus)>;
using MovieSuccess = std::function<void(bool)>;
struct MovieInterstitialPresenter : engine::HookSlot<void(MovieComplete, MovieSuccess)> {};
void MovieInterstitialAdStart(MovieComplete complete, MovieSuccess success);

// The tutorial spotlight: every highlight removed.
void ResetSpotlightUI();

}  // namespace shopfloor::shell
