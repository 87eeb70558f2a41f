#pragma once
// A scroll view: dragging moves its content inside the viewport; released, the content
// glides on with its velocity, slowing by decelerationRate per second, and (elastic)
// springs back when pulled past an edge. Time is unscaled, so a paused game scrolls.
// The drag handlers are virtual so a derived view can watch drags (call the base).
//
// Structure: the ScrollRect's node (with a raycast-target graphic to catch drags) holds
// the viewport (a RectMask2D clips to it), which holds the content.
#include "engine/input/PointerEvents.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Clone.h"
#include "engine/widgets/Event.h"

namespace engine {

// A scroll bar's handle, placed by value (0 bottom .. 1 top) and size (share of the track).
// The handle's rectangle is anchored within the bar's first child (the sliding area).
class Scrollbar : public Component, public Cloneable<Scrollbar> {
public:
    WeakRef<GameObject> handleRect;
    float value = 1;
    float size = 1;

    void Apply();

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Link(&Scrollbar::handleRect), clone::Copy(&Scrollbar::value), clone::Copy(&Scrollbar::size)};
    }
};

// Clips what its subtree draws to its rectangle, and lets the pointer in only there.
class RectMask2D : public Component, public IDrawScope, public IRaycastScope, public Cloneable<RectMask2D> {
public:
    void BeginDrawScope(DrawContext& ctx) override;
    void EndDrawScope(DrawContext& ctx) override;
    bool AllowsRaycast(Vec2 worldPoint) const override;

    static constexpr auto CloneMembers() { return std::tuple{}; }
};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public Cloneable<ScrollRect> {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    WeakRef<GameObject> content;
    WeakRef<GameObject> viewport;   // unset: the ScrollRect's own node
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;
    WeakRef<Scrollbar> verticalScrollbar;
    Event<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    bool isDragging() const { return dragging_; }
    void StopMovement() { velocity_ = {0, 0}; }

    // 0 with the content's bottom in view, 1 with its top in view.
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event, Vec2 scrollDelta) override;

    // A copy stands still, and finds its bounds anew.
    static constexpr auto CloneMembers() {
        return std::tuple{clone::Link(&ScrollRect::content),
                          clone::Link(&ScrollRect::viewport),
                          clone::Copy(&ScrollRect::horizontal),
                          clone::Copy(&ScrollRect::vertical),
                          clone::Copy(&ScrollRect::movementType),
                          clone::Copy(&ScrollRect::elasticity),
                          clone::Copy(&ScrollRect::inertia),
                          clone::Copy(&ScrollRect::decelerationRate),
                          clone::Copy(&ScrollRect::scrollSensitivity),
                          clone::Link(&ScrollRect::verticalScrollbar),
                          clone::Copy(&ScrollRect::onValueChanged),
                          clone::Skip(&ScrollRect::velocity_),
                          clone::Skip(&ScrollRect::dragging_),
                          clone::Skip(&ScrollRect::pointerStart_),
                          clone::Skip(&ScrollRect::contentStart_),
                          clone::Skip(&ScrollRect::previousPosition_),
                          clone::Skip(&ScrollRect::view_),
                          clone::Skip(&ScrollRect::content_),
                          clone::Skip(&ScrollRect::previousContent_)};
    }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    GameObject* View() const;
    bool UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void UpdateScrollbar();

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 previousPosition_;
    Bounds view_;
    Bounds content_;
    Bounds previousContent_;
};

}  // namespace engine
