#pragma once
// A button: a tap that lands on it (press and release on it) runs its click listeners
// while it is interactable.
//
//   button->onClick.AddListener(engine::BindWeak(this, [this] { OnClickClose(); }));
//   button->SetInteractableLook(false);   // no clicks, every graphic grey (0.5, 0.5, 0.5)
//   button->SetOwnGraphicLook(false);     // no clicks, only the button's own graphic grey
#include "engine/input/PointerEvents.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public Cloneable<Button> {
public:
    Event<> onClick;

    // As a tap would, when interactable.
    void Press();
    void OnPointerClick(PointerEventData& event) override;

    // The look of an enabled or disabled button: sets interactable and colours every
    // active graphic of the button and its children opaque white or grey 0.5.
    void SetInteractableLook(bool enabled);
    // The same with only the button's own graphic coloured, so a symbol or a badge on it
    // keeps its colours in both states.
    void SetOwnGraphicLook(bool enabled);
    static constexpr Color kDisabledGrey{0.5f, 0.5f, 0.5f, 1.0f};

    static constexpr auto CloneMembers() { return std::tuple{clone::Base<Selectable>(), clone::Copy(&Button::onClick)}; }
};

}  // namespace engine
