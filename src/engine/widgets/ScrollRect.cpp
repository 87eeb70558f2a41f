#include "engine/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/loop/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

Rect WorldBounds(const RectTransform& t) {
    const auto corners = t.GetWorldCorners();
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace

void Scrollbar::Apply() {
    GameObject* handle = handleRect.Get();
    if (!handle) return;
    const float share = std::clamp(size, 0.0f, 1.0f);
    const float start = std::clamp(value, 0.0f, 1.0f) * (1 - share);
    auto& t = handle->transform();
    t.anchorMin = {0, start};
    t.anchorMax = {1, start + share};
    t.sizeDelta = {0, 0};
    t.anchoredPosition = {0, 0};
}

void RectMask2D::BeginDrawScope(DrawContext& ctx) { ctx.renderer.PushClip(WorldBounds(transform())); }

void RectMask2D::EndDrawScope(DrawContext& ctx) { ctx.renderer.PopClip(); }

bool RectMask2D::AllowsRaycast(Vec2 worldPoint) const { return transform().ContainsWorldPoint(worldPoint); }

GameObject* ScrollRect::View() const {
    GameObject* view = viewport.Get();
    return view ? view : gameObject();
}

bool ScrollRect::UpdateBounds() {
    GameObject* view = View();
    GameObject* moved = content.Get();
    if (!moved) return false;
    const Rect viewRect = view->transform().rect();
    view_ = {viewRect.min(), viewRect.max()};
    // The content's corners in the viewport's own space.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi = -lo;
    for (const Vec2& corner : moved->transform().GetWorldCorners()) {
        const Vec2 local = view->transform().InverseTransformPoint(corner);
        lo = {std::min(lo.x, local.x), std::min(lo.y, local.y)};
        hi = {std::max(hi.x, local.x), std::max(hi.y, local.y)};
    }
    // Content smaller than the view behaves as if it filled it, around its pivot.
    Vec2 size = hi - lo;
    Vec2 position = (lo + hi) / 2;
    const Vec2 excess = view_.size() - size;
    const Vec2 pivot = moved->transform().pivot;
    if (excess.x > 0) position.x -= excess.x * (pivot.x - 0.5f), size.x = view_.size().x;
    if (excess.y > 0) position.y -= excess.y * (pivot.y - 0.5f), size.y = view_.size().y;
    content_ = {position - size / 2, position + size / 2};
    return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 lo = content_.min + delta;
    const Vec2 hi = content_.max + delta;
    if (horizontal) {
        if (lo.x > view_.min.x) offset.x = view_.min.x - lo.x;
        else if (hi.x < view_.max.x) offset.x = view_.max.x - hi.x;
    }
    if (vertical) {
        if (hi.y < view_.max.y) offset.y = view_.max.y - hi.y;
        else if (lo.y > view_.min.y) offset.y = view_.min.y - lo.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    GameObject* moved = content.Get();
    if (!moved) return;
    auto& t = moved->transform();
    if (!horizontal) position.x = t.anchoredPosition.x;
    if (!vertical) position.y = t.anchoredPosition.y;
    if (position == t.anchoredPosition) return;
    const Vec2 delta = position - t.anchoredPosition;
    t.anchoredPosition = position;
    content_.min += delta;
    content_.max += delta;
}

float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    const float scrollable = content_.size().y - view_.size().y;
    if (scrollable <= 0) return view_.min.y > content_.min.y ? 1.0f : 0.0f;
    return (view_.min.y - content_.min.y) / scrollable;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (!UpdateBounds()) return;
    const float scrollable = content_.size().y - view_.size().y;
    const float wantedMin = view_.min.y - value * scrollable;
    const float delta = wantedMin - content_.min.y;
    if (std::abs(delta) < 0.001f) return;
    Vec2 position = content.Get()->transform().anchoredPosition;
    position.y += delta;
    const bool wasVertical = vertical;
    vertical = true;
    SetContentPosition(position);
    vertical = wasVertical;
    UpdateScrollbar();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (!isActiveAndEnabled() || !UpdateBounds()) return;
    // From the press point, so the content stays under the finger.
    pointerStart_ = View()->transform().InverseTransformPoint(event.pressPosition);
    contentStart_ = content.Get()->transform().anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!dragging_ || !isActiveAndEnabled() || !UpdateBounds()) return;
    const Vec2 pointer = View()->transform().InverseTransformPoint(event.position);
    Vec2 position = contentStart_ + (pointer - pointerStart_);
    const Vec2 offset = CalculateOffset(position - content.Get()->transform().anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view_.size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData&, Vec2 scrollDelta) {
    if (!isActiveAndEnabled() || !UpdateBounds()) return;
    Vec2 position = content.Get()->transform().anchoredPosition;
    // A wheel step moves the content the way a drag upwards would.
    position += Vec2{-scrollDelta.x, -scrollDelta.y} * (scrollSensitivity * 40.0f);
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content.Get()->transform().anchoredPosition);
    SetContentPosition(position);
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    GameObject* moved = content.Get();
    if (!moved || !UpdateBounds()) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    const Vec2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != Vec2{0, 0} || velocity_ != Vec2{0, 0})) {
        Vec2 position = moved->transform().anchoredPosition;
        float* axesPosition[2] = {&position.x, &position.y};
        float* axesVelocity[2] = {&velocity_.x, &velocity_.y};
        const float axesOffset[2] = {offset.x, offset.y};
        const bool enabled[2] = {horizontal, vertical};
        for (int axis = 0; axis < 2; ++axis) {
            float& p = *axesPosition[axis];
            float& v = *axesVelocity[axis];
            if (!enabled[axis]) {
                v = 0;
            } else if (movementType == MovementType::Elastic && axesOffset[axis] != 0) {
                p = SmoothDamp(p, p + axesOffset[axis], v, elasticity, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - moved->transform().anchoredPosition);
        SetContentPosition(position);
    }
    const Vec2 now = moved->transform().anchoredPosition;
    if (dragging_ && inertia) {
        const Vec2 measured = (now - previousPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, measured, std::min(1.0f, dt * 10));
    }
    if (now != previousPosition_ || !(content_ == previousContent_)) {
        UpdateScrollbar();
        onValueChanged.Invoke(Vec2{0, verticalNormalizedPosition()});
    }
    previousPosition_ = now;
    previousContent_ = content_;
}

void ScrollRect::UpdateScrollbar() {
    Scrollbar* bar = verticalScrollbar.Get();
    if (!bar) return;
    const float contentHeight = content_.size().y;
    bar->size = contentHeight > 0 ? std::clamp(view_.size().y / contentHeight, 0.0f, 1.0f) : 1.0f;
    const float scrollable = content_.size().y - view_.size().y;
    bar->value = scrollable > 0 ? std::clamp((view_.min.y - content_.min.y) / scrollable, 0.0f, 1.0f) : 1.0f;
    bar->Apply();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {0, 0};
}

}  // namespace engine
