// The chat's screen: the shared menu frame, the album button in the title bar, the blinking
// advance button at the bottom, and the bubble and spacer templates.
#include <algorithm>

#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/widgets/Widgets.h"
#include "menus/chat/ChatItems.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/PanelParts.h"
#include "ui/look/RoundedPanel.h"
#include "ui/look/ShellLook.h"
#include "ui/menus/MenuFrameTemplate.h"

namespace {

using Key = Tabula::Languages::rowIds;

// A balloon hugs its text up to this width, so the two speakers' columns stand apart.
constexpr float kBalloonMaxWidth = 640;
constexpr float kBalloonMinWidth = 120;
constexpr float kTextInset = 34;
constexpr float kSideInset = 16;
// The advance button over the list's foot, from the frame's bottom edge; the list leaves
// room under its last bubble up to the button's top (the list starts 30 above the frame's edge).
constexpr float kAdvanceButtonBottom = 40;
constexpr float kAdvanceButtonHeight = 110;
constexpr float kAdvanceButtonTop = kAdvanceButtonBottom + kAdvanceButtonHeight + 20 - 30;
constexpr engine::Vec2 kIllustSize{480, 480};
constexpr engine::Vec2 kStampSize{280, 280};
constexpr float kIconSize = 120;
constexpr engine::Color kHeroineBalloon = engine::Color::FromBytes(0xff, 0xf4, 0xf8);
constexpr engine::Color kSelfBalloon = engine::Color::FromBytes(0x9c, 0xe6, 0x7a);
constexpr engine::Color kBalloonText = engine::Color::FromBytes(0x33, 0x22, 0x33);

engine::GameObject* Node(const char* name, engine::GameObject* parent) { return engine::GameObject::Create(name, parent); }

// Hangs a node from the row's top edge, inset from the heroine's side (left) or the player's (right).
void PlaceOnSide(engine::GameObject* node, bool right, float inset) {
    auto& t = node->transform();
    const float x = right ? 1.0f : 0.0f;
    t.anchorMin = t.anchorMax = {x, 1};
    t.pivot = {x, 1};
    t.anchoredPosition = {right ? -inset : inset, -10};
}

engine::GameObject* SideNode(const char* name, engine::GameObject* row, bool right, engine::Vec2 size, float inset) {
    engine::GameObject* node = Node(name, row);
    node->transform().sizeDelta = size;
    PlaceOnSide(node, right, inset);
    return node;
}

engine::Image* Picture(engine::GameObject* frame) {
    engine::GameObject* node = Node("Picture", frame);
    node->transform().StretchToParent();
    auto* image = node->AddComponent<engine::Image>();
    image->preserveAspect = true;
    return image;
}

ChatItemsRow* MakeBubble(bool right) {
    engine::GameObject* row = Node(right ? "ChatItemsSelfRow" : "ChatItemsPlayerRow", nullptr);
    row->AddComponent<engine::LayoutElement>()->preferredHeight = 160;
    auto* bubble = row->AddComponent<ChatItemsRow>();
    bubble->rightSide = right;

    engine::GameObject* icon = SideNode("Icon", row, right, {kIconSize, kIconSize}, 0);
    auto* iconImage = icon->AddComponent<engine::Image>();
    iconImage->color = engine::Color::white();
    iconImage->preserveAspect = true;
    iconImage->raycastTarget = false;
    bubble->imgIcon = iconImage;
    // Shown only for the visitor's lines of the visit chat, which set its picture.
    icon->SetActive(false);

    engine::GameObject* balloon = SideNode("FrameMessage", row, right, {kBalloonMaxWidth, 120}, kSideInset);
    auto* face = balloon->AddComponent<ui::RoundedPanel>();
    face->SetLook({right ? kSelfBalloon : kHeroineBalloon, engine::Color::clear(), 36, 0});
    face->raycastTarget = false;
    bubble->frameMessage = balloon;
    engine::GameObject* textNode = Node("TxtChat", balloon);
    textNode->transform().StretchToParent();
    textNode->transform().sizeDelta = {-2 * kTextInset, -40};
    auto* text = textNode->AddComponent<engine::Text>();
    text->fontSize = 40;
    text->color = kBalloonText;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    bubble->txtChat = text;

    engine::GameObject* illust = SideNode("FrameIllust", row, right, kIllustSize, kSideInset);
    illust->AddComponent<ui::RoundedPanel>()->SetLook({ui::look::kDeepViolet, ui::look::kGold, 16, 4});
    bubble->imgIllust = Picture(illust);
    auto* illustButton = illust->AddComponent<engine::Button>();
    illustButton->onClick.AddListener(engine::BindWeak(bubble, [bubble] { bubble->OnClickIllust(); }));
    illust->SetActive(false);
    bubble->frameIllust = illust;

    engine::GameObject* stamp = SideNode("FrameStamp", row, right, kStampSize, kSideInset);
    auto* catcher = stamp->AddComponent<engine::Image>();
    catcher->color = engine::Color::clear();
    bubble->imgStamp = Picture(stamp);
    auto* stampButton = stamp->AddComponent<engine::Button>();
    stampButton->onClick.AddListener(engine::BindWeak(bubble, [bubble] { bubble->OnClickStamp(); }));
    stamp->SetActive(false);
    bubble->frameStamp = stamp;
    return bubble;
}

engine::GameObject* MakeSpacer() {
    engine::GameObject* spacer = Node("ChatItemsSpace", nullptr);
    spacer->AddComponent<engine::LayoutElement>()->preferredHeight = 60;
    engine::GameObject* rule = Node("Rule", spacer);
    rule->transform().anchorMin = {0.15f, 0.5f};
    rule->transform().anchorMax = {0.85f, 0.5f};
    rule->transform().sizeDelta = {0, 4};
    auto* line = rule->AddComponent<engine::Image>();
    line->color = engine::Color{1, 1, 1, 0.25f};
    line->raycastTarget = false;
    return spacer;
}

}  // namespace

void ChatItemsRow::FitHeight() {
    auto* element = gameObject()->GetComponent<engine::LayoutElement>();
    if (!element) return;
    float height = kIconSize + 20;
    if (engine::GameObject* frame = frameIllust.Get(); frame && frame->activeSelf()) height = kIllustSize.y + 30;
    else if (engine::GameObject* stamp = frameStamp.Get(); stamp && stamp->activeSelf()) height = kStampSize.y + 30;
    else if (engine::GameObject* balloon = frameMessage.Get(); balloon && balloon->activeSelf()) {
        const bool besideIcon = imgIcon.Get() && imgIcon.Get()->gameObject()->activeSelf();
        PlaceOnSide(balloon, rightSide, besideIcon ? kIconSize + 20 : kSideInset);
        engine::Text* text = txtChat.Get();
        // A little more than the line's width: measured whole, a line can come out narrower
        // than the breaker's character by character sum, which would wrap its last character.
        const float textWidth = text ? text->PreferredLayoutSize().x + 0.5f * float(text->fontSize) : 0;
        balloon->transform().sizeDelta.x = std::clamp(textWidth + 2 * kTextInset, kBalloonMinWidth, kBalloonMaxWidth);
        const float lines = text ? text->PreferredLayoutSize().y : 0;  // wrapped at the balloon's width
        const float balloonHeight = std::max(lines + 60, 120.0f);
        balloon->transform().sizeDelta.y = balloonHeight;
        height = std::max(height, balloonHeight + 30);
    }
    element->preferredHeight = height;
}

ChatItems* ChatItems::Instantiate(bool eventMode) {
    engine::GameObject* root = engine::GameObject::Create(eventMode ? "EventChatItems" : "ChatItems");
    root->SetActive(false);
    auto* chat = root->AddComponent<ChatItems>();
    chat->IsEventMode = eventMode;
    ui::MenuFrame frame = ui::BuildMenuFrame(*chat, "");
    chat->btnClose = frame.btnClose;
    auto* column = frame.content->GetComponent<engine::VerticalLayoutGroup>();
    column->spacing = 16;
    // The newest bubble stays above the advance button that floats over the list's foot.
    column->padding.bottom = kAdvanceButtonTop;

    // The album button on the left of the title bar.
    auto* album = ui::look::LabelledButton("BtnAlbum", frame.frame, {40, 0, 300, 110}, ui::look::kThirdButton,
                                           TabulaStringLocalize::GetLocalize(Key::Album));
    auto& at = album->gameObject()->transform();
    at.anchorMin = at.anchorMax = {0, 1};
    at.pivot = {0, 0.5f};
    at.anchoredPosition = {30, -75};
    album->onClick.AddListener(engine::BindWeak(chat, [chat] { chat->OnClickAlbum(); }));
    chat->btnAlbum = album;
    album->gameObject()->SetActive(!eventMode);

    // The advance button: a blinking pill over the foot of the list.
    engine::GameObject* skipNode = Node("BtnSkip", frame.frame);
    auto& st = skipNode->transform();
    st.anchorMin = st.anchorMax = {0.5f, 0};
    st.pivot = {0.5f, 0};
    st.sizeDelta = {640, kAdvanceButtonHeight};
    st.anchoredPosition = {0, kAdvanceButtonBottom};
    skipNode->AddComponent<ui::RoundedPanel>()->SetLook({ui::look::kRose, engine::Color::clear(), 55, 0});
    auto* skip = skipNode->AddComponent<engine::Button>();
    engine::GameObject* labelText = Node("TxtSkip", skipNode);
    labelText->transform().StretchToParent();
    auto* label = labelText->AddComponent<engine::Text>();
    label->fontSize = 44;
    label->fontStyle = engine::text::FontStyle::Bold;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->SetText(TabulaStringLocalize::GetLocalize(Key::TapToIndicate));
    skip->onClick.AddListener(engine::BindWeak(chat, [chat] { chat->OnClickSkip(); }));
    chat->btnSkip = skip;

    chat->ChatItemsSpacePrefab = MakeSpacer;
    chat->ChatItemsSelfRowPrefab = [] { return MakeBubble(true); };
    chat->ChatItemsPlayerRowPrefab = [] { return MakeBubble(false); };
    root->SetActive(true);
    return chat;
}
