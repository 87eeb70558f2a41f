#pragma once
// What the special-event presentation needs from the layers above the shell: the shop
// floor's busy flag and chat badge, and the illustration show (engine/Hooks.h). The floor
// fills them while it runs; each asks for the floor of the moment. Unfilled, the floor
// counts as absent and a show is logged and completes at once, so nothing waits for ever.
#include "core/Utilities/VoidDelegate.h"
#include "engine/Hooks.h"
#include "engine/render/RectTransform.h"
#include "ui/presentation/ShowIllustStyle.h"

namespace ui::PresentationHooks {

// GameLogic.IsCharacterChangeWait of the running floor; false without one.
struct IsCharacterChangeWait : engine::HookSlot<bool()> {};
// Sets the running floor's busy flag; nothing without one.
struct SetCharacterChangeWait : engine::HookSlot<void(bool)> {};
// GameLogic.UpdateLineBadge of the running floor.
struct UpdateLineBadge : engine::HookSlot<void()> {};
// Makes a show from the template and starts it: ShowIllust.Show(style, parent, completed).
struct ShowIllust
    : engine::HookSlot<void(ShowIllustStyle, engine::RectTransform* parent, Utilities::VoidDelegate completed)> {};

}  // namespace ui::PresentationHooks
