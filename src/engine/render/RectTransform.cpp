/*
 * Works out where a node lies from its anchors, pivot and offsets, asking up the parent chain on
 * each call and storing no result. Sizes come down from the root through ParentRect and RectIn,
 * pivots come from PivotIn, and both feed the matrices that the world queries use. The position
 * setters run the other way, turning a target point into a change of anchoredPosition.
 */
#include "engine/render/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* RectTransform::parent() const {
    GameObject* p = gameObject_ ? gameObject_->parent() : nullptr;
    return p ? &p->transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* p = parent()) return p->rect();
    return {0.0f, 0.0f, kReferenceSize.x, kReferenceSize.y};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vec2 size = (anchorMax - anchorMin).Scale(parentRect.size()) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

namespace {
// parentRect.min() matters because a parent's origin is its pivot: a parent 200 wide with a
// centred pivot spans -100 to 100, so anchor 0 lies at -100.
Vec2 PivotIn(const RectTransform& t, const Rect& parentRect) {
    const Vec2 anchorLow = parentRect.min() + t.anchorMin.Scale(parentRect.size());
    const Vec2 anchorHigh = parentRect.min() + t.anchorMax.Scale(parentRect.size());
    return anchorLow + (anchorHigh - anchorLow).Scale(t.pivot) + t.anchoredPosition;
}
}  // namespace

Vec2 RectTransform::localPosition() const { return PivotIn(*this, ParentRect()); }

// At 60 degrees the width halves; past 90 the cosine turns negative and the node is mirrored.
Vec2 RectTransform::EffectiveScale() const {
    if (localRotationY == 0.0f) return localScale;
    return {localScale.x * std::cos(localRotationY * std::numbers::pi_v<float> / 180.0f), localScale.y};
}

Matrix2D RectTransform::LocalToParentMatrixIn(const Rect& parentRect) const {
    return Matrix2D::TRS(PivotIn(*this, parentRect), localRotation, EffectiveScale());
}

// anchoredPosition is a plain addend in PivotIn, so adding the difference lands on the target: at
// 30 with an offset of 10, asking for 50 makes the offset 30.
void RectTransform::SetLocalPosition(Vec2 position) { anchoredPosition += position - localPosition(); }

Matrix2D RectTransform::LocalToParentMatrix() const {
    return Matrix2D::TRS(localPosition(), localRotation, EffectiveScale());
}

Matrix2D RectTransform::LocalToWorldMatrix() const {
    const Matrix2D local = LocalToParentMatrix();
    // The parent's matrix stands on the left, so a point goes through this node's own placement
    // first.
    if (const RectTransform* p = parent()) return p->LocalToWorldMatrix() * local;
    return local;
}

Vec2 RectTransform::position() const {
    if (const RectTransform* p = parent()) return p->LocalToWorldMatrix().TransformPoint(localPosition());
    return localPosition();
}

void RectTransform::SetPosition(Vec2 worldPosition) {
    Vec2 target = worldPosition;
    if (const RectTransform* p = parent()) {
        const auto inverse = p->LocalToWorldMatrix().Inverse();
        // A parent scaled to zero on an axis has no inverse, and the node then stays where it is.
        if (!inverse) return;
        target = inverse->TransformPoint(worldPosition);
    }
    SetLocalPosition(target);
}

// Multiplies the plain localScale values, so localRotationY has no part in the result.
Vec2 RectTransform::lossyScale() const {
    Vec2 scale = localScale;
    for (const RectTransform* p = parent(); p; p = p->parent()) scale = scale.Scale(p->localScale);
    return scale;
}

// Degrees are summed without wrapping: 350 under 20 gives 370.
float RectTransform::worldRotation() const {
    float rotation = localRotation;
    for (const RectTransform* p = parent(); p; p = p->parent()) rotation += p->localRotation;
    return rotation;
}

Vec2 RectTransform::InverseTransformPoint(Vec2 world) const {
    const auto inverse = LocalToWorldMatrix().Inverse();
    // Without an inverse the answer is the zero vector, which is also the pivot's local position.
    return inverse ? inverse->TransformPoint(world) : Vec2{};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    const Matrix2D m = LocalToWorldMatrix();
    const Rect r = rect();
    return {m.TransformPoint({r.xMin(), r.yMin()}), m.TransformPoint({r.xMin(), r.yMax()}),
            m.TransformPoint({r.xMax(), r.yMax()}), m.TransformPoint({r.xMax(), r.yMin()})};
}

Rect RectTransform::GetWorldRect() const {
    const auto corners = GetWorldCorners();
    Vec2 low = corners[0], high = corners[0];
    for (const Vec2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return Rect::MinMax(low, high);
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const { return Contains(LocalToWorldMatrix(), rect(), world); }

// Testing in local space keeps the check exact for turned nodes; a world matrix without an inverse
// contains no point.
bool RectTransform::Contains(const Matrix2D& world, const Rect& rect, Vec2 worldPoint) {
    const auto inverse = world.Inverse();
    return inverse && rect.Contains(inverse->TransformPoint(worldPoint));
}

// Solves the size formula of RectIn for sizeDelta: 1000 wanted across anchors 0 to 1 in a parent
// 1080 wide gives -80.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parentRect = ParentRect();
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentRect.width;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentRect.height;
}

// Pivot, scale and rotation are left as they were.
void RectTransform::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

}  // namespace engine
