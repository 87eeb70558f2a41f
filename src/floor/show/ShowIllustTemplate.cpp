/*
 * Builds the object tree of the illustration show in code and wires its parts into the ShowIllust
 * component. The order of creation matters, as later children lie over earlier ones: decorations,
 * then the card, then curtain and flash, then the captions. Apart from the root and its
 * background, the parts start hidden, and ShowIllust switches on what its style needs. The buttons
 * call back into the show through weakly bound listeners.
 */
#include "floor/show/ShowIllustTemplate.h"

#include "core/Utilities/PlayerSettingsValue.h"
#include "engine/widgets/Widgets.h"
#include "floor/show/ShowIllust.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/Pictures.h"
#include "ui/look/RoundedPanel.h"
#include "ui/look/ShellLook.h"
#include "ui/root/uGUIRichOutline.h"

namespace shopfloor {
namespace {

constexpr engine::Color kBackdrop{0.08f, 0.04f, 0.14f, 0.88f};
constexpr engine::Vec2 kCardSize{568, 1010};  // the cards are 9:16

// Creates a child with a given size and offset; the small helper behind the fixed-size parts
// below.
engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vec2 size, engine::Vec2 at = {0, 0}) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->transform().sizeDelta = size;
    node->transform().anchoredPosition = at;
    return node;
}

// A full-screen animation whose name serves twice, as the object's name and as the folder it is
// loaded from, so renaming one means renaming the other.
engine::SkeletonAnimation* Decoration(const char* name, engine::GameObject* parent) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->transform().StretchToParent();
    auto* figure = node->AddComponent<engine::SkeletonAnimation>();
    figure->Load(Utilities::PlayerSettingsValue::ContentFolder() / "Resources/Characters/ShowIllust" / name);
    // The figure covers the screen, so it must not catch taps meant for the caption or the close
    // button.
    figure->raycastTarget = false;
    node->SetActive(false);
    return figure;
}

// Bold, centred gold text with an outline; callers change what differs, such as the colour of the
// closing cross.
engine::Text* Caption(const char* name, engine::GameObject* parent, engine::Vec2 size, engine::Vec2 at, int fontSize) {
    engine::GameObject* node = Node(name, parent, size, at);
    auto* text = node->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->fontStyle = engine::text::FontStyle::Bold;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = ui::look::kGold;
    auto* outline = node->AddComponent<uGUIRichOutline>();
    outline->effectDistance = {5, 5};
    outline->useGraphicAlpha = true;
    return text;
}

}  // namespace

ShowIllust* BuildShowIllust() {
    engine::GameObject* root = engine::GameObject::Create("ShowIllust");
    // Stretched anchors let Show fill any parent later just by setting sizeDelta to zero.
    root->transform().StretchToParent();
    auto* show = root->AddComponent<ShowIllust>();
    show->imgBackground = root->AddComponent<engine::Image>();
    show->imgBackground->color = kBackdrop;

    show->animeFlower = Decoration("Flower", root);
    show->animeBirthday = Decoration("Birthday", root);
    show->animeCardComp = Decoration("CardComp", root);

    // The card, with its close button at the top right corner.
    engine::GameObject* frame = Node("IllustFrame", root, kCardSize + engine::Vec2{40, 40}, {0, 40});
    frame->AddComponent<ui::RoundedPanel>()->SetLook(ui::look::kFrame);
    show->imgIllust = Node("ImgIllust", frame, kCardSize)->AddComponent<engine::Image>();
    show->imgIllust->preserveAspect = true;
    show->imgIllust->raycastTarget = false;
    // The offset is 274 across and 495 up, 10 units inside the card's corner at 284 and 505, so
    // the 120-unit button straddles that corner. As a child of the frame it appears, moves and
    // disappears with the card.
    engine::GameObject* close = Node("BtnIllustClose", frame, {120, 120}, {kCardSize.x / 2 - 10, kCardSize.y / 2 - 10});
    close->AddComponent<ui::RoundedPanel>()->SetLook({ui::look::kRose, ui::look::kGold, 60, 4});
    engine::Text* cross = Caption("TxtClose", close, {120, 120}, {0, 0}, 70);
    cross->color = ui::look::kText;
    // The cross lies over the whole button; without this it would be the target of the tap instead
    // of the panel beneath.
    cross->raycastTarget = false;
    cross->SetText("×");
    show->btnIllustClose = close->AddComponent<engine::Button>();
    show->btnIllustClose->onClick.AddListener(engine::BindWeak(show, [show] { show->OnClickIllustClose(); }));
    frame->SetActive(false);
    show->illustFrame = frame;

    // Over the card: the flower curtain and the flash.
    show->animeFlowerInOut = Decoration("FlowerInOut", root);
    show->animeFlash = Decoration("Flash", root);

    show->txtOverMessage = Caption("TxtOverMessage", root, {1000, 560}, {0, 80}, 76);
    // The button sits on the caption's own object, so hiding the caption also removes the tap
    // area. Its text is left empty here because Show sets it by style.
    show->btnOverMessage = show->txtOverMessage->gameObject()->AddComponent<engine::Button>();
    show->btnOverMessage->onClick.AddListener(engine::BindWeak(show, [show] { show->OnClickCloseText(); }));
    show->txtOverMessage->gameObject()->SetActive(false);

    show->imgLevelUpHeart = Node("ImgLevelUpHeart", root, {360, 330}, {0, 260})->AddComponent<engine::Image>();
    show->imgLevelUpHeart->sprite = engine::Sprite::Create(ui::look::HeartPicture());
    show->imgLevelUpHeart->preserveAspect = true;
    // Heart and message are pure display: the level-up show runs on by itself and needs no tap.
    show->imgLevelUpHeart->raycastTarget = false;
    show->imgLevelUpHeart->gameObject()->SetActive(false);
    show->txtLevelUpMessage = Caption("TxtLevelUpMessage", root, {1000, 200}, {0, -40}, 110);
    show->txtLevelUpMessage->raycastTarget = false;
    // Unlike the caption, this message is the same for each level-up, so it can be set once while
    // building.
    show->txtLevelUpMessage->SetText(TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::CharmLevelUp));
    show->txtLevelUpMessage->gameObject()->SetActive(false);
    return show;
}

}  // namespace shopfloor
