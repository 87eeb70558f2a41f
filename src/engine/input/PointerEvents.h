#pragma once
// Pointer events and the handler interfaces components implement to receive them.
//
//   class Product : public engine::Component, public engine::IPointerExitHandler {
//       void OnPointerExit(engine::PointerEventData& e) override { Collect(); }
//   };
//
// The pointer behaves like a finger: it hovers only while pressed. Pressing makes the
// topmost raycast-target graphic under it (reverse draw order) the hit; each event goes
// to the nearest object from the hit up through its ancestors that has a component
// implementing the handler, and to every such component on that object:
//   down    OnPointerDown on press (the press target; without one, the click target)
//   up      OnPointerUp to the press target on release
//   click   OnPointerClick on release when the release lands on the press target
//   enter / exit  to the hit object and each of its ancestors as the pointer moves onto
//           and off them while pressed; on release every entered object gets its exit
//   drag    OnInitializePotentialDrag on press; OnBeginDrag once the pointer has moved
//           kDragThreshold units from the press point, OnDrag on each move after that
//           (the starting move included), OnEndDrag on release. When the drag target
//           differs from the press target, the press target gets OnPointerUp when the
//           drag begins and no click follows.
#include <cstdint>

#include "engine/render/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;

inline constexpr float kDragThreshold = 10.0f;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;        // reference units, origin bottom-left, y up
    Vec2 delta;           // since the previous event
    Vec2 pressPosition;
    WeakRef<GameObject> pointerEnter;     // the hit object under the pointer
    WeakRef<GameObject> pointerPress;     // receives up and click
    WeakRef<GameObject> rawPointerPress;  // the hit object at press time
    WeakRef<GameObject> pointerDrag;      // receives the drag events
    bool eligibleForClick = false;
    bool dragging = false;
    // Handlers may set this; the event system does not read it.
    bool used = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};
// Mouse wheel over the hit object (scroll views).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event, Vec2 scrollDelta) = 0;
};

}  // namespace engine
