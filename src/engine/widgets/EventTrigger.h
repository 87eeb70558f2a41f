#pragma once
// Pointer events of a node handed to listeners, for nodes that react without being a
// button (a product collected when the finger slides off it). Destroying the component
// ends the reactions, as a collected order must.
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Event.h"

namespace engine {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    Event<PointerEventData&> onPointerDown;
    Event<PointerEventData&> onPointerUp;
    Event<PointerEventData&> onPointerClick;
    Event<PointerEventData&> onPointerEnter;
    Event<PointerEventData&> onPointerExit;

    void OnPointerDown(PointerEventData& event) override { Run(onPointerDown, event); }
    void OnPointerUp(PointerEventData& event) override { Run(onPointerUp, event); }
    void OnPointerClick(PointerEventData& event) override { Run(onPointerClick, event); }
    void OnPointerEnter(PointerEventData& event) override { Run(onPointerEnter, event); }
    void OnPointerExit(PointerEventData& event) override { Run(onPointerExit, event); }

private:
    void Run(const Event<PointerEventData&>& listeners, PointerEventData& event) {
        if (isActiveAndEnabled() && !IsDestroyPending()) listeners.Invoke(event);
    }
};

}  // namespace engine
