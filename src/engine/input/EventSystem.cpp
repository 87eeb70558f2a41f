#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/internal/InputState.h"
#include "engine/render/Graphic.h"

namespace engine::EventSystem {
namespace {

struct PointerState {
    bool pressed = false;
    PointerEventData data;
    std::vector<WeakRef<GameObject>> hovered;  // the hit object and its ancestors, deepest first
    Raycaster raycaster;
};

PointerState& State() {
    static PointerState state;
    return state;
}

// Calls every active, enabled component of target that implements H.
template <class H, class F>
void Execute(GameObject* target, F call) {
    if (!target) return;
    const std::vector<Component*> components = target->components();
    for (Component* c : components) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        if (H* handler = dynamic_cast<H*>(c)) call(*handler);
    }
}

GameObject* HitObject(Vec2 position) {
    Graphic* graphic = Raycast(position);
    return graphic ? graphic->gameObject() : nullptr;
}

bool Contains(const std::vector<WeakRef<GameObject>>& chain, GameObject* node) {
    return std::any_of(chain.begin(), chain.end(), [&](const WeakRef<GameObject>& ref) { return ref.Get() == node; });
}

void UpdateHover(PointerState& s, GameObject* hit) {
    std::vector<WeakRef<GameObject>> chain;
    for (GameObject* node = hit; node; node = node->parent()) chain.emplace_back(node);
    const auto old = s.hovered;
    s.hovered = chain;
    s.data.pointerEnter = hit;
    for (const auto& ref : old) {
        GameObject* node = ref.Get();
        if (node && !Contains(chain, node))
            Execute<IPointerExitHandler>(node, [&](IPointerExitHandler& h) { h.OnPointerExit(s.data); });
    }
    for (const auto& ref : chain) {
        GameObject* node = ref.Get();
        if (node && !Contains(old, node))
            Execute<IPointerEnterHandler>(node, [&](IPointerEnterHandler& h) { h.OnPointerEnter(s.data); });
    }
}

void Move(PointerState& s, Vec2 position) {
    s.data.delta = position - s.data.position;
    s.data.position = position;
    UpdateHover(s, HitObject(position));

    GameObject* drag = s.data.pointerDrag.Get();
    if (!drag) return;
    if (!s.data.dragging && (position - s.data.pressPosition).Length() >= kDragThreshold) {
        s.data.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); });
        GameObject* press = s.data.pointerPress.Get();
        if (press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
            s.data.eligibleForClick = false;
            s.data.pointerPress = nullptr;
            s.data.rawPointerPress = nullptr;
        }
    }
    if (s.data.dragging) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(s.data); });
}

}  // namespace

Raycaster SetRaycaster(Raycaster raycaster) {
    Raycaster previous = std::move(State().raycaster);
    State().raycaster = std::move(raycaster);
    return previous;
}

Graphic* Raycast(Vec2 worldPoint) {
    const Raycaster& raycaster = State().raycaster;
    return raycaster ? raycaster(worldPoint) : RaycastScene(worldPoint);
}

GameObject* CurrentPointerTarget() {
    const PointerState& s = State();
    return s.pressed ? s.data.pointerEnter.Get() : nullptr;
}

bool IsPointerPressed() { return State().pressed; }

void PointerDown(Vec2 position) {
    detail::InputState& input = detail::Inputs();
    input.buttonHeld = true;
    input.buttonDown = true;
    input.pointer = position;

    PointerState& s = State();
    if (s.pressed) PointerUp(s.data.position);  // a lost release: finish the old press first
    s.pressed = true;
    s.data = PointerEventData{};
    s.data.position = position;
    s.data.pressPosition = position;
    s.data.eligibleForClick = true;

    GameObject* hit = HitObject(position);
    UpdateHover(s, hit);
    s.data.rawPointerPress = hit;

    GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
    if (press) Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(s.data); });
    else press = GetEventHandler<IPointerClickHandler>(hit);
    s.data.pointerPress = press;

    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    s.data.pointerDrag = drag;
    if (drag)
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(s.data); });
}

void PointerMove(Vec2 position) {
    detail::Inputs().pointer = position;
    PointerState& s = State();
    if (s.pressed) Move(s, position);
}

void PointerUp(Vec2 position) {
    detail::InputState& input = detail::Inputs();
    input.buttonHeld = false;
    input.buttonUp = true;
    input.pointer = position;

    PointerState& s = State();
    if (!s.pressed) return;
    if (position != s.data.position) Move(s, position);

    GameObject* hit = HitObject(position);
    GameObject* press = s.data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
    if (press && s.data.eligibleForClick && press == GetEventHandler<IPointerClickHandler>(hit))
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
    if (s.data.dragging)
        Execute<IEndDragHandler>(s.data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });

    s.pressed = false;
    s.data.dragging = false;
    s.data.pointerPress = nullptr;
    s.data.pointerDrag = nullptr;
    UpdateHover(s, nullptr);  // the finger left the screen
}

void Scroll(Vec2 position, Vec2 delta) {
    PointerState& s = State();
    GameObject* target = GetEventHandler<IScrollHandler>(HitObject(position));
    PointerEventData data = s.data;
    data.position = position;
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data, delta); });
}

void Reset() {
    PointerState& s = State();
    s.pressed = false;
    s.data = PointerEventData{};
    s.hovered.clear();
}

}  // namespace engine::EventSystem
