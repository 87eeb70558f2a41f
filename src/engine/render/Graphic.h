#pragma once
// Drawing the node tree. A Graphic is a component that draws its node's rectangle and can
// be hit by the pointer; the tree drawer visits active nodes parent first, children in
// sibling order (so later siblings draw on top), and calls every enabled Graphic.
// Components that affect a whole subtree (alpha groups, clipping, canvases) implement
// IDrawScope and/or IRaycastScope.
#include <cstdint>
#include <vector>

#include "engine/render/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Clone.h"

namespace engine {

class NodeSpace;
class Renderer;

struct DrawContext {
    Renderer& renderer;
    Matrix2D world;                 // local -> reference space of the node being drawn
    Rect rect;                      // that node's rectangle in its local space
    float alpha = 1.0f;             // multiplied down from IDrawScope components
    std::uint32_t layerMask = ~0u;  // nodes whose layer bit is not set draw nothing
};

class Graphic : public Component {
public:
    Color color = Color::white();
    // Whether the pointer can hit this graphic.
    bool raycastTarget = true;

    // Draws the node's rectangle: ctx.rect mapped by ctx.world.
    virtual void Draw(DrawContext& ctx) = 0;
    // Whether a reference-space point hits this graphic (default: inside the rectangle).
    // space is the node's placement, as a walk down the tree knows it.
    virtual bool Raycast(Vec2 worldPoint, const NodeSpace& space) const;
    // The same, with the placement worked out up the tree.
    bool Raycast(Vec2 worldPoint) const;

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Copy(&Graphic::color), clone::Copy(&Graphic::raycastTarget)};
    }
};

// A component that wraps the drawing of its node's subtree (its node included).
class IDrawScope {
public:
    virtual ~IDrawScope() = default;
    virtual void BeginDrawScope(DrawContext& ctx) = 0;
    virtual void EndDrawScope(DrawContext& ctx) = 0;
};

// A component that can keep the pointer out of its node's subtree (its node included).
class IRaycastScope {
public:
    virtual ~IRaycastScope() = default;
    virtual bool AllowsRaycast(Vec2 worldPoint) const = 0;
};

// Alpha for a whole subtree, and a switch that lets the pointer through it.
class CanvasGroup : public Component, public IDrawScope, public IRaycastScope, public Cloneable<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    // Read by interactive widgets; the core keeps it only.
    bool interactable = true;

    void BeginDrawScope(DrawContext& ctx) override;
    void EndDrawScope(DrawContext& ctx) override;
    bool AllowsRaycast(Vec2) const override { return blocksRaycasts; }

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Copy(&CanvasGroup::alpha), clone::Copy(&CanvasGroup::blocksRaycasts),
                          clone::Copy(&CanvasGroup::interactable), clone::Skip(&CanvasGroup::saved_)};
    }

private:
    std::vector<float> saved_;  // the alpha outside it, put back once its subtree is drawn
};

// Draws root and everything active below it.
void DrawTree(DrawContext& ctx, GameObject& root);
// Draws every root of the loaded scenes: the active scene's, then the persistent ones.
void DrawScene(Renderer& renderer, std::uint32_t layerMask = ~0u);

// The topmost raycast-target Graphic under a reference-space point among root's subtree,
// in reverse draw order; inactive nodes, disabled graphics and subtrees an IRaycastScope
// refuses are skipped. nullptr when nothing is hit.
Graphic* RaycastTree(GameObject& root, Vec2 worldPoint);
// The same over every root in draw order (persistent roots are on top).
Graphic* RaycastScene(Vec2 worldPoint);

}  // namespace engine
