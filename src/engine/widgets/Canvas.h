#pragma once
// Canvases: the layers of the interface. Each root canvas (one with no canvas above it)
// is drawn as a unit: canvases bound to a camera with that camera's pass, in sortingOrder
// (ties in tree order); overlay canvases (no camera) after every camera, above them all.
// A canvas takes pointer input through its GraphicRaycaster; switching that off lets
// every tap through its subtree to what lies below. A disabled Canvas component hides
// its subtree (drawn nothing, hit nothing).
//
//   auto* canvas = engine::Canvas::Create("MenuCanvas", uiRoot, /*sortingOrder*/ 10);
//   canvas->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);  // blocks input
//
// A canvas fills its parent's rectangle; put it at a root or under full-screen parents.
#include "engine/render/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Camera.h"
#include "engine/widgets/Clone.h"

namespace engine {

class Canvas : public Component, public Cloneable<Canvas> {
public:
    enum class RenderMode { Overlay, Camera };
    RenderMode renderMode = RenderMode::Overlay;
    // For RenderMode::Camera: drawn only by this camera's pass, and not at all while the
    // camera is gone or off.
    WeakRef<engine::Camera> worldCamera;
    int sortingOrder = 0;

    // A full-size node with a Canvas, a GraphicRaycaster and a CanvasScaler.
    static Canvas* Create(std::string name, GameObject* parent = nullptr, int sortingOrder = 0,
                          engine::Camera* camera = nullptr);

    // The enabled root canvases in tree order (for the draw passes).
    static std::vector<Canvas*> RootCanvases();
    // The nearest canvas at or above object (only enabled ones unless asked), or nullptr.
    static Canvas* Of(const GameObject* object, bool includeDisabled = false);

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Copy(&Canvas::renderMode), clone::Link(&Canvas::worldCamera), clone::Copy(&Canvas::sortingOrder)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Lets the pointer hit the graphics of its canvas; disabled, the canvas takes no input.
class GraphicRaycaster : public Component, public Cloneable<GraphicRaycaster> {
public:
    static constexpr auto CloneMembers() { return std::tuple{}; }
};

// The reference resolution layouts were made for and how a screen maps to it.
class CanvasScaler : public Component, public Cloneable<CanvasScaler> {
public:
    Vec2 referenceResolution = kReferenceSize;
    // 0: fit the width, 1: fit the height, in between: a blend (in log space).
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per reference unit for a screen of this many pixels.
    float ScaleFactor(Vec2 screenPixels) const;

    static constexpr auto CloneMembers() {
        return std::tuple{clone::Copy(&CanvasScaler::referenceResolution), clone::Copy(&CanvasScaler::matchWidthOrHeight)};
    }
};

}  // namespace engine
