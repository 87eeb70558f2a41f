#include "engine/widgets/Selectable.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const GameObject* node = gameObject(); node; node = node->parent())
        for (const CanvasGroup* group : node->GetComponents<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

}  // namespace engine
