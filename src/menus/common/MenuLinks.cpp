#include "menus/common/MenuLinks.h"

#include "floor/FloorLink.h"
#include "ui/DefaultUI.h"

namespace menus {

MenuLinks& Links() {
    static MenuLinks links;
    return links;
}

namespace link {
namespace {

shopfloor::FloorLink* Floor() { return shopfloor::FloorLink::Current(); }

}  // namespace

void UpdateHeader() {
    if (Links().UpdateHeader) Links().UpdateHeader();
    else if (shopfloor::FloorLink* floor = Floor()) floor->UpdateHeader();
}

void UpdateLineBadge() {
    if (Links().UpdateLineBadge) Links().UpdateLineBadge();
    else if (shopfloor::FloorLink* floor = Floor()) floor->UpdateLineBadge();
}

void UpdateShopStage() {
    if (Links().UpdateShopStage) Links().UpdateShopStage();
    else if (shopfloor::FloorLink* floor = Floor()) floor->UpdateShopStage();
}

void ShowTutorial() {
    if (Links().ShowTutorial) Links().ShowTutorial();
    else if (shopfloor::FloorLink* floor = Floor()) floor->ShowTutorial();
}

bool IsCharacterChangeWait() {
    if (Links().IsCharacterChangeWait) return Links().IsCharacterChangeWait();
    shopfloor::FloorLink* floor = Floor();
    return floor && floor->IsCharacterChangeWait();
}

void PlayHeroineLoop(const std::string& animation) {
    if (Links().PlayHeroineLoop) {
        Links().PlayHeroineLoop(animation);
        return;
    }
    if (shopfloor::FloorLink* floor = Floor()) floor->PlayHeroineLoop(animation);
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
