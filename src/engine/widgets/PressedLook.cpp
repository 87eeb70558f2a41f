#include "engine/widgets/PressedLook.h"

#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"

namespace engine {

bool PressedLook::CanPress() const {
    const auto* button = GetComponent<Button>();
    return !button || button->IsInteractable();
}

void PressedLook::OnPointerDown(PointerEventData&) {
    held_ = true;
    Hold();
}

void PressedLook::OnPointerUp(PointerEventData&) {
    held_ = false;
    Release();
}

void PressedLook::OnPointerEnter(PointerEventData&) {
    if (held_) Hold();
}

void PressedLook::OnPointerExit(PointerEventData&) { Release(); }

void PressedLook::Hold() {
    if (pressed_ || !CanPress()) return;
    pressed_ = true;
    auto& t = transform();
    restScale_ = t.localScale;
    t.localScale = restScale_ * pressedScale;
    restColours_.clear();
    for (Graphic* graphic : gameObject()->GetComponentsInChildren<Graphic>()) {
        const Color c = graphic->color;
        graphic->color = {c.r * pressedShade, c.g * pressedShade, c.b * pressedShade, c.a};
        restColours_.push_back({graphic, c, graphic->color});
    }
}

void PressedLook::Release() {
    if (!pressed_) return;
    pressed_ = false;
    transform().localScale = restScale_;
    // A colour someone else set meanwhile (the disabled grey, say) stays.
    for (auto& held : restColours_)
        if (Graphic* g = held.graphic.Get(); g && g->color == held.shaded) g->color = held.rest;
    restColours_.clear();
}

}  // namespace engine
