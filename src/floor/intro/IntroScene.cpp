/*
 * Builds the intro's node tree in code and stores the parts the story needs in IntroLogic's public
 * fields. Siblings created later are drawn above earlier ones, so the order of the calls is the
 * layering: background, opening panel, main panel, decoration. Inside a panel the figures come
 * before the window, which therefore covers them. The opening panel, both windows and the name
 * entry are left inactive, and IntroLogic switches them on as its steps need them.
 */
#include "floor/intro/IntroScene.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollRect.h"
#include "floor/PackagedResources.h"
#include "floor/intro/IntroLogic.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/PanelParts.h"
#include "ui/look/ShellLook.h"
#include "ui/message/MessageWindowTemplate.h"

namespace shopfloor {
namespace {

using Key = Tabula::Languages::rowIds;

// Appends the node as the parent's newest child, so moving a call to this helper also changes what
// covers what.
engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->transform().anchoredPosition = position;
    node->transform().sizeDelta = size;
    return node;
}

engine::SkeletonAnimation* Figure(const char* name, engine::GameObject* parent, engine::Vec2 position,
                                  const std::string& resource) {
    auto* figure = Node(name, parent, position, {10, 10})->AddComponent<engine::SkeletonAnimation>();
    // The data is loaded directly rather than through LoadAsync, so it is in place before the
    // animation is set. A missing resource skips only SetData; the figure is still returned.
    if (auto data = engine::SkeletonAnimation::LoadData(PackagedResources::Folder() / resource)) figure->SetData(data);
    figure->state().SetAnimation(0, "wait", true);
    return figure;
}

// The entry: a hint above a white box holding the typed name, and the confirm button.
void BuildNameEntry(IntroLogic& logic, engine::GameObject* panel) {
    engine::GameObject* frame = Node("InputFrame", panel, {0, -560}, {900, 460});
    frame->AddComponent<ui::RoundedPanel>()->SetLook(ui::look::kFrame);
    logic.inputFrame = frame;

    engine::GameObject* hintNode = Node("Hint", frame, {0, 140}, {840, 90});
    ui::look::Label(hintNode, TabulaStringLocalize::GetLocalize(Key::TutorialOwnerNameInput), 38);

    engine::GameObject* box = Node("InputName", frame, {0, 20}, {760, 110});
    box->AddComponent<ui::RoundedPanel>()->SetLook({.fill = engine::Color::white(), .radius = 18});
    box->AddComponent<engine::RectMask2D>();   // a long name scrolls inside the box
    auto* field = box->AddComponent<engine::InputField>();
    // The length limit is kept here alone: OnClickSetName checks only for an empty name and stores
    // whatever the field holds.
    field->characterLimit = kUserNameLimit;
    engine::GameObject* textNode = Node("Text", box, {0, 0}, {700, 100});
    auto* text = textNode->AddComponent<engine::Text>();
    text->fontSize = 52;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Without wrapping, a long name stays on one line and is clipped by the box's mask. The text
    // is 700 wide in a box of 760, which leaves 60 units spare.
    text->wrap = false;
    text->color = engine::Color::FromBytes(0x2b, 0x1a, 0x3f);
    text->raycastTarget = false;
    field->textComponent = text;
    logic.inputName = field;

    auto* confirm = ui::look::LabelledButton("btnSetName", frame, {260, 40, 380, 120}, ui::look::kConfirmButton,
                                             TabulaStringLocalize::GetLocalize(Key::Enter));
    IntroLogic* owner = &logic;
    confirm->onClick.AddListener(engine::BindWeak(owner, [owner] { owner->OnClickSetName(); }));
    frame->SetActive(false);
}

}  // namespace

IntroLogic* BuildIntroScene() {
    auto* canvas = engine::Canvas::Create("IntroCanvas");
    engine::GameObject* root = canvas->gameObject();
    engine::GameObject* background = Node("Background", root, {0, 0}, {1080, 1920});
    // The logic has a node of its own beside the panels, so hiding a panel does not deactivate the
    // component that runs the story.
    auto* logic = Node("IntroLogic", root, {0, 0}, {10, 10})->AddComponent<IntroLogic>();
    logic->spriteBackground = background->AddComponent<engine::Image>();
    logic->spriteBackground->color = engine::Color::black();

    // Step 1: the heroine alone on a dark stage, in her own window.
    engine::GameObject* intro = Node("PanelIntro", root, {0, 0}, {1080, 1920});
    intro->AddComponent<engine::Image>()->color = engine::Color::FromBytes(0x1c, 0x0c, 0x24);
    logic->introAnimation = Figure("IntroHeroine", intro, {0, -420}, "Characters/Heroine");
    logic->messageBoxIntro = ui::BuildMessageWindow(intro, {.speakerLabel = true, .position = {0, -580}});
    logic->panelIntro = intro;
    intro->SetActive(false);

    engine::GameObject* main = Node("PanelInput", root, {0, 0}, {1080, 1920});
    // The waiter and the heroine stand on the same spot, so the story shows one of them at a time.
    logic->boyAnimation = Figure("Waiter", main, {0, -420}, "Characters/Waiter");
    logic->tevriAnimation = Figure("Heroine", main, {0, -420}, "Characters/Heroine");
    logic->messageBoxInput = ui::BuildMessageWindow(main, {.speakerLabel = true, .position = {0, -580}});
    logic->messageBoxIntro->gameObject()->SetActive(false);
    logic->messageBoxInput->gameObject()->SetActive(false);
    // The entry sits at y -560, almost on the window at -580. The two share that place in turn:
    // IntroLogic hides the window before it shows the entry.
    BuildNameEntry(*logic, main);
    logic->panelInput = main;

    // Decoration: a dot of light in the corner, and the dark band under the window.
    engine::GameObject* dot = Node("Dot", root, {480, 900}, {60, 60});
    logic->txtDot = dot->AddComponent<engine::Text>();
    logic->txtDot->SetText("・");
    logic->txtDot->fontSize = 40;
    logic->txtDot->raycastTarget = false;
    engine::GameObject* band = Node("Black", root, {0, -900}, {1080, 120});
    logic->imgBlack = band->AddComponent<engine::Image>();
    logic->imgBlack->color = engine::Color::clear();
    // The band lies above the panels in the tree, so even while transparent it must not take
    // presses meant for them.
    logic->imgBlack->raycastTarget = false;
    return logic;
}

}  // namespace shopfloor
