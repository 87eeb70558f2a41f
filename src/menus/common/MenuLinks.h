#pragma once
// What the spending menus ask of the shop floor and of the shell's presentations, in one
// place. Each call goes to the floor of the moment (shopfloor::FloorLink; none outside
// scene "game", and then the call does nothing) and to the interface root's
// shows. A double installed in a slot of menus::Links (a test's) answers in their place.
#include <functional>
#include <string>

#include "core/SystemManager.h"
#include "core/Utilities/VoidDelegate.h"
#include "engine/Hooks.h"

namespace menus {

namespace Links {
// --- The shop floor (shopfloor::FloorLink of the loaded scene) ---
struct UpdateHeader : engine::HookSlot<void()> {};      // header.UpdateState
struct UpdateLineBadge : engine::HookSlot<void()> {};
struct UpdateShopStage : engine::HookSlot<void()> {};   // the table after a grade change
struct ShowTutorial : engine::HookSlot<void()> {};      // the next floor tutorial step
struct IsCharacterChangeWait : engine::HookSlot<bool()> {};
// The heroine's skeleton plays this animation on track 0, looping.
struct PlayHeroineLoop : engine::HookSlot<void(const std::string& animation)> {};

// --- The shell's presentations ---
// The level-up illustration show; completed runs once when it has ended.
struct ShowLevelUpIllust : engine::HookSlot<void(Utilities::VoidDelegate completed)> {};
// A special event's presentation (it records the event); Finish at its end.
struct ShowSpecialEffect : engine::HookSlot<void(SystemManager::SpecialEvent event, Utilities::VoidDelegate Finish)> {};
struct IsActiveAdHeader : engine::HookSlot<void(bool isActive, bool isBackground)> {};
struct ShowChat : engine::HookSlot<void()> {};
}  // namespace Links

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
