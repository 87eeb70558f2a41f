#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneManager.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/ComponentKinds.h"
#include "engine/widgets/DrawPasses.h"

namespace engine {
namespace {

void CollectRootCanvases(GameObject& node, std::vector<Canvas*>& out) {
    if (!node.activeSelf()) return;
    if (Canvas* canvas = kinds::Find<Canvas>(node)) {
        if (canvas->enabled()) out.push_back(canvas);
        return;   // a switched-off canvas hides its subtree
    }
    for (GameObject* child : node.children()) CollectRootCanvases(*child, out);
}

}  // namespace

Canvas* Canvas::Create(std::string name, GameObject* parent, int sortingOrder, engine::Camera* camera) {
    GameObject* node = GameObject::Create(std::move(name), parent);
    node->transform().StretchToParent();
    node->AddComponent<GraphicRaycaster>();
    node->AddComponent<CanvasScaler>();
    auto* canvas = node->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    if (camera) {
        canvas->renderMode = RenderMode::Camera;
        canvas->worldCamera = camera;
    }
    return canvas;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> canvases;
    for (GameObject* root : SceneManager::GetAllRootGameObjects()) CollectRootCanvases(*root, canvases);
    return canvases;
}

Canvas* Canvas::Of(const GameObject* object, bool includeDisabled) {
    for (const GameObject* node = object; node; node = node->parent())
        if (Canvas* canvas = node->GetComponent<Canvas>(); canvas && (includeDisabled || canvas->enabled())) return canvas;
    return nullptr;
}

void Canvas::OnEnable() { DrawPasses::Install(); }

void Canvas::OnDisable() {}

float CanvasScaler::ScaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine
