#include "engine/render/Graphic.h"

#include "engine/render/NodeSpace.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

constexpr Rect kReferenceRect{0.0f, 0.0f, kReferenceSize.x, kReferenceSize.y};

bool LayerVisible(std::uint32_t mask, int layer) {
    return layer < 0 || layer > 31 || ((mask >> layer) & 1u) != 0;
}

void DrawNode(DrawContext& ctx, GameObject& node, const Matrix2D& parentWorld, const Rect& parentRect) {
    if (!node.activeSelf()) return;
    const RectTransform& t = node.transform();
    const Matrix2D world = parentWorld * t.LocalToParentMatrixIn(parentRect);
    const Rect rect = t.RectIn(parentRect);

    // Scopes are rare; a small fixed list avoids an allocation per node.
    IDrawScope* scopes[8];
    int scopeCount = 0;
    for (Component* c : node.components()) {
        if (scopeCount == 8 || !c->isActiveAndEnabled()) continue;
        if (auto* scope = dynamic_cast<IDrawScope*>(c)) {
            ctx.world = world;
            ctx.rect = rect;
            scope->BeginDrawScope(ctx);
            scopes[scopeCount++] = scope;
        }
    }
    if (LayerVisible(ctx.layerMask, node.layer())) {
        for (Component* c : node.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* graphic = dynamic_cast<Graphic*>(c)) {
                ctx.world = world;
                ctx.rect = rect;
                graphic->Draw(ctx);
            }
        }
    }
    for (GameObject* child : node.children()) DrawNode(ctx, *child, world, rect);
    for (int i = scopeCount - 1; i >= 0; --i) {
        ctx.world = world;
        ctx.rect = rect;
        scopes[i]->EndDrawScope(ctx);
    }
}

Graphic* RaycastNode(GameObject& node, Vec2 point, const NodeSpace& space) {
    if (!node.activeSelf()) return nullptr;
    for (Component* c : node.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* scope = dynamic_cast<IRaycastScope*>(c); scope && !scope->AllowsRaycast(point)) return nullptr;
    }
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = RaycastNode(**it, point, NodeSpace(**it, space))) return hit;
    const auto& components = node.components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = dynamic_cast<Graphic*>(*it);
        if (graphic && graphic->raycastTarget && graphic->isActiveAndEnabled() && graphic->Raycast(point, space))
            return graphic;
    }
    return nullptr;
}

// The matrix and rectangle a node is laid out in (its parent's), computed up the chain.
void ParentSpace(const GameObject& node, Matrix2D& world, Rect& rect) {
    if (const GameObject* parent = node.parent()) {
        world = parent->transform().LocalToWorldMatrix();
        rect = parent->transform().rect();
    } else {
        world = Matrix2D::Identity();
        rect = kReferenceRect;
    }
}

}  // namespace

bool Graphic::Raycast(Vec2 worldPoint, const NodeSpace& space) const {
    return RectTransform::Contains(space.world(), space.rect(), worldPoint);
}

bool Graphic::Raycast(Vec2 worldPoint) const { return Raycast(worldPoint, NodeSpace(*gameObject())); }

void CanvasGroup::BeginDrawScope(DrawContext& ctx) {
    saved_.push_back(ctx.alpha);
    ctx.alpha *= alpha;
}

void CanvasGroup::EndDrawScope(DrawContext& ctx) {
    if (saved_.empty()) return;
    ctx.alpha = saved_.back();
    saved_.pop_back();
}

void DrawTree(DrawContext& ctx, GameObject& root) {
    if (!root.activeInHierarchy()) return;
    Matrix2D world;
    Rect rect;
    ParentSpace(root, world, rect);
    DrawNode(ctx, root, world, rect);
}

void DrawScene(Renderer& renderer, std::uint32_t layerMask) {
    DrawContext ctx{renderer, Matrix2D::Identity(), kReferenceRect, 1.0f, layerMask};
    for (GameObject* root : SceneManager::GetAllRootGameObjects()) DrawNode(ctx, *root, Matrix2D::Identity(), kReferenceRect);
}

Graphic* RaycastTree(GameObject& root, Vec2 worldPoint) {
    if (!root.activeInHierarchy()) return nullptr;
    return RaycastNode(root, worldPoint, NodeSpace(root));
}

Graphic* RaycastScene(Vec2 worldPoint) {
    const std::vector<GameObject*> roots = SceneManager::GetAllRootGameObjects();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (Graphic* hit = RaycastNode(**it, worldPoint, NodeSpace(**it))) return hit;
    return nullptr;
}

}  // namespace engine
