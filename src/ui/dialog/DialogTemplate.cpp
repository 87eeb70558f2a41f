#include "ui/dialog/DialogTemplate.h"

#include "engine/widgets/PressedLook.h"
#include "engine/widgets/Widgets.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/dialog/DefaultDialog.h"
#include "ui/look/ButtonRowLayout.h"
#include "ui/look/ShellLook.h"
#include "ui/share/ShareItemsTemplate.h"

namespace ui {
namespace {

constexpr float kFrameWidth = 980;
constexpr float kSidePadding = 56;
constexpr float kInnerWidth = kFrameWidth - 2 * kSidePadding;
constexpr float kButtonHeight = 132;
constexpr float kThirdButtonHeight = 112;
constexpr float kShareSlotHeight = 170;

engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vec2 size) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->transform().sizeDelta = size;
    return node;
}

void PreferHeight(engine::GameObject* node, float height) {
    node->AddComponent<engine::LayoutElement>()->preferredHeight = height;
}

engine::Text* Label(engine::GameObject* parent, int size, engine::text::FontStyle style) {
    engine::GameObject* node = engine::GameObject::Create("Label", parent);
    node->transform().StretchToParent();
    auto* label = node->AddComponent<engine::Text>();
    label->fontSize = size;
    label->fontStyle = style;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = look::kText;
    label->raycastTarget = false;
    return label;
}

// A face with a centred label; the face's colours are its picture, so the grey look of
// a disabled button darkens it.
engine::Button* MakeButton(const char* name, engine::GameObject* parent, const PanelLook& face, int labelSize,
                           engine::Text** label) {
    engine::GameObject* node = Node(name, parent, {370, kButtonHeight});
    node->AddComponent<RoundedPanel>()->SetLook(face);
    auto* button = node->AddComponent<engine::Button>();
    node->AddComponent<engine::PressedLook>();
    *label = Label(node, labelSize, engine::text::FontStyle::Bold);
    return button;
}

}  // namespace

engine::GameObject* BuildDialogTemplate(engine::GameObject* parent) {
    engine::GameObject* root = engine::GameObject::Create("DefaultDialog", parent);
    root->SetActive(false);
    root->transform().StretchToParent();
    auto* dialog = root->AddComponent<DefaultDialog>();
    dialog->tapGuard = root->AddComponent<engine::CanvasGroup>();

    // Taps beside the frame land on the backdrop and go no further: the dialog is modal.
    engine::GameObject* backdrop = engine::GameObject::Create("Background", root);
    backdrop->transform().StretchToParent();
    dialog->imgBackground = backdrop->AddComponent<engine::Image>();
    dialog->imgBackground->color = look::kDim;

    engine::GameObject* frame = Node("Frame", root, {kFrameWidth, 400});
    frame->AddComponent<RoundedPanel>()->SetLook(look::kFrame);
    auto* column = frame->AddComponent<engine::VerticalLayoutGroup>();
    column->padding = {kSidePadding, kSidePadding, 84, 64};
    column->spacing = 52;
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    column->childControlHeight = true;
    frame->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    dialog->dialogFrame = frame;

    engine::GameObject* title = Node("Title", frame, {kInnerWidth, 120});
    dialog->txtTitle = title->AddComponent<engine::Text>();
    dialog->txtTitle->fontSize = 42;
    dialog->txtTitle->lineSpacing = 1.1f;
    dialog->txtTitle->alignment = engine::TextAnchor::MiddleCenter;
    dialog->txtTitle->color = look::kText;
    dialog->txtTitle->raycastTarget = false;

    dialog->shareItems = BuildShareItems(frame, {kInnerWidth, kShareSlotHeight});
    PreferHeight(dialog->shareItems->gameObject(), kShareSlotHeight);

    engine::GameObject* row = Node("YesNoButton", frame, {kInnerWidth, kButtonHeight});
    PreferHeight(row, kButtonHeight);
    auto* rowLayout = row->AddComponent<ButtonRowLayout>();
    rowLayout->spacing = 40;
    rowLayout->maxChildWidth = (kInnerWidth - 40) / 2;
    dialog->YesNoButton = row;
    // Stepping back on the left, going ahead on the right.
    dialog->btnNo = MakeButton("No", row, look::kCancelButton, 44, &dialog->txtNo);
    dialog->btnYes = MakeButton("Yes", row, look::kConfirmButton, 44, &dialog->txtYes);

    dialog->btnEvents = MakeButton("Events", frame, look::kThirdButton, 40, &dialog->txtEvents);
    PreferHeight(dialog->btnEvents->gameObject(), kThirdButtonHeight);
    dialog->txtEvents->color = look::kSoftText;
    dialog->txtEvents->SetText(TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Close));
    dialog->btnEvents->gameObject()->SetActive(false);
    return root;
}

}  // namespace ui
