#include "platform/desktop/Overlay.h"

#include "engine/loop/Runtime.h"
#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"

namespace platform::desktop {
namespace {

engine::WeakRef<engine::GameObject>& Canvas() {
    static engine::WeakRef<engine::GameObject> canvas;
    return canvas;
}

}  // namespace

engine::GameObject* OverlayCanvas() {
    if (engine::GameObject* existing = Canvas().Get()) return existing;
    if (!engine::Runtime::Current()) return nullptr;
    engine::GameObject* root = engine::GameObject::Create("PlatformStandIns");
    root->transform().StretchToParent();
    engine::DontDestroyOnLoad(root);
    engine::GameObject* canvas = engine::Canvas::Create("StandInCanvas", root, kOverlaySortingOrder)->gameObject();
    Canvas() = canvas;
    return canvas;
}

engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vec2 center, engine::Vec2 size,
                        engine::Color color) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->transform().sizeDelta = size;
    node->transform().anchoredPosition = center;
    node->AddComponent<engine::Image>()->color = color;
    return node;
}

engine::GameObject* ModalWindow(const std::string& name, engine::Vec2 windowSize, engine::Color windowColor) {
    engine::GameObject* canvas = OverlayCanvas();
    if (!canvas) return nullptr;
    engine::GameObject* dim = engine::GameObject::Create(name, canvas);
    dim->transform().StretchToParent();
    dim->AddComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
    return Box("Window", dim, {0, 0}, windowSize, windowColor);
}

engine::Text* Label(engine::GameObject* parent, const std::string& text, int fontSize, engine::Color color) {
    engine::GameObject* node = engine::GameObject::Create("Label", parent);
    node->transform().StretchToParent();
    auto* label = node->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

engine::Button* TextButton(const std::string& name, engine::GameObject* parent, engine::Vec2 center,
                           engine::Vec2 size, const std::string& label, std::function<void()> onClick) {
    engine::GameObject* node = Box(name, parent, center, size, engine::Color::FromBytes(0x30, 0x7a, 0xd8));
    auto* button = node->AddComponent<engine::Button>();
    Label(node, label, 44, engine::Color::white())->fontStyle = engine::text::FontStyle::Bold;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace platform::desktop
