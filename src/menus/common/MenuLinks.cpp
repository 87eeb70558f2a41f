/*
 * Routes each menu request to one of two receivers: the function installed in its hook slot if
 * there is one, otherwise the shop floor or the interface root. The slot is looked up on every
 * call, so installing or removing a function takes effect at the next request. Floor requests also
 * check for a missing floor before using it.
 */
#include "menus/common/MenuLinks.h"

#include "floor/FloorLink.h"
#include "ui/DefaultUI.h"

namespace menus::link {
namespace {

using engine::Hooks::Get;

// Asked for anew on each call and not stored, because the current floor changes with the loaded
// scene.
shopfloor::FloorLink* Floor() { return shopfloor::FloorLink::Current(); }

}  // namespace

void UpdateHeader() {
    if (const auto double_ = Get<Links::UpdateHeader>()) double_();
    else if (shopfloor::FloorLink* floor = Floor()) floor->UpdateHeader();
}

void UpdateLineBadge() {
    if (const auto double_ = Get<Links::UpdateLineBadge>()) double_();
    else if (shopfloor::FloorLink* floor = Floor()) floor->UpdateLineBadge();
}

void UpdateShopStage() {
    if (const auto double_ = Get<Links::UpdateShopStage>()) double_();
    else if (shopfloor::FloorLink* floor = Floor()) floor->UpdateShopStage();
}

void ShowTutorial() {
    if (const auto double_ = Get<Links::ShowTutorial>()) double_();
    else if (shopfloor::FloorLink* floor = Floor()) floor->ShowTutorial();
}

bool IsCharacterChangeWait() {
    if (const auto double_ = Get<Links::IsCharacterChangeWait>()) return double_();
    shopfloor::FloorLink* floor = Floor();
    // Without a floor the answer is false, so callers see no character change to wait for.
    return floor && floor->IsCharacterChangeWait();
}

void PlayHeroineLoop(const std::string& animation) {
    if (const auto double_ = Get<Links::PlayHeroineLoop>()) {
        double_(animation);
        return;
    }
    if (shopfloor::FloorLink* floor = Floor()) floor->PlayHeroineLoop(animation);
}

void ShowLevelUpIllust(Utilities::VoidDelegate completed) {
    // Exactly one branch runs, so the delegate is moved once and reaches a single receiver, which
    // then has the duty of calling it.
    if (const auto double_ = Get<Links::ShowLevelUpIllust>()) double_(std::move(completed));
    else DefaultUI::ShowIllustAnimation(ShowIllustStyle::LevelUp, std::move(completed));
}

void ShowSpecialEffect(SystemManager::SpecialEvent event, Utilities::VoidDelegate Finish) {
    if (const auto double_ = Get<Links::ShowSpecialEffect>()) double_(event, std::move(Finish));
    else DefaultUI::ShowSpecialEffect(event, nullptr, std::move(Finish));
}

void IsActiveAdHeader(bool isActive, bool isBackground) {
    if (const auto double_ = Get<Links::IsActiveAdHeader>()) double_(isActive, isBackground);
    else DefaultUI::IsActiveAdHeader(isActive, isBackground);
}

void ShowChat() {
    if (const auto double_ = Get<Links::ShowChat>()) double_();
    else DefaultUI::ShowChat();
}

}  // namespace menus::link
