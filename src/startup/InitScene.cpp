#include "startup/InitScene.h"

#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Canvas.h"
#include "startup/InitLoader.h"
#include "startup/InitLogic.h"
#include "ui/DefaultUI.h"

namespace startup {
namespace {

// The root's curtain stands closed once it starts; the start-up shows as it opens.
class OpenCurtainOnStart : public engine::Component {
protected:
    void Start() override { DefaultUI::CurtainOpen(1, {}); }
};

const engine::Color kBackdrop = engine::Color::FromBytes(0x2a, 0x10, 0x33);
const engine::Color kGold = engine::Color::FromBytes(0xe8, 0xc3, 0x6a);
const engine::Color kRose = engine::Color::FromBytes(0xe8, 0x5d, 0x8a);
const engine::Color kTrack = engine::Color::FromBytes(0x14, 0x06, 0x18);

engine::Image* Box(const char* name, engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size,
                   engine::Color color, float rotation = 0.0f) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->transform().anchoredPosition = position;
    node->transform().sizeDelta = size;
    node->transform().localRotation = rotation;
    auto* image = node->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

}  // namespace

InitLoader* BuildInitScene() {
    auto* canvas = engine::Canvas::Create("InitCanvas");
    engine::GameObject* root = canvas->gameObject();
    Box("Backdrop", root, {0, 0}, {1080, 1920}, kBackdrop);
    Box("GlowTop", root, {0, 640}, {1080, 240}, kRose.WithAlpha(0.3f));

    // A heart of a turned square and two lobes, the title card's mark.
    engine::GameObject* heart = engine::GameObject::Create("Mark", root);
    heart->transform().anchoredPosition = {0, 160};
    Box("HeartBody", heart, {0, -20}, {170, 170}, kRose, 45.0f);
    Box("HeartLobeLeft", heart, {-60, 45}, {120, 120}, kRose, 45.0f);
    Box("HeartLobeRight", heart, {60, 45}, {120, 120}, kRose, 45.0f);

    // The meter: a dark track with a gold rim and the rose fill inside it.
    engine::GameObject* meter = engine::GameObject::Create("Meter", root);
    meter->transform().anchoredPosition = {0, -560};
    Box("MeterRim", meter, {0, 0}, {820, 64}, kGold);
    Box("MeterTrack", meter, {0, 0}, {808, 52}, kTrack);
    engine::Image* fill = Box("MeterFill", meter, {0, 0}, {800, 44}, kRose);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;

    // The indicator turns while the download runs.
    engine::Image* indicator = Box("Loading", root, {0, -420}, {72, 72}, kGold, 45.0f);
    engine::Tweens::RotateBy(indicator->gameObject(), -1.0f, 1.2f)
        .SetEase(engine::tween::Ease::Linear)
        .SetLoop(engine::tween::LoopType::Restart);
    indicator->gameObject()->SetActive(false);

    engine::GameObject* logic = engine::GameObject::Create("InitLogic", root);
    auto* loader = logic->AddComponent<InitLoader>();
    loader->imgLoading = indicator;
    loader->imgMeter = fill;
    logic->AddComponent<InitLogic>()->initLoader = loader;
    engine::GameObject::Create("CurtainOpener", root)->AddComponent<OpenCurtainOnStart>();
    return loader;
}

}  // namespace startup
