#pragma once
// What the spending menus ask of the shop floor and of the shell's presentations, in one
// place. Each call goes to the floor of the moment (shopfloor::FloorLink; none outside
// scene "game", and then the call does nothing) and to the interface root's
// shows. A test puts a double into Links() in place of any of them.
#include <functional>
#include <string>

#include "core/SystemManager.h"
#include "core/Utilities/VoidDelegate.h"

namespace menus {

struct MenuLinks {
    // --- The shop floor (shopfloor::FloorLink of the loaded scene) ---
    Utilities::VoidDelegate UpdateHeader;      // header.UpdateState
    Utilities::VoidDelegate UpdateLineBadge;
    Utilities::VoidDelegate UpdateShopStage;   // the table after a grade change
    Utilities::VoidDelegate ShowTutorial;      // the next floor tutorial step
    std::function<bool()> IsCharacterChangeWait;
    // The heroine's skeleton plays this animation on track 0, looping.
    std::function<void(const std::string& animation)> PlayHeroineLoop;

    // --- The shell's presentations ---
    // The level-up illustration show; completed runs once when it has ended.
    std::function<void(Utilities::VoidDelegate completed)> ShowLevelUpIllust;
    // A special event's presentation (it records the event); Finish at its end.
    std::function<void(SystemManager::SpecialEvent event, Utilities::VoidDelegate Finish)> ShowSpecialEffect;
    std::function<void(bool isActive, bool isBackground)> IsActiveAdHeader;
    Utilities::VoidDelegate ShowChat;
};

MenuLinks& Links();

// The calls the menus make; each falls back as described above.
namespace link {
void UpdateHeader();
void UpdateLineBadge();
void UpdateShopStage();
void ShowTutorial();
bool IsCharacterChangeWait();
void PlayHeroineLoop(const std::string& animation);
void ShowLevelUpIllust(Utilities::VoidDelegate completed);
void ShowSpecialEffect(SystemManager::SpecialEvent event, Utilities::VoidDelegate Finish);
void IsActiveAdHeader(bool isActive, bool isBackground);
void ShowChat();
}  // namespace link

}  // namespace menus
