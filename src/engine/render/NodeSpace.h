#pragma once
// A node's placement in reference space (its world matrix and its rectangle) met on a walk
// down the tree, worked out only when something asks and then once: a pointer walk passes
// many nodes that hold nothing taking the pointer, and up-the-tree sums for every graphic
// it tests would repeat each ancestor's. The numbers are those the transform's own
// LocalToWorldMatrix() and rect() give, to the bit.
#include "engine/render/Math.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace engine {

class NodeSpace {
public:
    // The first node of a walk: placed in its parent's space, worked out up the tree.
    explicit NodeSpace(const GameObject& node) : node_(node) {}
    // A child met further down.
    NodeSpace(const GameObject& node, const NodeSpace& parent) : node_(node), parent_(&parent) {}
    NodeSpace(const NodeSpace&) = delete;
    NodeSpace& operator=(const NodeSpace&) = delete;

    const Matrix2D& world() const {
        Resolve();
        return world_;
    }
    const Rect& rect() const {
        Resolve();
        return rect_;
    }

private:
    void Resolve() const {
        if (known_) return;
        const RectTransform& t = node_.transform();
        if (parent_) {
            world_ = parent_->world() * t.LocalToParentMatrixIn(parent_->rect());
            rect_ = t.RectIn(parent_->rect());
        } else {
            world_ = t.LocalToWorldMatrix();
            rect_ = t.rect();
        }
        known_ = true;
    }

    const GameObject& node_;
    const NodeSpace* parent_ = nullptr;
    mutable bool known_ = false;
    mutable Matrix2D world_;
    mutable Rect rect_;
};

}  // namespace engine
