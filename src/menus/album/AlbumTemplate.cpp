// The album's screen: the shared menu frame holding the normal-card count and grid, the
// special heading and grid, and the detail panel with its close button; the cell, page
// and carousel templates.
#include "engine/widgets/Widgets.h"
#include "menus/album/IllustsAlbum.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/look/PanelParts.h"
#include "ui/look/RoundedPanel.h"
#include "ui/look/ShellLook.h"
#include "ui/menus/MenuFrameTemplate.h"

namespace {

using Key = Tabula::Languages::rowIds;

// Shared by the grid and the cell builder, so that the text and picture measures inside a cell
// follow its size.
constexpr engine::Vec2 kCellSize{270, 380};
constexpr engine::Color kEmptyCard = engine::Color::FromBytes(0x48, 0x3a, 0x5e);

engine::GameObject* Node(const char* name, engine::GameObject* parent) { return engine::GameObject::Create(name, parent); }

// A line of soft-coloured text with a fixed height of 80 in the column; the album fills in the
// words when it updates its lists.
engine::Text* Heading(engine::GameObject* column, const char* name) {
    engine::GameObject* node = Node(name, column);
    node->AddComponent<engine::LayoutElement>()->preferredHeight = 80;
    auto* text = node->AddComponent<engine::Text>();
    text->fontSize = 42;
    text->color = ui::look::kSoftText;
    text->alignment = engine::TextAnchor::MiddleLeft;
    text->raycastTarget = false;
    return text;
}

engine::GameObject* Grid(engine::GameObject* column, const char* name) {
    engine::GameObject* grid = Node(name, column);
    // Three cells of 270 with two gaps of 24 make a row 858 wide. Changing the cell size or the
    // column count also calls for a new left padding.
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->cellSize = kCellSize;
    layout->spacing = {24, 24};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 3;
    layout->padding = {24, 0, 0, 12};  // centres three columns in the frame's list
    // The grid's height follows its content, which lets the heading below move down. Ten cards
    // need four rows: 4 x 380 plus 3 x 24 gives 1592, and the padding of 12 comes on top.
    grid->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return grid;
}

// The anchor does three jobs: it is the attachment point, the pivot and the choice of alignment.
// {0.5, 0} gives centred text 8 units above the bottom edge; {0, 1} gives left-aligned text 14
// units in and 8 below the top.
engine::Text* CellText(engine::GameObject* cell, const char* name, engine::Vec2 anchor, int size, engine::Color color) {
    engine::GameObject* node = Node(name, cell);
    auto& t = node->transform();
    t.anchorMin = t.anchorMax = anchor;
    t.pivot = anchor;
    t.sizeDelta = {kCellSize.x - 20, 56};
    t.anchoredPosition = {anchor.x == 0 ? 14.0f : 0.0f, anchor.y == 0 ? 8.0f : -8.0f};
    auto* text = node->AddComponent<engine::Text>();
    text->fontSize = size;
    text->color = color;
    text->fontStyle = engine::text::FontStyle::Bold;
    text->alignment = anchor.x == 0 ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleCenter;
    text->raycastTarget = false;
    return text;
}

// Makes one cell without a parent; the album places it in a grid. Normal and special cells differ
// only in object name and border colour.
IllustsItemRow* MakeCell(bool special) {
    engine::GameObject* cell = Node(special ? "IllustsSpecialItemRow" : "IllustsItemRow", nullptr);
    cell->transform().sizeDelta = kCellSize;
    auto* face = cell->AddComponent<ui::RoundedPanel>();
    face->SetLook({ui::look::kDeepViolet, special ? ui::look::kRose : ui::look::kGold, 18, 4});
    auto* row = cell->AddComponent<IllustsItemRow>();
    auto* button = cell->AddComponent<engine::Button>();
    // The click goes to the row component, which passes the card on to the album through its
    // Selected callback.
    button->onClick.AddListener(engine::BindWeak(row, [row] { row->OnClickIllust(); }));
    row->button = button;

    // The empty card is created first, so the picture lies over it.
    for (const char* name : {"ImgEmptyIllust", "ImgIllust"}) {
        engine::GameObject* node = Node(name, cell);
        auto& t = node->transform();
        t.StretchToParent();
        // On stretched anchors a negative sizeDelta shrinks: the image is 246 by 296 in a cell of
        // 270 by 380. Moved up by 18, it leaves 24 units free above and 60 below, where the number
        // stands.
        t.sizeDelta = {-24, -84};
        t.anchoredPosition = {0, 18};
        auto* image = node->AddComponent<engine::Image>();
        image->raycastTarget = false;
        // The fourth letter tells the two names apart, 'E' for ImgEmptyIllust and 'I' for
        // ImgIllust. Renaming either node can therefore swap or lose the wiring.
        if (name[3] == 'E') {
            image->color = kEmptyCard;
            row->imgEmptyIllust = image;
        } else {
            image->preserveAspect = true;
            row->imgIllust = image;
        }
    }
    row->txtNo = CellText(cell, "TxtNo", {0.5f, 0}, 34, ui::look::kText);
    row->txtNew = CellText(cell, "TxtNew", {0, 1}, 34, ui::look::kRose);
    row->txtNew->SetText("NEW");
    // The mark starts switched off, so a fresh cell does not claim to be new before its card is
    // set.
    row->txtNew->SetEnabled(false);
    return row;
}

// One page of the carousel, made without a parent; UpdateCoverFlow hangs it under its cover. The
// size is in the page's own units, and the album shows the whole carousel at half scale.
IllustAlbumDetailItemRow* MakePage() {
    engine::GameObject* page = Node("IllustAlbumDetailItemRow", nullptr);
    page->transform().sizeDelta = {1440, 1920};
    auto* row = page->AddComponent<IllustAlbumDetailItemRow>();
    auto* frame = page->AddComponent<ui::RoundedPanel>();
    frame->SetLook({engine::Color::FromBytes(0x1c, 0x12, 0x2a), ui::look::kGold, 24, 8});
    frame->raycastTarget = false;
    engine::GameObject* picture = Node("ImgDetailIllust", page);
    picture->transform().StretchToParent();
    // The picture stays 20 units inside the page on each side, so the gold border remains visible.
    picture->transform().sizeDelta = {-40, -40};
    auto* image = picture->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    row->imgDetailIllust = image;
    return row;
}

// The detail panel holds just the dark backdrop and the close button. The carousel is not part of
// it, which is why the album has to remove that separately.
void BuildDetail(IllustsAlbum& album) {
    engine::GameObject* detail = Node("IllustDetail", album.gameObject());
    detail->transform().StretchToParent();
    auto* dim = detail->AddComponent<engine::Image>();
    dim->color = engine::Color{0, 0, 0, 0.85f};
    auto* close = ui::look::LabelledButton("BtnDetailClose", detail, {340, 1560, 400, 130}, ui::look::kCancelButton,
                                           TabulaStringLocalize::GetLocalize(Key::Close));
    // The capture takes the album's address as a pointer, since the reference parameter itself
    // ends with this function.
    close->onClick.AddListener(engine::BindWeak(&album, [album = &album] { album->OnClickDetailClose(); }));
    // Hidden until DetailShow opens it for a card.
    detail->SetActive(false);
    album.illustDetail = detail;
}

}  // namespace

IllustsAlbum* IllustsAlbum::Instantiate() {
    engine::GameObject* root = engine::GameObject::Create("IllustsAlbum");
    // The root stays inactive while it is put together and is switched on at the end, when the
    // lists, the panel and the makers are all in place.
    root->SetActive(false);
    auto* album = root->AddComponent<IllustsAlbum>();
    ui::MenuFrame frame = ui::BuildMenuFrame(*album, TabulaStringLocalize::GetLocalize(Key::Album));
    engine::GameObject* column = frame.content;
    album->txtHoldCount = Heading(column, "TxtHoldCount");
    album->contentsParent = Grid(column, "Contents");
    album->txtSpecialHoldCount = Heading(column, "TxtSpecialHoldCount");
    album->contentsSpecialParent = Grid(column, "ContentsSpecial");
    // Built after the menu frame, so the panel lies over the lists.
    BuildDetail(*album);

    // The album keeps makers rather than finished cells, because the grids are emptied and filled
    // again at each list update.
    album->IllustsItemRowPrefab = [] { return MakeCell(false); };
    album->IllustsSpecialItemRowPrefab = [] { return MakeCell(true); };
    album->IllustAlbumDetailItemRowPrefab = MakePage;
    album->CoverFlowPrefab = [] { return engine::CoverFlow::Create("CoverFlow"); };
    root->SetActive(true);
    return album;
}
