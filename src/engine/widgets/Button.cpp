#include "engine/widgets/Button.h"

#include "engine/scene/GameObject.h"

namespace engine {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::SetInteractableLook(bool enabled) {
    interactable = enabled;
    for (Graphic* graphic : gameObject()->GetComponentsInChildren<Graphic>())
        if (graphic->enabled()) graphic->color = enabled ? Color::white() : kDisabledGrey;
}

void Button::SetOwnGraphicLook(bool enabled) {
    interactable = enabled;
    if (auto* graphic = GetComponent<Graphic>()) graphic->color = enabled ? Color::white() : kDisabledGrey;
}

}  // namespace engine
