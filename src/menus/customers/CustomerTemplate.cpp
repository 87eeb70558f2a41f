// The customer list's screen: the shared sheet with a column of customer rows, and the
// detail panel with the figure, the product area, the heroine's own container and the
// share block.
#include "engine/widgets/Widgets.h"
#include "menus/common/MenuFrame.h"
#include "menus/common/MenuWidgets.h"
#include "menus/customers/CustomerItems.h"
#include "menus/product/ProductMenuTemplate.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/ShellLook.h"
#include "ui/share/ShareItemsTemplate.h"

namespace {

using namespace menus::widgets;
using Key = Tabula::Languages::rowIds;
const std::string& T(Key key) { return TabulaStringLocalize::GetLocalize(key); }

constexpr ui::PanelLook kRowLook{engine::Color::FromBytes(0x3a, 0x26, 0x52), engine::Color::FromBytes(0x8a, 0x5c, 0x9e), 24, 3};
constexpr ui::PanelLook kPortrait{engine::Color::FromBytes(0x24, 0x18, 0x36), ui::look::kGold, 20, 3};
// The scroll area in Instantiate is kSheetW - 40 wide, so a row leaves 20 of it free.
constexpr float kRowWidth = kSheetW - 60;
constexpr float kRowHeight = 250;

// A grid of product cells of one kind, hung from (x, y).
engine::GameObject* CellStrip(engine::GameObject* parent, float x, float y, engine::Vec2 cell, int columns, engine::Vec2 spacing) {
    // The box is sized for two lines of cells whatever the column count, and its width counts one
    // spacing after the last column too.
    engine::GameObject* strip = Box("Contents", parent, x, y, columns * (cell.x + spacing.x), 2 * (cell.y + spacing.y));
    auto* grid = strip->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Nine cells make a single line with 9 columns, as in the list, and lines of five and four
    // with 5 columns, as in the detail.
    grid->constraintCount = columns;
    return strip;
}

// Builds an unfilled row. The node stays inactive until its references are set;
// CustomerItems::ShowMenu then gives it a parent, a customer and a Selected callback.
CustomerItemsRow* MakeRow() {
    engine::GameObject* node = engine::GameObject::Create("CustomerItemsRow");
    node->SetActive(false);
    node->transform().sizeDelta = {kRowWidth, kRowHeight};
    node->AddComponent<ui::RoundedPanel>()->SetLook(kRowLook);
    auto* row = node->AddComponent<CustomerItemsRow>();
    auto* button = node->AddComponent<engine::Button>();
    // The lambda holds a raw pointer, so it is BindWeak that ties the call to the row's lifetime.
    button->onClick.AddListener(engine::BindWeak(row, [row] { row->OnClickCustomer(); }));

    engine::GameObject* portrait = Panel("Portrait", node, 20, 25, 200, 200, kPortrait);
    // The portrait, its pictures and the labels take no raycasts, so a tap on them reaches the
    // row's own panel and button.
    portrait->GetComponent<ui::RoundedPanel>()->raycastTarget = false;
    row->imgCharacter = Picture("imgCharacter", portrait, 0, 0, 200, 200);
    row->imgCharacter.Get()->preserveAspect = true;
    row->imgCharacter.Get()->raycastTarget = false;
    // The image itself is transparent; the visible question mark is the label hung from it.
    engine::Image* question = Picture("imgQuestion", portrait, 0, 0, 200, 200, engine::Color::clear());
    question->raycastTarget = false;
    engine::Text* mark = Label("Mark", question->gameObject(), 0, 0, 200, 200, 130, engine::TextAnchor::MiddleCenter, true);
    mark->SetText("？");
    mark->color = ui::look::kSoftText;
    mark->raycastTarget = false;
    row->imgQuestion = question;

    // The portrait ends at 20 + 200 = 220, so the name starts 25 after it; its right edge, 245 +
    // kRowWidth - 270, stays 25 inside the row.
    row->txtName = Label("txtName", node, 245, 14, kRowWidth - 270, 64, 40, engine::TextAnchor::MiddleLeft, true);
    row->txtName.Get()->raycastTarget = false;
    row->contentsParent = CellStrip(node, 245, 110, menus::CustomerListCellSize(), 9, {7, 7});
    row->ProductMenuItemsRowPrefab = menus::BuildCustomerListCell;
    node->SetActive(true);
    return row;
}

// Builds the detail panel and hands its widgets to the CustomerDetail that fills them later. The
// component sits on the outer panel, while the widgets hang from the inner sheet that DetailSheet
// passes back through its last argument.
CustomerDetail* BuildDetail(engine::GameObject* root) {
    engine::GameObject* sheet = nullptr;
    engine::GameObject* panel = DetailSheet(root, "CustomerDetail", 230, 1580, &sheet);
    auto* detail = panel->AddComponent<CustomerDetail>();
    detail->btnClose = CloseButton(sheet, 820, 24);
    detail->btnClose.Get()->onClick.AddListener(engine::BindWeak(detail, [detail] { detail->OnClickClose(); }));
    detail->txtName = Label("txtName", sheet, 40, 30, 760, 90, 54, engine::TextAnchor::MiddleLeft, true);

    // The figure's frame is the holder itself: no empty frame for a customer not yet come.
    detail->customerParent = Panel("customerParent", sheet, 40, 140, 400, 560, kPortrait);
    detail->modelScale = 0.55f;
    // The text starts 30 after the figure's frame, which ends at 40 + 400 = 440, and ends at 900,
    // in line with the right edge of the product area below.
    detail->txtDescription = Label("txtDescription", sheet, 470, 150, 430, 540, 34, engine::TextAnchor::UpperLeft);

    engine::GameObject* area = Box("ProductArea", sheet, 40, 720, 860, 640);
    detail->txtMenuDescription = Label("txtMenuDescription", area, 0, 0, 860, 70, 38, engine::TextAnchor::MiddleLeft, true);
    detail->txtMenuDescription.Get()->color = ui::look::kGold;
    // Five columns put the nine cells on two lines, which is the height CellStrip reserves. The
    // strip starts 10 below the 70 high heading.
    detail->contentsParent = CellStrip(area, 0, 80, menus::CustomerDetailCellSize(), 5, {10, 20});
    detail->ProductMenuItemsRowPrefab = menus::BuildCustomerDetailCell;

    engine::GameObject* tevri = Box("contentsTevriParent", sheet, 40, 760, 860, 420);
    engine::Text* appLabel = nullptr;
    // Centred in its container: 130 on either side of the 600 wide button makes up the full 860.
    auto* app = FaceButton("btnApp", tevri, 130, 120, 600, 150, ui::look::kConfirmButton, &appLabel, 48);
    appLabel->SetText(T(Key::AppNameShort));  // the game's own page
    app->onClick.AddListener(engine::BindWeak(detail, [detail] { detail->OnClickApp(); }));
    // Hidden at first because it covers the same part of the sheet as the product area: 760 to
    // 1180 against 720 to 1360.
    tevri->SetActive(false);
    detail->contentsTevriParent = tevri;

    ShareItems* share = ui::BuildShareItems(sheet, {860, 130});
    auto& st = share->gameObject()->transform();
    // With anchors and pivot at the bottom centre, the block's lower edge stays 50 above the
    // sheet's bottom whatever its height.
    st.anchorMin = st.anchorMax = {0.5f, 0};
    st.pivot = {0.5f, 0};
    st.anchoredPosition = {0, 50};
    detail->shareItems = share;
    return detail;
}

}  // namespace

// The root is activated last, once the list parent, the row maker and the detail panel are in
// place.
CustomerItems* CustomerItems::Instantiate() {
    MenuFrame frame = BuildMenuFrame("CustomerItems", T(Key::Customer));
    auto* menu = frame.root->AddComponent<CustomerItems>();
    frame.btnClose->onClick.AddListener(engine::BindWeak(menu, [menu] { menu->OnClickClose(); }));
    menu->contentsParent = engine::WeakRef<engine::GameObject>(
        ScrollGrid(frame.sheet, 20, 130, kSheetW - 40, kSheetH - 160, {kRowWidth, kRowHeight}, 1, 16));
    // Stores the function, not a row: ShowMenu calls it once for each customer.
    menu->CustomerItemsRowPrefab = MakeRow;
    menu->customerDetail = BuildDetail(frame.root);
    frame.root->SetActive(true);
    return menu;
}
