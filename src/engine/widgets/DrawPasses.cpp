#include "engine/widgets/DrawPasses.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/input/EventSystem.h"
#include "engine/loop/FrameHooks.h"
#include "engine/loop/Runtime.h"
#include "engine/render/NodeSpace.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ComponentKinds.h"
#include "engine/widgets/Layout.h"

namespace engine::DrawPasses {
namespace {

Runtime* g_installedFor = nullptr;


bool IsCanvasNode(const GameObject& node) {
    const Canvas* canvas = kinds::Find<Canvas>(node);
    return canvas && canvas->enabled();
}

// A node whose Canvas component is switched off shows nothing of its subtree.
bool IsHiddenCanvas(const GameObject& node) {
    const Canvas* canvas = kinds::Find<Canvas>(node);
    return canvas && !canvas->enabled();
}

bool OnMask(const GameObject& node, std::uint32_t mask) { return (mask & Layers::Mask(node.layer())) != 0; }

constexpr Rect kReferenceRect{0.0f, 0.0f, kReferenceSize.x, kReferenceSize.y};

// Where a node is laid out: its parent's world matrix and rectangle.
struct Space {
    Matrix2D world;
    Rect rect;
};

Space ParentSpace(const GameObject& node) {
    if (const GameObject* parent = node.parent()) return {parent->transform().LocalToWorldMatrix(), parent->transform().rect()};
    return {Matrix2D::Identity(), kReferenceRect};
}

void Draw(DrawContext& ctx, GameObject& node, const Space& parent, bool skipCanvases) {
    if (!node.activeSelf() || IsHiddenCanvas(node) || (skipCanvases && IsCanvasNode(node))) return;
    const RectTransform& t = node.transform();
    const Space space{parent.world * t.LocalToParentMatrixIn(parent.rect), t.RectIn(parent.rect)};
    IDrawScope* scopes[8];
    int scopeCount = 0;
    for (Component* c : node.components()) {
        if (scopeCount == 8 || !c->isActiveAndEnabled()) continue;
        if (auto* scope = kinds::As<IDrawScope>(c)) {
            ctx.world = space.world;
            ctx.rect = space.rect;
            scope->BeginDrawScope(ctx);
            scopes[scopeCount++] = scope;
        }
    }
    if (OnMask(node, ctx.layerMask)) {
        for (Component* c : node.components()) {
            auto* graphic = kinds::As<Graphic>(c);
            if (!graphic || !graphic->isActiveAndEnabled()) continue;
            ctx.world = space.world;
            ctx.rect = space.rect;
            graphic->Draw(ctx);
        }
    }
    for (GameObject* child : node.children()) Draw(ctx, *child, space, skipCanvases);
    for (int i = scopeCount - 1; i >= 0; --i) {
        ctx.world = space.world;
        ctx.rect = space.rect;
        scopes[i]->EndDrawScope(ctx);
    }
}

// The node's placement is worked out only for the nodes whose graphics take the pointer.
Graphic* Raycast(GameObject& node, Vec2 point, std::uint32_t mask, bool skipCanvases, bool isCanvasRoot,
                 const NodeSpace& space) {
    if (!node.activeSelf()) return nullptr;
    const Canvas* canvas = kinds::Find<Canvas>(node);
    if (canvas && (!canvas->enabled() || skipCanvases)) return nullptr;  // hidden, or drawn by its own pass
    for (Component* c : node.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* scope = kinds::As<IRaycastScope>(c); scope && !scope->AllowsRaycast(point)) return nullptr;
    }
    if (!isCanvasRoot && canvas) {
        // A nested canvas with its own raycaster switched off takes no input.
        if (auto* raycaster = node.GetComponent<GraphicRaycaster>(); raycaster && !raycaster->enabled()) return nullptr;
    }
    const auto& children = node.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* hit = Raycast(**it, point, mask, skipCanvases, false, NodeSpace(**it, space))) return hit;
    if (!OnMask(node, mask)) return nullptr;
    const auto& components = node.components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = kinds::As<Graphic>(*it);
        if (graphic && graphic->raycastTarget && graphic->isActiveAndEnabled() && graphic->Raycast(point, space))
            return graphic;
    }
    return nullptr;
}

bool TakesInput(const Canvas& canvas) {
    const auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
    return raycaster && raycaster->enabled();
}

// One pass: a camera (or none for the overlay) and the canvases it draws, in order.
struct Pass {
    Camera* camera;
    std::vector<Canvas*> canvases;
};

std::vector<Pass> Passes() {
    const auto cameras = Camera::AllCameras();
    std::vector<Pass> passes;
    for (Camera* camera : cameras) passes.push_back({camera, {}});
    Pass overlay{nullptr, {}};
    for (Canvas* canvas : Canvas::RootCanvases()) {
        if (canvas->renderMode == Canvas::RenderMode::Overlay) {
            overlay.canvases.push_back(canvas);
            continue;
        }
        Camera* camera = canvas->worldCamera.Get();
        for (auto& pass : passes)
            if (pass.camera == camera) pass.canvases.push_back(canvas);
    }
    passes.push_back(std::move(overlay));
    for (auto& pass : passes)
        std::stable_sort(pass.canvases.begin(), pass.canvases.end(),
                         [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return passes;
}

}  // namespace

void Install() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        FrameHooks::SetNamed("widgets.layout", FramePhase::Animate, [] {
            if (g_installedFor) LayoutRebuilder::RebuildAll();
        });
        FrameHooks::SetNamed("widgets.runtime-end", FramePhase::RuntimeEnd, [] {
            g_installedFor = nullptr;
            EventSystem::SetRaycaster({});
        });
    }
    Runtime* runtime = Runtime::Current();
    if (!runtime || runtime == g_installedFor) return;
    g_installedFor = runtime;
    runtime->SetSceneDrawer([](Renderer& renderer) { DrawAll(renderer); });
    EventSystem::SetRaycaster([](Vec2 point) { return RaycastAll(point); });
}

void DrawAll(Renderer& target) {
    LayoutRebuilder::RebuildAll();
    DrawPassesTo(target);
}

void DrawPassesTo(Renderer& renderer) {
    const auto passes = Passes();
    const auto roots = SceneManager::GetAllRootGameObjects();
    DrawContext ctx{renderer, Matrix2D::Identity(), {}, {}, {}};
    ctx.rect = kReferenceRect;
    ctx.alpha = 1.0f;
    ctx.layerMask = Layers::kEverything;
    const bool anyCamera = passes.size() > 1;
    for (const auto& pass : passes) {
        ctx.layerMask = pass.camera ? pass.camera->cullingMask : Layers::kEverything;
        ctx.alpha = 1.0f;
        // Plain nodes belong to the cameras; without any camera they are drawn first.
        if (pass.camera || !anyCamera)
            for (GameObject* root : roots) Draw(ctx, *root, Space{Matrix2D::Identity(), kReferenceRect}, true);
        for (Canvas* canvas : pass.canvases) {
            ctx.alpha = 1.0f;
            Draw(ctx, *canvas->gameObject(), ParentSpace(*canvas->gameObject()), false);
        }
    }
}

Graphic* RaycastAll(Vec2 point) {
    const auto passes = Passes();
    const bool anyCamera = passes.size() > 1;
    const auto roots = SceneManager::GetAllRootGameObjects();
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        const std::uint32_t mask = pass->camera ? pass->camera->cullingMask : Layers::kEverything;
        for (auto it = pass->canvases.rbegin(); it != pass->canvases.rend(); ++it) {
            if (!TakesInput(**it)) continue;
            GameObject& node = *(*it)->gameObject();
            if (Graphic* hit = Raycast(node, point, mask, false, true, NodeSpace(node))) return hit;
        }
        if (pass->camera || !anyCamera)
            for (auto root = roots.rbegin(); root != roots.rend(); ++root)
                if (Graphic* hit = Raycast(**root, point, mask, true, false, NodeSpace(**root))) return hit;
    }
    return nullptr;
}

namespace {

bool FullyTransparent(const GameObject& node) {
    for (Component* c : node.components())
        if (auto* group = kinds::As<CanvasGroup>(c); group && group->isActiveAndEnabled() && group->alpha <= 0.0f)
            return true;
    return false;
}

// The walk of Draw, without drawing.
void Visit(GameObject& node, std::uint32_t mask, bool skipCanvases, std::set<const GameObject*>& seen,
           const std::function<void(GameObject&)>& visit) {
    if (!node.activeSelf() || IsHiddenCanvas(node) || (skipCanvases && IsCanvasNode(node)) || FullyTransparent(node))
        return;
    if (OnMask(node, mask) && seen.insert(&node).second) visit(node);
    for (GameObject* child : node.children()) Visit(*child, mask, skipCanvases, seen, visit);
}

}  // namespace

void VisitDrawnNodes(const std::function<void(GameObject&)>& visit) {
    const auto passes = Passes();
    const auto roots = SceneManager::GetAllRootGameObjects();
    const bool anyCamera = passes.size() > 1;
    std::set<const GameObject*> seen;
    for (const auto& pass : passes) {
        const std::uint32_t mask = pass.camera ? pass.camera->cullingMask : Layers::kEverything;
        if (pass.camera || !anyCamera)
            for (GameObject* root : roots) Visit(*root, mask, true, seen, visit);
        for (Canvas* canvas : pass.canvases) Visit(*canvas->gameObject(), mask, false, seen, visit);
    }
}

void DrawSubtree(DrawContext& ctx, GameObject& node) { Draw(ctx, node, ParentSpace(node), false); }

Graphic* RaycastSubtree(GameObject& node, Vec2 point, std::uint32_t layerMask) {
    return Raycast(node, point, layerMask, false, true, NodeSpace(node));
}

}  // namespace engine::DrawPasses
