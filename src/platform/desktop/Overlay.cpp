#include "platform/desktop/Overlay.h"

#include "engine/input/Input.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Image.h"
#include "engine/widgets/Canvas.h"

namespace platform::desktop {
namespace {

constexpr engine::Color kBandColor = engine::Color::FromBytes(0x0e, 0x0c, 0x12);

// The band the surface has below the game's frame, 0 without one.
float BandBelow() {
    const engine::Runtime* runtime = engine::Runtime::Current();
    const engine::Renderer* renderer = runtime ? runtime->renderer() : nullptr;
    return renderer ? -renderer->view().yMin() : 0.0f;
}

engine::WeakRef<engine::GameObject>& Canvas() {
    static engine::WeakRef<engine::GameObject> canvas;
    return canvas;
}

// Marks a modal window's dim: counts the open ones and answers the back key.
class Modal final : public engine::Component {
public:
    static inline int open = 0;
    engine::WeakRef<engine::Button> backButton;

protected:
    void Awake() override { ++open; }
    void OnDestroy() override { --open; }
    void Update() override {
        if (engine::Input::BackKeyReleased() && backButton) backButton->Press();
    }
};

}  // namespace

engine::GameObject* OverlayCanvas() {
    if (engine::GameObject* existing = Canvas().Get()) return existing;
    if (!engine::Runtime::Current()) return nullptr;
    engine::GameObject* root = engine::GameObject::Create("PlatformStandIns");
    root->transform().StretchToParent();
    engine::DontDestroyOnLoad(root);
    engine::GameObject* canvas = engine::Canvas::Create("StandInCanvas", root, kOverlaySortingOrder)->gameObject();
    Canvas() = canvas;
    if (const float band = BandBelow(); band > 0) BandNode("BannerBand", canvas, band, kBandColor)->GetComponent<engine::Image>()->raycastTarget = false;
    return canvas;
}

engine::GameObject* BandNode(const std::string& name, engine::GameObject* parent, float height, engine::Color color) {
    engine::GameObject* node = Box(name, parent, {0, 0}, {0, height}, color);
    auto& t = node->transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    t.pivot = {0.5f, 1.0f};
    return node;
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
    // A system screen covers the whole surface, the banner's band too.
    const float band = BandBelow();
    dim->transform().sizeDelta.y = band;
    dim->transform().anchoredPosition.y = -band / 2;
    dim->AddComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
    dim->AddComponent<Modal>();
    return Box("Window", dim, {0, band / 2}, windowSize, windowColor);  // centred on the frame
}

void SetBackKeyButton(engine::GameObject* window, engine::Button* button) {
    if (Modal* modal = window && window->parent() ? window->parent()->GetComponent<Modal>() : nullptr) modal->backButton = button;
}

bool IsModalOpen() { return Modal::open > 0; }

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
