/*
 * Shows the card album: two grids of cells and a carousel with the details of the unlocked cards.
 * ListUpdate refills both grids and, along the way, albumIllusts, the list of unlocked cards that
 * also sets the order of the carousel's pages. DetailShow opens the carousel on one card, and
 * Update marks the card in front as seen. Closing the detail view refills the grids, so that they
 * show the new states.
 */
#include "menus/album/IllustsAlbum.h"

#include <algorithm>

#include "core/SystemManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/Utilities/TextFormat.h"
#include "core/sound/SoundManager.h"
#include "engine/widgets/Layers.h"
#include "menus/common/BundleSprite.h"
#include "menus/common/MenuWidgets.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "ui/DefaultUI.h"

namespace {

using Key = Tabula::Languages::rowIds;

using menus::widgets::DestroyChildren;

// Drops the node into its parent with neutral scale and position, whatever values it had before.
void Place(engine::GameObject* node, engine::GameObject* parent) {
    node->SetParent(parent, false);
    node->transform().localScale = {1, 1};
    node->transform().anchoredPosition = {0, 0};
}

}  // namespace

void IllustsAlbum::ShowMenu() {
    PopupMenuBase::ShowMenu();
    ListUpdate();
}

// The menu opens first, so its lists are filled before the detail view looks up the card's
// position in them.
void IllustsAlbum::ShowWithIllust(const Tabula::IllustsRow& row) {
    Show();
    DetailShow(row);
}

void IllustsAlbum::FillGrid(engine::GameObject* grid, const std::function<IllustsItemRow*()>& maker, bool special) {
    // Emptied before filling, otherwise each update would add a second set of cells.
    DestroyChildren(grid);
    if (!grid || !maker) return;
    for (const auto& row : Tabula::Illusts::Instance().Rows) {
        if (IllustsItemRow::IsSpecial(row) != special) continue;
        IllustsItemRow* cell = maker();
        if (!cell) continue;
        cell->illust(row);
        Place(cell->gameObject(), grid);
        cell->Selected = engine::BindWeak(this, [this](const Tabula::IllustsRow& selected) { DetailShow(selected); });
        // Locked cards get a cell but no carousel page. The stored pointers refer to the table's
        // own rows, which DetailShow relies on when it searches by address.
        if (Utilities::ExtendObject::State(row) != Utilities::IllustState::Lock) albumIllusts.push_back(&row);
    }
}

void IllustsAlbum::ListUpdate() {
    // Cleared once here and then filled by both grids, normal cards first, special ones after
    // them.
    albumIllusts.clear();
    FillGrid(contentsParent.Get(), IllustsItemRowPrefab, false);
    const auto& rows = Tabula::Illusts::Instance().Rows;
    const auto normal = std::count_if(rows.begin(), rows.end(), [](const auto& row) { return !IllustsItemRow::IsSpecial(row); });
    // The count has to be written before the special grid is filled: at this moment albumIllusts
    // holds normal cards alone. With 12 of 40 unlocked it reads "12 / 40"; later the special cards
    // would be counted too.
    if (engine::Text* count = txtHoldCount.Get())
        count->SetText(TabulaStringLocalize::GetLocalize(Key::NormalCardsAmount) +
                       Utilities::TextFormat::Items("{0} / {1}", {std::to_string(albumIllusts.size()), std::to_string(normal)}));
    SpecialListUpdate();
}

void IllustsAlbum::SpecialListUpdate() {
    FillGrid(contentsSpecialParent.Get(), IllustsSpecialItemRowPrefab, true);
    if (engine::Text* heading = txtSpecialHoldCount.Get()) heading->SetText(TabulaStringLocalize::GetLocalize(Key::SpecialCards));
}

void IllustsAlbum::DetailShow(const Tabula::IllustsRow& row) {
    const Utilities::IllustState state = Utilities::ExtendObject::State(row);
    // A locked card has no cover to start from.
    if (state == Utilities::IllustState::Lock) return;
    menus::SetShown(illustDetail.Get(), true);
    // A carousel may still be open from an earlier card; it is destroyed first, so there is one at
    // a time.
    if (engine::CoverFlow* old = m_coverFlow.Get()) engine::Destroy(old->gameObject());
    m_coverFlow = nullptr;
    if (CoverFlowPrefab) {
        if (engine::CoverFlow* flow = CoverFlowPrefab()) {
            flow->gameObject()->transform().localScale = {0.5f, 0.5f};
            m_coverFlow = flow;
        }
    }
    if (state == Utilities::IllustState::New) {
        // The state is saved before the lists are rebuilt, so the new cells already show the card
        // as seen.
        SystemManager::SaveData().UnlockIllust(row._IllustsID, Utilities::IllustState::Normal);
        ListUpdate();
    }
    // Compares addresses, not ids, so the row must be the table's own entry. If it is not in the
    // list, the start index is -1.
    const auto at = std::find(albumIllusts.begin(), albumIllusts.end(), &row);
    UpdateCoverFlow(at == albumIllusts.end() ? -1 : static_cast<int>(at - albumIllusts.begin()));
}

void IllustsAlbum::UpdateCoverFlow(int selectedIndex) {
    engine::CoverFlow* flow = m_coverFlow.Get();
    if (!flow) return;
    // The starting cover is set before the covers are created, and the covers are read only after
    // SetCoverCount has made them.
    flow->startingCover = selectedIndex;
    flow->SetCoverCount(static_cast<int>(albumIllusts.size()));
    if (engine::Camera* camera = flow->camera()) camera->SetEnabled(true);
    const auto& covers = flow->covers();
    // Cover i shows albumIllusts[i]; Update depends on this pairing. The double bound protects
    // against either list being shorter.
    for (std::size_t i = 0; i < covers.size() && i < albumIllusts.size(); ++i) {
        engine::GameObject* cover = covers[i];
        DestroyChildren(cover);
        IllustAlbumDetailItemRow* page = IllustAlbumDetailItemRowPrefab ? IllustAlbumDetailItemRowPrefab() : nullptr;
        if (!page) continue;
        Place(page->gameObject(), cover);
        page->illust(*albumIllusts[i]);
        // Set after the page has been attached, so that the page and its picture get the layer as
        // well.
        engine::Layers::SetLayerRecursively(cover, engine::Layers::kPickup);
    }
    flow->Release();
}

void IllustsAlbum::Update() {
    engine::CoverFlow* flow = m_coverFlow.Get();
    if (!flow) return;
    for (int i = 0; i < flow->coverCount(); ++i) {
        // Depth 0 is the cover in front. Swiping to a new card therefore marks it as seen without
        // a tap, and the loop stops at that cover.
        if (flow->Depth(i) != 0) continue;
        // Only a change is written: each write is also reported to the analytics.
        if (i < static_cast<int>(albumIllusts.size()) &&
            Utilities::ExtendObject::State(*albumIllusts[i]) != Utilities::IllustState::Normal)
            SystemManager::SaveData().UnlockIllust(albumIllusts[i]->_IllustsID, Utilities::IllustState::Normal);
        break;
    }
    // The guide talking takes the screen: the detail view gives way without a sound.
    if (engine::GameObject* guide = DefaultUI::BoyCanvas(); guide && guide->activeInHierarchy()) CloseDetail();
}

void IllustsAlbum::OnClickDetailClose() {
    SoundManager::PlaySE(SE::System_Cancel);
    CloseDetail();
}

void IllustsAlbum::CloseDetail() {
    // The lists are rebuilt because cards may have been marked as seen while the player leafed
    // through them. Clearing m_coverFlow makes the next Update return early, so a talking guide
    // closes the view once and not on each frame.
    menus::SetShown(illustDetail.Get(), false);
    ListUpdate();
    if (engine::CoverFlow* flow = m_coverFlow.Get()) engine::Destroy(flow->gameObject());
    m_coverFlow = nullptr;
}

void IllustsAlbum::OnDestroy() {
    // The carousel stands outside the menu: it goes with the album.
    if (engine::CoverFlow* flow = m_coverFlow.Get()) engine::Destroy(flow->gameObject());
    m_coverFlow = nullptr;
}
