#pragma once
// What the special-event presentation needs from the layers above the shell: the shop
// floor's busy flag and chat badge, and the illustration show. The floor fills them when
// it starts; each asks for the floor of the moment, so a presentation that outlives its
// floor (a scene change) finds none and leaves it alone. Unset, the floor counts as
// absent and a show is logged and completes at once, so nothing waits for ever.
#include <functional>

#include "core/Utilities/VoidDelegate.h"
#include "engine/render/RectTransform.h"
#include "ui/presentation/ShowIllustStyle.h"

namespace ui {

struct PresentationHooks {
    // GameLogic.IsCharacterChangeWait of the running floor; false without one.
    std::function<bool()> IsCharacterChangeWait;
    // Sets the running floor's busy flag; nothing without one.
    std::function<void(bool)> SetCharacterChangeWait;
    // GameLogic.UpdateLineBadge of the running floor.
    std::function<void()> UpdateLineBadge;
    // Makes a show from the template and starts it: ShowIllust.Show(style, parent, completed).
    std::function<void(ShowIllustStyle, engine::RectTransform* parent, Utilities::VoidDelegate completed)> ShowIllust;
};

PresentationHooks& CurrentPresentationHooks();

}  // namespace ui
