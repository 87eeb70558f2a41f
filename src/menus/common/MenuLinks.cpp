#include "menus/common/MenuLinks.h"

#include "floor/GameLogic.h"
#include "ui/DefaultUI.h"

namespace menus {

MenuLinks& Links() {
    static MenuLinks links;
    return links;
}

namespace link {
namespace {

GameLogic* Floor() { return GameLogic::Instance(); }

}  // namespace

void UpdateHeader() {
    if (Links().UpdateHeader) Links().UpdateHeader();
    else if (GameLogic* floor = Floor(); floor && floor->header) floor->header->UpdateState();
}

void UpdateLineBadge() {
    if (Links().UpdateLineBadge) Links().UpdateLineBadge();
    else if (GameLogic* floor = Floor()) floor->UpdateLineBadge();
}

void UpdateShopStage() {
    if (Links().UpdateShopStage) Links().UpdateShopStage();
    else if (GameLogic* floor = Floor()) floor->UpdateShopStage();
}

void ShowTutorial() {
    if (Links().ShowTutorial) Links().ShowTutorial();
    else if (GameLogic* floor = Floor()) floor->ShowTutorial();
}

bool IsCharacterChangeWait() {
    if (Links().IsCharacterChangeWait) return Links().IsCharacterChangeWait();
    GameLogic* floor = Floor();
    return floor && floor->IsCharacterChangeWait;
}

void PlayHeroineLoop(const std::string& animation) {
    if (Links().PlayHeroineLoop) {
        Links().PlayHeroineLoop(animation);
        return;
    }
    GameLogic* floor = Floor();
    if (floor && floor->animeCharacter && floor->animeCharacter->HasData())
        floor->animeCharacter->state().SetAnimation(0, animation, true);
}

void ShowLevelUpIllust(Utilities::VoidDelegate completed) {
    if (Links().ShowLevelUpIllust) Links().ShowLevelUpIllust(std::move(completed));
    else DefaultUI::ShowIllustAnimation(ShowIllustStyle::LevelUp, std::move(completed));
}

void ShowSpecialEffect(SystemManager::SpecialEvent event, Utilities::VoidDelegate Finish) {
    if (Links().ShowSpecialEffect) Links().ShowSpecialEffect(event, std::move(Finish));
    else DefaultUI::ShowSpecialEffect(event, nullptr, std::move(Finish));
}

void IsActiveAdHeader(bool isActive, bool isBackground) {
    if (Links().IsActiveAdHeader) Links().IsActiveAdHeader(isActive, isBackground);
    else DefaultUI::IsActiveAdHeader(isActive, isBackground);
}

void ShowChat() {
    if (Links().ShowChat) Links().ShowChat();
    else DefaultUI::ShowChat();
}

}  // namespace link
}  // namespace menus
