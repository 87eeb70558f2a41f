#pragma once
// Base of the widgets a player operates (button, toggle, input field): the interactable
// switch.
#include "engine/render/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/widgets/CloneMembers.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;

    // Interactable, active and enabled, and under no CanvasGroup that is not interactable.
    bool IsInteractable() const;

    static constexpr auto CloneMembers() { return std::tuple{clone::Copy(&Selectable::interactable)}; }
};

}  // namespace engine
