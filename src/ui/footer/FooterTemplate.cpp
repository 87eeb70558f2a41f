/*
 * Assembles the footer bar as a tree of scene nodes and wires it to one Footer component.
 * BuildFooter creates the bar and its Footer first, because each button's click listener captures
 * that pointer. The small builders above it each make one kind of node, and the four side buttons
 * differ only in name, place, caption and handler. At the end the Footer holds references to the
 * meter's fill, the five buttons and an inactive heart template. All state that changes while
 * running, such as the meter's value, stays in the Footer.
 */
#include "ui/footer/FooterTemplate.h"

#include "engine/widgets/PressedLook.h"
#include "engine/widgets/Widgets.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/localize/TabulaTextLocalize.h"
#include "ui/footer/HeartItem.h"
#include "ui/look/Pictures.h"
#include "ui/look/ShellLook.h"

namespace ui {
namespace {

using Key = Tabula::Languages::rowIds;

// The side buttons sit at x = ±238 and ±436. With a width of 184 the inner left one covers -330 to
// -146 and the outer one -528 to -344, which leaves 14 between them and 20 to the meter ring's
// edge at -126. A wider button needs new positions too.
constexpr engine::Vec2 kSideButton{184, 150};
constexpr float kHeartDiameter = 212;
constexpr float kMeterDiameter = 252;
// Measured up from the bar's bottom edge. The heart's top is at 136 + 106 = 242 and the ring's at
// 136 + 126 = 262, so both stand out above the bar, which is 210 high.
constexpr float kHeartCentreY = 136;
constexpr engine::Color kBar = engine::Color::FromBytes(0x1d, 0x11, 0x2b, 0xf8);
constexpr engine::Color kMeterFill = engine::Color::FromBytes(0xff, 0x7a, 0xa8);
constexpr engine::Color kMeterTrack = engine::Color::FromBytes(0xff, 0xff, 0xff, 0x30);
constexpr PanelLook kSideFace{look::kDeepViolet, engine::Color::FromBytes(0x8a, 0x5c, 0x9e), 30, 3};
// A corner radius of half the diameter makes the square node a disc, so it has to follow
// kHeartDiameter.
constexpr PanelLook kHeartFace{look::kPlum, look::kGold, kHeartDiameter / 2, 6};
constexpr PanelLook kBadgeLook{look::kRose, engine::Color::white(), 22, 3};

// Places a node by its offset from the bottom centre of the parent, so the layout stays centred
// however wide the bar is and negative x lies to the left.
engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    auto& t = node->transform();
    t.anchorMin = t.anchorMax = {0.5f, 0};
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return node;
}

// The picture takes no taps, so one laid over a button leaves the tap to the button. A picture
// that must be tapped sets raycastTarget again afterwards, as HeartTemplate does.
engine::Image* Picture(engine::GameObject* node, std::shared_ptr<engine::Texture> texture, engine::Color tint) {
    auto* image = node->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Create(std::move(texture));
    image->color = tint;
    image->raycastTarget = false;
    return image;
}

// corner is the offset from the button's top right corner, so negative values move the badge
// inwards. The round heart uses -30: from its centre that is 106 - 30 = 76 both ways, about 107
// out, which puts the badge on the disc's rim of radius 106. The square buttons need only -14.
void Badge(engine::GameObject* button, engine::Vec2 corner) {
    engine::GameObject* badge = engine::GameObject::Create("Badge", button);
    auto& t = badge->transform();
    t.anchorMin = t.anchorMax = {1, 1};
    t.anchoredPosition = corner;
    t.sizeDelta = {44, 44};
    auto* face = badge->AddComponent<RoundedPanel>();
    face->SetLook(kBadgeLook);
    face->raycastTarget = false;
    engine::GameObject* mark = engine::GameObject::Create("Mark", badge);
    mark->transform().StretchToParent();
    auto* text = mark->AddComponent<engine::Text>();
    text->fontSize = 30;
    text->fontStyle = engine::text::FontStyle::Bold;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    text->SetText("!");
    // Every badge starts hidden, with its mark already in place, so showing it takes no more than
    // activating the node.
    badge->SetActive(false);
}

// handler is a pointer to a Footer member function. The listener calls it on the footer passed
// here, so one builder serves all four side buttons.
template <class Handler>
engine::GameObject* SideButton(const char* name, engine::GameObject* bar, float x, Key label, Footer* footer, Handler handler) {
    engine::GameObject* node = Node(name, bar, {x, kFooterHeight / 2}, kSideButton);
    node->AddComponent<RoundedPanel>()->SetLook(kSideFace);
    node->AddComponent<engine::Button>()->onClick.AddListener(engine::BindWeak(footer, [footer, handler] { (footer->*handler)(); }));
    node->AddComponent<engine::PressedLook>();
    engine::GameObject* caption = engine::GameObject::Create("Label", node);
    caption->transform().StretchToParent();
    // On a stretched node sizeDelta is the difference from the parent's size: the caption is 184 -
    // 16 = 168 wide, 8 clear on either side.
    caption->transform().sizeDelta = {-16, 0};
    auto* text = caption->AddComponent<engine::Text>();
    text->fontSize = 31;
    text->fontStyle = engine::text::FontStyle::Bold;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wrap = false;  // one word per button; a broken word reads worse than a tight one
    text->raycastTarget = false;
    // Filled now as well, so a copy made before the bar first shows (a highlight) reads too.
    text->SetText(TabulaStringLocalize::GetLocalize(label));
    caption->AddComponent<TabulaTextLocalize>(label);
    Badge(node, {-14, -14});
    return node;
}

// Builds the pattern for the floating hearts. HeartItem finds its picture and its particles
// through the two pointers set here, and its clone rules link both of them in a copy.
engine::GameObject* HeartTemplate(engine::GameObject* parent) {
    engine::GameObject* heart = engine::GameObject::Create("HeartItemPrefab", parent);
    heart->transform().sizeDelta = {150, 140};
    auto* item = heart->AddComponent<HeartItem>();
    item->image = Picture(heart, look::HeartPicture(), engine::Color::white());
    // The tap that catches a heart has to land on this picture, so the setting Picture made is
    // reversed.
    item->image->raycastTarget = true;
    engine::GameObject* burst = engine::GameObject::Create("Particle", heart);
    auto* sparks = burst->AddComponent<engine::ParticleEmitter>();
    sparks->texture = look::HeartPicture();
    sparks->startSize = 54;
    sparks->endSize = 18;
    // Shorter than HeartItem::kCaughtSeconds (1 s), after which the caught heart is destroyed
    // together with this child. A longer lifetime would cut the sparks off in mid-flight.
    sparks->lifetime = 0.9f;
    sparks->gravity = {0, -900};
    sparks->spin = 180;
    item->particle = sparks;
    // HeartItem::Start begins the flight and the countdown to destruction, so the template itself
    // must stay inactive and only active copies fly.
    heart->SetActive(false);
    return heart;
}

}  // namespace

Footer* BuildFooter(engine::GameObject* parent) {
    engine::GameObject* bar = engine::GameObject::Create("Footer", parent);
    auto& t = bar->transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0};
    // With the pivot on the bottom edge the height grows upwards from the edge of the screen. The
    // width follows the parent, since the anchors span it and sizeDelta.x is 0.
    t.pivot = {0.5f, 0};
    t.sizeDelta = {0, kFooterHeight};
    bar->AddComponent<engine::Image>()->color = kBar;
    auto* footer = bar->AddComponent<Footer>();

    engine::GameObject* rim = engine::GameObject::Create("Rim", bar);
    auto& rt = rim->transform();
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 5};
    rim->AddComponent<engine::Image>()->color = look::kGold;

    // The meter rings the heart; it is not part of the button, so the button's grey
    // look leaves the meter's colour alone.
    engine::GameObject* meter = Node("HeartMeter", bar, {0, kHeartCentreY}, {kMeterDiameter, kMeterDiameter});
    // The faint track and the fill use the same ring picture at the same size, so the fill covers
    // the track exactly as it grows.
    Picture(meter, look::RingPicture(), kMeterTrack);
    engine::GameObject* fill = engine::GameObject::Create("Fill", meter);
    fill->transform().StretchToParent();
    engine::Image* fillImage = Picture(fill, look::RingPicture(), kMeterFill);
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::FillMethod::Radial360;
    fillImage->fillOrigin = 2;
    fillImage->fillClockwise = true;
    // Empty, to match the Footer's heartMeter, which starts at 0.
    fillImage->fillAmount = 0;
    footer->imgHeartMeter = fillImage;

    engine::GameObject* customers = SideButton("Customers", bar, -436, Key::Customer, footer, &Footer::OnClickCustomers);
    engine::GameObject* menus = SideButton("Menus", bar, -238, Key::Merchandise, footer, &Footer::OnClickMenus);

    engine::GameObject* heart = Node("Heart", bar, {0, kHeartCentreY}, {kHeartDiameter, kHeartDiameter});
    heart->AddComponent<RoundedPanel>()->SetLook(kHeartFace);
    heart->AddComponent<engine::Button>()->onClick.AddListener(engine::BindWeak(footer, [footer] { footer->OnClickHeart(); }));
    heart->AddComponent<engine::PressedLook>();
    engine::GameObject* icon = engine::GameObject::Create("Icon", heart);
    icon->transform().sizeDelta = {132, 122};
    icon->transform().anchoredPosition = {0, -4};
    Picture(icon, look::HeartPicture(), engine::Color::white());
    Badge(heart, {-30, -30});
    footer->btnHeart = heart;

    engine::GameObject* items = SideButton("Items", bar, 238, Key::Attractiveness, footer, &Footer::OnClickItems);
    engine::GameObject* shops = SideButton("Shops", bar, 436, Key::Store, footer, &Footer::OnClickShops);
    // The order must be that of Footer::ButtonIndex, since callers name a button by its index. The
    // heart at index 2 is the same object as btnHeart.
    footer->menuButtons = {customers, menus, heart, items, shops};

    footer->HeartItemPrefab = HeartTemplate(bar);
    return footer;
}

}  // namespace ui
