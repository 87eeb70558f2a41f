/*
 * Drives the shop's main view: the appeal meter, the money line, the tabs and the item list. A tab
 * tap sets _state and shows the menu again, while ShowMenu() refreshes the appeal block and then
 * the list. _state picks the row maker, the cell size, the item filter and whether the Dia amount
 * is shown. A row's tap opens the detail panel, whose callbacks, bound in Start(), lead back to
 * the purchase.
 */
#include "menus/items/ShoppingItems.h"

#include "core/SystemManager.h"
#include "core/Utilities/TextFormat.h"
#include "core/sound/SoundManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/widgets/Layout.h"
#include "core/Utilities/PrefKey.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Items.h"
#include "tables/sheets/Levels.h"

using Key = Tabula::Languages::rowIds;
using Utilities::TextFormat::Amount;
using Utilities::TextFormat::Items;

// The next level is looked up by id plus one, so the ids in the table must run without gaps for
// the meter to go on. With no current level both pointers are null.
std::pair<const Tabula::LevelsRow*, const Tabula::LevelsRow*> AppealLevels() {
    const Tabula::LevelsRow* cur = SystemManager::SaveData().CurrentLevel();
    if (!cur) return {nullptr, nullptr};
    return {cur, Tabula::Levels::Instance().Find(cur->_LevelID + 1)};
}

ShoppingItems::ShoppingItems() {
    toggleDescriptions = {TabulaStringLocalize::GetLocalize(Key::CharmLevelUpItem),
                          TabulaStringLocalize::GetLocalize(Key::PrivilegeCardItem), ""};
    _state = Utilities::ItemType::Free;
}

void ShoppingItems::Start() {
    if (itemDetail) {
        itemDetail->Closed = engine::BindWeak(this, [this] { Show(); });
        // Both buy buttons end in the same method; the flag tells which currency pays.
        itemDetail->Selected = engine::BindWeak(this, [this](const Tabula::ItemsRow& item) { PurchaseItem(item, true); });
        itemDetail->DiaSelected = engine::BindWeak(this, [this](const Tabula::ItemsRow& item) { PurchaseItem(item, false); });
    }
    // The rows of the first tab are all locked at level 10, so the shop moves to the second one.
    if (SystemManager::SaveData().AppealLevel == 10 && toggleTabs.size() > 1) {
        toggleTabs[1]->SetIsOn(true);
        isLevelMaxChanging = true;
    }
}

void ShoppingItems::ShowMenu() {
    UpdateAppeal();
    ChangeItems();
}

void ShoppingItems::SetMeter(float gained, std::int32_t span, const std::string& text) {
    if (txtAppealMeter) txtAppealMeter->SetText(text);
    if (!imgAppealMeter) return;
    auto& t = imgAppealMeter->transform();
    // The right anchor is the filled share of the track: 30 gained of a span of 120 gives 0.25. A
    // span of zero or less counts as full, which also avoids a division by zero.
    t.anchorMax = {span > 0 ? gained / float(span) : 1.0f, 1};
    t.anchoredPosition = {0, 0};
}

void ShoppingItems::UpdateAppeal() {
    const auto& save = SystemManager::SaveData();
    const auto [cur, next] = AppealLevels();
    const std::string& caption = TabulaStringLocalize::GetLocalize(Key::StatusCharmLevelMax);
    if (cur && next) {
        // Both numbers count from the current level's threshold. With thresholds 100 and 250 and
        // 160 points, the meter shows 60 of 150 and fills to 0.4.
        const std::int32_t gained = save.AppealPoint - cur->_AppealPoint;
        const std::int32_t span = next->_AppealPoint - cur->_AppealPoint;
        if (txtAppealLevel) txtAppealLevel->SetText(Items(caption, {std::to_string(cur->_LevelID)}));
        SetMeter(float(gained), span,
                 Items(TabulaStringLocalize::GetLocalize(Key::StatusNextLevel), {Amount(gained), Amount(span)}));
        return;
    }
    // Reached when either level row is missing. The bar is filled as 1 of 1, and the text gives
    // the whole score instead of progress within a level.
    if (txtAppealLevel) txtAppealLevel->SetText(Items(caption, {"10"}));
    SetMeter(1, 1, Items(TabulaStringLocalize::GetLocalize(Key::StatusCharmScore), {Amount(save.AppealPoint)}));
}

void ShoppingItems::Update() {
    const auto& save = SystemManager::SaveData();
    // Comparing with the amounts last written avoids building the text anew on each frame.
    if (save.Money != shownMoney_ || save.Dia != shownDia_) UpdateMoneyText();
}

void ShoppingItems::UpdateMoneyText() {
    if (!txtMoney) return;
    const auto& save = SystemManager::SaveData();
    shownMoney_ = save.Money;
    shownDia_ = save.Dia;
    std::string line = TabulaStringLocalize::GetLocalize(Key::MoneyAtHand) + "  " + Amount(save.Money) +
                       TabulaStringLocalize::GetLocalize(Key::Yen);
    // The line depends on the tab as well as on the amounts. Update() watches only the amounts, so
    // a tab change has to call UpdateMoneyText() itself, as ChangeItems() does.
    if (_state != Utilities::ItemType::Free)
        line += " / " + TabulaStringLocalize::GetLocalize(Key::DiamondAtHand) + "  " + Amount(save.Dia) +
                TabulaStringLocalize::GetLocalize(Key::Piece);
    txtMoney->SetText(line);
}

bool ShoppingItems::CheckHeartBadgeCount() {
    const int count = engine::PlayerPrefs::GetInt(Utilities::PrefKey::SPItemCount, 0);
    if (count <= 0) return false;
    if (txtHeartBadge) txtHeartBadge->SetText(std::to_string(count));
    // Seeing the Special tab uses up the count. The label is already written and the result is
    // still true, so a count of 3 stays visible now and is gone at the next refresh.
    if (_state == Utilities::ItemType::Special) engine::PlayerPrefs::SetInt(Utilities::PrefKey::SPItemCount, 0);
    return true;
}

void ShoppingItems::ChangeItems() {
    UpdateMoneyText();
    const int tab = TabIndex();
    if (txtDescription && tab < int(toggleDescriptions.size())) txtDescription->SetText(toggleDescriptions[std::size_t(tab)]);
    for (std::size_t i = 0; i < toggleTabs.size(); ++i) {
        const bool selected = int(i) == tab;
        engine::Toggle* toggle = toggleTabs[i];
        if (auto* face = toggle->GetComponent<engine::Graphic>()) {
            const auto& faces = selected ? toggleOnImages : toggleOffImages;
            if (i < faces.size()) face->color = faces[i];
        }
        if (auto* label = toggle->GetComponentInChildren<engine::Text>(true))
            label->color = selected ? colorYellow : engine::Color::white();
    }
    if (txtDescriptionSP) txtDescriptionSP->gameObject()->SetActive(_state == Utilities::ItemType::Special);
    if (imgHeartBadge) imgHeartBadge->gameObject()->SetActive(CheckHeartBadgeCount());

    engine::GameObject* contents = contentsParent.Get();
    if (!contents) return;
    if (auto* grid = contents->GetComponent<engine::GridLayoutGroup>(); grid && tab < int(toggleGridSize.size()))
        grid->cellSize = toggleGridSize[std::size_t(tab)];
    if (tab >= int(togglePrefabs.size()) || !togglePrefabs[std::size_t(tab)]) return;
    // Rows are only added here, so the contents must be empty beforehand, or the previous tab's
    // rows would stay in the list.
    for (const auto& item : Tabula::Items::Instance().Rows) {
        if (item._Type != std::int32_t(_state)) continue;
        ShoppingItemRow* row = togglePrefabs[std::size_t(tab)](contents);
        if (!row) continue;
        row->Item(item);
        row->gameObject()->SetName(std::to_string(item._ItemID));
        row->transform().localScale = {1, 1};
        row->selected = engine::BindWeak(itemDetail, [detail = itemDetail](const Tabula::ItemsRow& i) { detail->ShowWithItem(i); });
    }
}

void ShoppingItems::OnClickChange(engine::Toggle* toggle) {
    if (!isLevelMaxChanging) SoundManager::PlaySE(SE::System_OK);
    isLevelMaxChanging = false;
    // The position in toggleTabs gives the type: index 1 becomes type 2, and TabIndex() turns it
    // back into 1. A toggle that is not in the list leaves _state as it was.
    for (std::size_t i = 0; i < toggleTabs.size(); ++i)
        if (toggleTabs[i] == toggle) _state = Utilities::ItemType(int(i) + 1);
    Show();
}
