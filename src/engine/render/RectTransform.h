#pragma once
// The rectangle transform every node carries, in reference units (1080 x 1920, origin
// bottom-left, y up). A node's rectangle is placed inside its parent's rectangle (the
// whole reference area for a root node):
//   anchor corners = parent rect min + anchorMin/anchorMax * parent rect size
//   size           = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot point    = lerp(anchor corners, pivot) + anchoredPosition
// then scaled by localScale and turned by localRotation (degrees, counter-clockwise)
// about the pivot. The node's local space has its origin at its pivot.
//
// Fields are plain values; world placement is computed when asked, so writing a field
// takes effect at once.
#include <array>

#include "engine/render/Math.h"

namespace engine {

class GameObject;

class RectTransform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;
    // A turn about the node's vertical axis in degrees (a card flipping round): seen
    // from the front it narrows the node by cos(angle) about its pivot.
    float localRotationY = 0.0f;

    explicit RectTransform(GameObject* owner) : gameObject_(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    // localScale with the narrowing of localRotationY applied.
    Vec2 EffectiveScale() const;
    // The parent's transform; nullptr for a root node.
    RectTransform* parent() const;

    // This node's rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    // The rectangle this node is laid out in: the parent's rect() or the reference area.
    Rect ParentRect() const;

    // Position of the pivot in the parent's local space.
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 position);
    // Position of the pivot in reference space.
    Vec2 position() const;
    void SetPosition(Vec2 worldPosition);
    // Accumulated scale and rotation through the parent chain.
    Vec2 lossyScale() const;
    float worldRotation() const;

    Matrix2D LocalToParentMatrix() const;
    // The same two answers for a given parent rectangle, for walks down the tree that
    // already know it (drawing, hit tests).
    Rect RectIn(const Rect& parentRect) const;
    Matrix2D LocalToParentMatrixIn(const Rect& parentRect) const;
    Matrix2D LocalToWorldMatrix() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorldMatrix().TransformPoint(local); }
    Vec2 InverseTransformPoint(Vec2 world) const;
    // Corners in reference space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners() const;
    // The smallest upright rectangle in reference space holding those corners.
    Rect GetWorldRect() const;
    // Whether a reference-space point lies inside this node's rectangle.
    bool ContainsWorldPoint(Vec2 world) const;
    // The same for a node placed by world with rectangle rect.
    static bool Contains(const Matrix2D& world, const Rect& rect, Vec2 worldPoint);

    enum class Axis { Horizontal, Vertical };
    // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the change).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Stretch to fill the parent: anchors 0..1, no offsets.
    void StretchToParent();

private:
    GameObject* gameObject_;
};

}  // namespace engine
