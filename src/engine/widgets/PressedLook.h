#pragma once
// The held look of a button: while a finger is down on an interactable button its node
// shrinks a little and darkens its graphics, and springs back when the finger lifts or
// slides off. A disabled button (Button::SetInteractableLook) never looks pressed.
//
//   node->AddComponent<engine::Button>();
//   node->AddComponent<engine::PressedLook>();
#include <vector>

#include "engine/input/PointerEvents.h"
#include "engine/render/Graphic.h"
#include "engine/widgets/Clone.h"

namespace engine {

class PressedLook : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public Cloneable<PressedLook> {
public:
    float pressedScale = 0.93f;
    float pressedShade = 0.82f;  // multiplies the graphics' colour while held

    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    // A copy is not held, whatever the original is.
    static constexpr auto CloneMembers() {
        return std::tuple{clone::Copy(&PressedLook::pressedScale), clone::Copy(&PressedLook::pressedShade),
                          clone::Skip(&PressedLook::held_),           clone::Skip(&PressedLook::pressed_),
                          clone::Skip(&PressedLook::restScale_),      clone::Skip(&PressedLook::restColours_)};
    }

protected:
    void OnDisable() override { Release(); }

private:
    void Hold();
    void Release();
    bool CanPress() const;

    bool held_ = false;     // the finger went down here and is not yet up
    bool pressed_ = false;  // the look is on
    Vec2 restScale_{1, 1};
    struct HeldColour {
        WeakRef<Graphic> graphic;
        Color rest;
        Color shaded;
    };
    std::vector<HeldColour> restColours_;
};

}  // namespace engine
