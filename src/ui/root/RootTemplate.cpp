#include "ui/root/RootTemplate.h"

#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/widgets/CameraGate.h"
#include "engine/widgets/Widgets.h"
#include "ui/DefaultUI.h"
#include "ui/dialog/DialogManager.h"
#include "ui/dialog/DialogTemplate.h"
#include "ui/footer/FooterTemplate.h"
#include "ui/look/ShellLook.h"
#include "ui/message/MessageWindowTemplate.h"
#include "ui/root/EffectCanvasOrder.h"
#include "ui/root/uGUIRichOutline.h"

namespace ui {
namespace {

constexpr engine::Color kBlackRest{0, 0, 0, 0.62f};
// The guide's window sits above the footer, so a highlighted footer button and its
// label stay clear of it.
constexpr engine::Vec2 kGuideWindowPosition{0, -400};

std::filesystem::path Character(const char* name) {
    return Utilities::PlayerSettingsValue::ContentFolder() / "Resources/Characters" / name;
}

engine::Camera* MakeCamera(const char* name, engine::GameObject* root, float depth, std::uint32_t mask) {
    auto* camera = engine::GameObject::Create(name, root)->AddComponent<engine::Camera>();
    camera->depth = depth;
    camera->cullingMask = mask;
    return camera;
}

void BuildCurtain(engine::GameObject* root, DefaultUI& ui) {
    auto* canvas = engine::Canvas::Create("CurtainCanvas", root, DefaultUI::kCurtainCanvasSortingOrder);
    // The curtain never takes a tap: a curtain left standing must not lock the game.
    canvas->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    engine::GameObject* curtain = engine::GameObject::Create("Curtain", canvas->gameObject());
    curtain->transform().StretchToParent();
    auto* figure = curtain->AddComponent<engine::SkeletonAnimation>();
    figure->Load(Character("Curtain"));
    ui.animeCurtain = figure;
}

// The change caption pops over the floor, under whatever menu is open.
void BuildChangeCaption(engine::GameObject* root, DefaultUI& ui) {
    auto* canvas = engine::Canvas::Create("ChangeCanvas", root, DefaultUI::kChangeCanvasSortingOrder);
    canvas->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);
    engine::GameObject* caption = engine::GameObject::Create("TxtChange", canvas->gameObject());
    caption->transform().anchoredPosition = {0, 180};
    caption->transform().sizeDelta = {1000, 260};
    auto* text = caption->AddComponent<engine::Text>();
    text->fontSize = 168;
    text->fontStyle = engine::text::FontStyle::Bold;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wrap = false;
    text->raycastTarget = false;
    text->SetText("CHANGE!");
    auto* outline = caption->AddComponent<uGUIRichOutline>();
    outline->effectDistance = {9, 9};
    outline->useGraphicAlpha = true;
    caption->SetActive(false);
    ui.txtChange = text;
}

void BuildBlackPanel(engine::GameObject* root, DefaultUI& ui) {
    auto* canvas = engine::Canvas::Create("BlackCanvas", root, DefaultUI::kBlackCanvasSortingOrder);
    engine::GameObject* panel = engine::GameObject::Create("BlackPanel", canvas->gameObject());
    panel->transform().StretchToParent();
    // While shown it keeps taps off everything below; highlights sit above it.
    panel->AddComponent<engine::Image>()->color = kBlackRest;
    panel->SetActive(false);
    ui.blackPanel = panel;
}

void BuildSpotlight(engine::GameObject* root, DefaultUI& ui, engine::Camera* camera) {
    auto* canvas = engine::Canvas::Create("SpotlightCanvas", root, DefaultUI::kSpotlightCanvasSortingOrder);
    canvas->gameObject()->AddComponent<engine::CameraGate>()->camera = camera;
    canvas->gameObject()->SetActive(false);
    ui.spotlightCanvas = canvas->gameObject();

    // The label template: two lines (text and arrow), gold on a dark outline.
    engine::GameObject* label = engine::GameObject::Create("SpotlightUITEXTPrefab", root);
    label->transform().sizeDelta = {900, 150};
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 50;
    text->fontStyle = engine::text::FontStyle::Bold;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = look::kGold;
    text->lineSpacing = 1.05f;
    text->raycastTarget = false;
    auto* outline = label->AddComponent<uGUIRichOutline>();
    outline->copyCount = 12;
    outline->effectColor = engine::Color::FromBytes(0x1c, 0x0c, 0x24);
    outline->effectDistance = {4, 4};
    label->SetActive(false);
    ui.SpotlightUITEXTPrefab = label;
}

void BuildGuide(engine::GameObject* root, DefaultUI& ui, engine::Camera* camera) {
    auto* canvas = engine::Canvas::Create("BoyCanvas", root, DefaultUI::kGuideCanvasSortingOrder);
    canvas->gameObject()->AddComponent<engine::CameraGate>()->camera = camera;
    engine::GameObject* guide = canvas->gameObject();

    // The waiter stands on the window's upper edge at the right, clear of the speaker tab.
    engine::GameObject* figureNode = engine::GameObject::Create("Boy", guide);
    figureNode->transform().anchoredPosition = {310, kGuideWindowPosition.y + 150};
    figureNode->transform().localScale = {0.62f, 0.62f};
    auto* figure = figureNode->AddComponent<engine::SkeletonAnimation>();
    figure->Load(Character("Waiter"));
    figure->state().SetAnimation(0, "wait", true);
    ui.boyAnimation = figure;

    ui.messageBox = BuildMessageWindow(guide, {.speakerLabel = true, .position = kGuideWindowPosition});
    guide->SetActive(false);
    ui.boyCanvas = guide;
}

}  // namespace

void BuildRootLayers(engine::GameObject* root, DefaultUI& ui) {
    // Plain scene nodes outside canvases are drawn by cameras once any exists: the main
    // camera draws them all but the highlight and effect layers.
    const std::uint32_t own = engine::Layers::Mask(engine::Layers::kSpotlight) | engine::Layers::Mask(engine::Layers::kEffect);
    MakeCamera("MainCamera", root, -1, engine::Layers::kEverything & ~own);
    ui.cameraSPEffect = MakeCamera("CameraSPEffect", root, DefaultUI::kEffectDepth, engine::Layers::Mask(engine::Layers::kEffect));
    engine::Camera* spotlight =
        MakeCamera("SpotlightCamera", root, DefaultUI::kSpotlightDepth, engine::Layers::Mask(engine::Layers::kSpotlight));
    spotlight->gameObject()->SetActive(false);
    ui.cameraSpotlight = spotlight;

    auto* footerCanvas = engine::Canvas::Create("FooterCanvas", root, DefaultUI::kFooterCanvasSortingOrder);
    Footer* footer = BuildFooter(footerCanvas->gameObject());
    // The shop floor shows it when its scene starts.
    footer->gameObject()->SetActive(false);
    ui.mFooter = footer;
    BuildChangeCaption(root, ui);
    ui.menuCanvas = engine::Canvas::Create("MenuCanvas", root, DefaultUI::kMenuCanvasSortingOrder)->gameObject();
    BuildCurtain(root, ui);
    ui.noticeCanvas = engine::Canvas::Create("NoticeCanvas", root, DefaultUI::kNoticeCanvasSortingOrder)->gameObject();
    BuildBlackPanel(root, ui);

    auto* canvas = engine::Canvas::Create("DefaultCanvas", root, DefaultUI::kDefaultCanvasSortingOrder);
    ui.defaultCanvas = canvas->gameObject();
    engine::GameObject* dialogs = engine::GameObject::Create("DialogManager", root);
    auto* manager = dialogs->AddComponent<DialogManager>();
    manager->defaultDialogPrefab = BuildDialogTemplate(dialogs);

    BuildSpotlight(root, ui, spotlight);
    BuildGuide(root, ui, spotlight);

    // Effects (particles of the special events) go here, on the "Effect" layer; they show
    // while the special-effect camera is on and stack by its depth.
    auto* effects = engine::Canvas::Create("EffectCanvas", root, EffectCanvasOrder::kAboveGuide);
    effects->GetComponent<engine::GraphicRaycaster>()->SetEnabled(false);  // effects take no taps
    effects->gameObject()->AddComponent<engine::CameraGate>()->camera = ui.cameraSPEffect.Get();
    auto* order = effects->gameObject()->AddComponent<EffectCanvasOrder>();
    order->camera = ui.cameraSPEffect;
    order->guideDepth = DefaultUI::kSpotlightDepth;
    engine::Layers::SetLayerRecursively(effects->gameObject(), engine::Layers::kEffect);
    ui.effectCanvas = effects->gameObject();
}

}  // namespace ui
