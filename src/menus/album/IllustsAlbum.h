#pragma once
// The illustration album: the grid of normal cards with its count, the grid of special
// cards, and the detail view, a cover-flow carousel of every unlocked card. A card counts
// as seen once opened or brought to the carousel's front.
#include <functional>
#include <vector>

#include "engine/widgets/CoverFlow.h"
#include "engine/widgets/Text.h"
#include "menus/album/IllustsItemRow.h"
#include "ui/menus/PopupMenuBase.h"

class IllustsAlbum : public PopupMenuBase {
public:
    engine::WeakRef<engine::Text> txtHoldCount;
    std::function<IllustsItemRow*()> IllustsItemRowPrefab;
    engine::WeakRef<engine::GameObject> contentsSpecialParent;
    engine::WeakRef<engine::Text> txtSpecialHoldCount;
    std::function<IllustsItemRow*()> IllustsSpecialItemRowPrefab;
    engine::WeakRef<engine::GameObject> illustDetail;
    std::function<IllustAlbumDetailItemRow*()> IllustAlbumDetailItemRowPrefab;
    std::function<engine::CoverFlow*()> CoverFlowPrefab;
    engine::WeakRef<engine::CoverFlow> m_coverFlow;
    std::vector<const Tabula::IllustsRow*> albumIllusts;

    // A fresh album from its template (not yet shown).
    static IllustsAlbum* Instantiate();

    ui::MenuClass menuClass() const override { return ui::MenuClass::IllustsAlbum; }
    void ShowMenu() override;
    void ShowWithIllust(const Tabula::IllustsRow& row);
    void ListUpdate();
    void SpecialListUpdate();
    void DetailShow(const Tabula::IllustsRow& row);
    void UpdateCoverFlow(int selectedIndex);
    void OnClickDetailClose();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void FillGrid(engine::GameObject* grid, const std::function<IllustsItemRow*()>& maker, bool special);
    void CloseDetail();
};
