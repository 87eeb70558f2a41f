#include "menus/common/MenuLinks.h"

#include "engine/Log.h"

namespace menus {

MenuLinks& Links() {
    static MenuLinks links;
    return links;
}

namespace link {
namespace {

void Call(const Utilities::VoidDelegate& hook, const char* what) {
    if (hook) hook();
    else engine::Log::Info(std::string("Menus: no one to ") + what);
}

// A show nobody presents still ends, a frame later, as a real one would.
void CompleteLater(Utilities::VoidDelegate completed) {
    if (completed) SystemManager::CallWaitForOneFrame(std::move(completed));
}

}  // namespace

void UpdateHeader() { Call(Links().UpdateHeader, "refresh the header"); }
void UpdateLineBadge() { Call(Links().UpdateLineBadge, "refresh the chat badge"); }
void UpdateShopStage() { Call(Links().UpdateShopStage, "refresh the table"); }
void ShowTutorial() { Call(Links().ShowTutorial, "show the tutorial"); }
void ShowChat() { Call(Links().ShowChat, "open the chat"); }

bool IsCharacterChangeWait() { return Links().IsCharacterChangeWait && Links().IsCharacterChangeWait(); }

void PlayHeroineLoop(const std::string& animation) {
    if (Links().PlayHeroineLoop) Links().PlayHeroineLoop(animation);
    else engine::Log::Info("Menus: no heroine to play " + animation);
}

void ShowLevelUpIllust(Utilities::VoidDelegate completed) {
    if (Links().ShowLevelUpIllust) {
        Links().ShowLevelUpIllust(std::move(completed));
        return;
    }
    engine::Log::Info("Menus: no level-up show");
    CompleteLater(std::move(completed));
}

void ShowSpecialEffect(SystemManager::SpecialEvent event, Utilities::VoidDelegate Finish) {
    if (Links().ShowSpecialEffect) {
        Links().ShowSpecialEffect(event, std::move(Finish));
        return;
    }
    // Recorded as the presentation would record it, so the event does not come again.
    engine::Log::Info("Menus: no special-event presentation for event " + std::to_string(int(event)));
    if (SystemManager::IsRegistedUser()) {
        auto& save = SystemManager::SaveData();
        save.UnlockIllust(std::int32_t(event), Utilities::IllustState::New);
        save.LineData.SetItem("Event", std::int32_t(event));
    }
    CompleteLater(std::move(Finish));
}

void IsActiveAdHeader(bool isActive, bool isBackground) {
    if (Links().IsActiveAdHeader) Links().IsActiveAdHeader(isActive, isBackground);
}

}  // namespace link
}  // namespace menus
