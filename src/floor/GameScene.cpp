#include "floor/GameScene.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventTrigger.h"
#include "floor/GameLogic.h"
#include "floor/PackagedResources.h"
#include "ui/header/HeaderTemplate.h"
#include "ui/look/ButtonRowLayout.h"
#include "ui/look/RoundedPanel.h"
#include "ui/promotion/OrvellApps.h"
#include "engine/widgets/Widgets.h"

#include <tuple>
#include "tables/sheets/Products.h"

namespace shopfloor {
namespace {

const engine::Color kWall = engine::Color::FromBytes(0x3a, 0x17, 0x40);
const engine::Color kFloorTone = engine::Color::FromBytes(0x24, 0x0c, 0x2a);
const engine::Color kTableTop = engine::Color::FromBytes(0x5a, 0x2e, 0x1f);
const engine::Color kTableRim = engine::Color::FromBytes(0xe8, 0xc3, 0x6a);
const engine::Color kRose = engine::Color::FromBytes(0xe8, 0x5d, 0x8a);

engine::GameObject* Node(const char* name, engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* node = engine::GameObject::Create(name, parent);
    node->transform().anchoredPosition = position;
    node->transform().sizeDelta = size;
    return node;
}

// A picture that only shows: the pointer passes through it to what lies below.
engine::Image* Box(const char* name, engine::GameObject* parent, engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    auto* image = Node(name, parent, position, size)->AddComponent<engine::Image>();
    image->color = color;
    image->raycastTarget = false;
    return image;
}

engine::SkeletonAnimation* Figure(const char* name, engine::GameObject* parent, engine::Vec2 position,
                                  const std::string& resource) {
    engine::GameObject* node = Node(name, parent, position, {10, 10});
    auto* figure = node->AddComponent<engine::SkeletonAnimation>();
    if (auto data = engine::SkeletonAnimation::LoadData(PackagedResources::Folder() / resource)) figure->SetData(data);
    return figure;
}

// The table's areas: 7 a row, 144 apart, and rows 114 apart. An order is a little smaller
// than a row, so no row covers the name tags of the row in front of it.
constexpr engine::Vec2 kAreaPitch{144, 114};
constexpr float kOrderSize = 108;

// One order's item: the drink and food pictures, the rising price, and the trigger that
// collects the order when the finger slides off the picture.
ProductItem* MakeProductItem(engine::GameObject* parent) {
    engine::GameObject* root = Node("ProductItem", parent, {0, 0}, {kOrderSize, kOrderSize});
    auto* item = root->AddComponent<ProductItem>();
    item->imgDrinkProduct = Box("Drink", root, {0, 0}, {kOrderSize, kOrderSize}, engine::Color::white());
    item->imgFoodProduct = Box("Food", root, {0, 0}, {kOrderSize, kOrderSize}, engine::Color::white());
    item->imgDrinkProduct->preserveAspect = item->imgFoodProduct->preserveAspect = true;

    engine::GameObject* price = Node("PopupPrice", root, {0, 40}, {420, 70});
    item->txtPopupPrice = price->AddComponent<engine::Text>();
    item->txtPopupPrice->fontSize = 44;
    item->txtPopupPrice->fontStyle = engine::text::FontStyle::Bold;
    item->txtPopupPrice->alignment = engine::TextAnchor::MiddleCenter;
    item->txtPopupPrice->color = engine::Color::FromBytes(0xff, 0xe6, 0x8a);
    item->txtPopupPrice->wrap = false;
    item->txtPopupPrice->raycastTarget = false;  // it rises over the orders behind it
    price->SetActive(false);

    auto* trigger = Node("SwipeArea", root, {0, 0}, {kOrderSize - 16, kOrderSize - 28})->AddComponent<engine::EventTrigger>();
    trigger->gameObject()->AddComponent<engine::Image>()->color = engine::Color::clear();
    trigger->onPointerExit.AddListener(
        engine::BindWeak(item, [item](engine::PointerEventData&) { item->PointerExitProduct(); }));
    return item;
}

const char* FloorButtonName(GameLogic::ButtonIndex index) {
    static const char* const names[] = {"BtnSettings", "BtnDia", "BtnChat", "BtnPhone", "BtnSales", "BtnMovie"};
    return names[int(index)];
}

// The buttons carry a symbol, not a word: the texts of the floor come from the language table.
void FloorButtonLabel(engine::GameObject* button, GameLogic::ButtonIndex index) {
    static const char* const symbols[] = {"≡", "◆", "…", "☎", "♥", "▶"};
    engine::GameObject* node = Node("Symbol", button, {0, 0}, {100, 100});
    auto* text = node->AddComponent<engine::Text>();
    text->fontSize = 56;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::white();
    text->raycastTarget = false;
    text->SetText(symbols[int(index)]);
}

// A round count in the button's upper right corner, hidden until there is something to count.
std::pair<engine::GameObject*, engine::Text*> Badge(engine::GameObject* button) {
    engine::GameObject* frame = Node("Badge", button, {38, 38}, {52, 52});
    frame->AddComponent<ui::RoundedPanel>()->SetLook({kTableRim, engine::Color::clear(), 26, 0});
    auto* value = Node("Value", frame, {0, 0}, {52, 52})->AddComponent<engine::Text>();
    value->fontSize = 32;
    value->fontStyle = engine::text::FontStyle::Bold;
    value->alignment = engine::TextAnchor::MiddleCenter;
    value->color = kWall;
    value->raycastTarget = false;
    value->wrap = false;
    frame->SetActive(false);
    return {frame, value};
}

}  // namespace

GameLogic* BuildGameScene() {
    auto* canvas = engine::Canvas::Create("GameCanvas");
    engine::GameObject* root = canvas->gameObject();
    Box("Wall", root, {0, 200}, {1080, 1520}, kWall);
    Box("Floor", root, {0, -660}, {1080, 600}, kFloorTone);

    engine::GameObject* logicObject = Node("GameLogic", root, {0, 0}, {10, 10});
    auto* logic = logicObject->AddComponent<GameLogic>();
    FloorScene scene;

    scene.imgSofa = Box("Sofa", root, {0, 120}, {1080, 540}, engine::Color::white());
    scene.imgSofa->preserveAspect = true;

    // The figures stand between the status header and the table, a little smaller than life.
    scene.charactersArea = Node("Characters", root, {0, 60}, {1080, 960});
    scene.charactersArea->transform().localScale = {0.8f, 0.8f};
    scene.animeCharacter = Figure("Heroine", scene.charactersArea, {-260, -250}, "Characters/Heroine");
    scene.customerArea = Node("CustomerArea", scene.charactersArea, {260, -250}, {10, 10});

    // The table: 7 areas a row, five rows, front row first. Its front row stands clear of
    // the footer's heart button and meter, so no order hides behind them.
    engine::GameObject* table = Node("Table", root, {0, -402}, {1040, 580});
    Box("TableRim", table, {0, 0}, {1040, 580}, kTableRim);
    Box("TableTop", table, {0, 0}, {1024, 564}, kTableTop);
    for (int area = 0; area < kAreaAnchors; ++area) {
        const float x = -3 * kAreaPitch.x + kAreaPitch.x * float(area % 7);
        const float y = -2 * kAreaPitch.y + kAreaPitch.y * float(area / 7);
        scene.adventAreas.push_back(Node("Area", table, {x, y}, {kOrderSize, kOrderSize}));
    }
    scene.ProductItemPrefab = MakeProductItem;

    scene.eventEffectFrame = Node("EventFrame", root, {0, 0}, {1080, 1920});
    Box("FrameTop", scene.eventEffectFrame, {0, 950}, {1080, 20}, kRose);
    Box("FrameBottom", scene.eventEffectFrame, {0, -950}, {1080, 20}, kRose);
    Box("FrameLeft", scene.eventEffectFrame, {-530, 0}, {20, 1920}, kRose);
    Box("FrameRight", scene.eventEffectFrame, {530, 0}, {20, 1920}, kRose);
    scene.eventEffectFrame->SetActive(false);
    scene.animeEventEffect = Node("EventEffect", root, {0, 0}, {10, 10})->AddComponent<engine::SkeletonAnimation>();
    scene.animeEventEffect->gameObject()->SetActive(false);

    engine::GameObject* cheer = Node("Cheer", root, {1500, 500}, {900, 140});
    scene.txtCheer = cheer->AddComponent<engine::Text>();
    scene.txtCheer->fontSize = 96;
    scene.txtCheer->fontStyle = engine::text::FontStyle::Bold;
    scene.txtCheer->alignment = engine::TextAnchor::MiddleCenter;
    scene.txtCheer->wrap = false;
    scene.txtCheer->raycastTarget = false;  // it sweeps across the floor buttons
    scene.txtCheer->color = engine::Color::FromBytes(0xff, 0xe6, 0x8a);
    if (const auto* champagne = Tabula::Products::Instance().GetRow(Tabula::Products::rowIds::ID_11))
        scene.txtCheer->SetText(champagne->_Name);

    // The floor buttons down the right edge, by GameLogic::ButtonIndex.
    using Index = GameLogic::ButtonIndex;
    const std::pair<Index, void (*)(GameLogic&)> handlers[] = {
        {Index::Settings, [](GameLogic& l) { l.Extras().OnClickSettings(); }},
        {Index::Dia, [](GameLogic& l) { l.Extras().OnClickDiaItems(); }},
        {Index::Chat, [](GameLogic& l) { l.Extras().OnClickChat(); }},
        {Index::Phone, [](GameLogic& l) { l.OnClickPhone(); }},
        {Index::Sales, [](GameLogic& l) { l.Extras().OnClickShare(); }},
        {Index::Movie, [](GameLogic& l) { l.Extras().OnClickMovieAd(); }},
    };
    for (const auto& [index, handler] : handlers) {
        engine::GameObject* node = Node(FloorButtonName(index), root, {475, 640 - 125.0f * float(index)}, {100, 100});
        // The colour is the face's own, so the grey of a disabled button darkens it.
        node->AddComponent<ui::RoundedPanel>()->SetLook({kRose, engine::Color::clear(), 18, 0});
        auto* button = node->AddComponent<engine::Button>();
        button->onClick.AddListener(engine::BindWeak(logic, [logic, handler = handler] { handler(*logic); }));
        FloorButtonLabel(node, index);
        scene.uiButtons.push_back(button);
    }
    scene.uiButtons[int(Index::Movie)]->gameObject()->SetActive(false);  // shown while the video bonus is offered
    std::tie(scene.lineBadgeFrame, scene.txtLineBadgeValue) = Badge(scene.uiButtons[int(Index::Chat)]->gameObject());
    std::tie(scene.ticketBadgeFrame, scene.txtTicketBadgeValue) = Badge(scene.uiButtons[int(Index::Phone)]->gameObject());

    // The cross-promotion tiles in a small row on the sofa, between the two figures.
    scene.prAppsParent = Node("PRApps", root, {0, -10}, {760, 280});
    scene.prAppsParent->transform().localScale = {0.6f, 0.6f};
    auto* row = scene.prAppsParent->AddComponent<ui::ButtonRowLayout>();
    row->spacing = 20;
    row->maxChildWidth = 220;
    scene.PRAppsItemPrefab = [](engine::GameObject* parent) { return OrvellApps::Create(parent); };
    scene.prAppsParent->SetActive(false);
    scene.header = ui::BuildHeader(root);
    logic->Wire(std::move(scene));
    return logic;
}

}  // namespace shopfloor
