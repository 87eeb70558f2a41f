// Stand-in for the start-up scene "init" until the real one exists: a title card drawn
// from plain image nodes (text arrives with the widget layer).
#include "app/scenes/StartupScenes.h"
#include "menus/MenusInstall.h"
#include "engine/render/Image.h"
#include "engine/scene/SceneManager.h"
#include "ui/DefaultUI.h"

namespace app {
namespace {

// Starts after the interface root, which it was created after.
class OpenCurtainOnStart : public engine::Component {
protected:
    void Start() override { DefaultUI::CurtainOpen(1, {}); }
};

engine::GameObject* Panel(const char* name, engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size,
                          engine::Color color, float rotation = 0.0f) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    auto& t = node->transform();
    t.anchoredPosition = position;
    t.sizeDelta = size;
    t.localRotation = rotation;
    node->AddComponent<engine::Image>()->color = color;
    return node;
}

void BuildTitleCard() {
    engine::GameObject* background = engine::GameObject::Create("Background");
    background->transform().StretchToParent();
    background->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x3a, 0x12, 0x3f);

    const engine::Color gold = engine::Color::FromBytes(0xe8, 0xc3, 0x6a);
    const engine::Color rose = engine::Color::FromBytes(0xd9, 0x4f, 0x7c);
    Panel("GlowTop", background, {0, 640}, {1080, 220}, rose.WithAlpha(0.35f));
    Panel("GlowBottom", background, {0, -700}, {1080, 160}, rose.WithAlpha(0.25f));

    engine::GameObject* card = Panel("TitleCard", background, {0, 80}, {860, 520}, engine::Color::FromBytes(0x1d, 0x08, 0x22));
    Panel("BorderTop", card, {0, 250}, {860, 12}, gold);
    Panel("BorderBottom", card, {0, -250}, {860, 12}, gold);
    Panel("BorderLeft", card, {-424, 0}, {12, 512}, gold);
    Panel("BorderRight", card, {424, 0}, {12, 512}, gold);

    // A heart from a turned square and two round-ish lobes.
    engine::GameObject* heart = engine::GameObject::Create("Heart", card);
    heart->transform().anchoredPosition = {0, 20};
    heart->transform().sizeDelta = {240, 240};
    Panel("HeartBody", heart, {0, -20}, {170, 170}, rose, 45.0f);
    Panel("HeartLobeLeft", heart, {-60, 45}, {120, 120}, rose, 45.0f);
    Panel("HeartLobeRight", heart, {60, 45}, {120, 120}, rose, 45.0f);

    for (int i = 0; i < 5; ++i) {
        const float x = -240.0f + 120.0f * float(i);
        Panel("Sparkle", background, {x, -380}, {36, 36}, gold, 45.0f);
    }
}

}  // namespace

void RegisterStartupScenes() {
    engine::SceneManager::Register(kFirstScene, [] {
        CreateApplicationManagers();
        DefaultUI::Create();  // the interface root: dialogs (the quit question) from the first scene on
        menus::InstallMenus();
        BuildTitleCard();
        // The root's curtain stands closed once it starts; the card shows as it opens.
        engine::GameObject::Create("CurtainOpener")->AddComponent<OpenCurtainOnStart>();
    });
}

}  // namespace app
