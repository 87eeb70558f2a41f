/*
 * Shows one shop item with its prices in game money and Dia, and offers a button for each.
 * ShowWithItem sets the item and RefreshAmounts, also run from Update, keeps balances and buttons
 * current. A purchase tap goes out through Selected or DiaSelected, then holds its button grey for
 * half a second. The item is kept by address, so its table row must stay alive.
 */
#include "menus/items/ShoppingItemDetail.h"

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/ItemType.h"
#include "core/Utilities/TextFormat.h"
#include "core/sound/SoundManager.h"
#include "menus/common/MenuWidgets.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Items.h"
#include "ui/DefaultUI.h"

using Key = Tabula::Languages::rowIds;
using Utilities::TextFormat::Amount;

namespace {

bool IsFreeItem(const Tabula::ItemsRow& item) { return Utilities::ItemType(item._Type) == Utilities::ItemType::Free; }

}  // namespace

void ShoppingItemDetail::ShowWithItem(const Tabula::ItemsRow& item) {
    gameObject()->SetActive(true);
    _item = &item;
    txtName->SetText(TabulaStringLocalize::Name(item));
    txtAppealValue->SetText("+ " + Amount(item._AppealPoint));
    if (Utilities::ItemType(item._Type) == Utilities::ItemType::Special) {
        if (imgSpecialItem) imgItem->sprite = imgSpecialItem;
    } else {
        menus::widgets::LoadSprite(imgItem, "sprites/items", "id_" + std::to_string(item._ItemID) + ".png");
    }
    const bool free = IsFreeItem(item);
    if (groupDiaStatus) groupDiaStatus->SetActive(!free);
    if (btnDiaPurchase) btnDiaPurchase->gameObject()->SetActive(!free);
    // Forgetting the last amounts forces a redraw; otherwise RefreshAmounts would return early for
    // a new item when the balances had not changed.
    shownMoney_ = -1;
    shownDia_ = -1;
    RefreshAmounts();

    if (TutorialManager::GetScene() == TutorialManager::Scene::AppealUping) {
        // In this tutorial scene the close button is taken away, and the old spotlight is reset
        // before the panel gets its own.
        if (btnClose) btnClose->gameObject()->SetActive(false);
        DefaultUI::ResetSpotlightUI(nullptr);
        DefaultUI::SpotlightUI(gameObject(), "", true, false);
    }
}

void ShoppingItemDetail::RefreshAmounts() {
    if (!_item || !SystemManager::IsRegistedUser()) return;
    const auto& save = SystemManager::SaveData();
    // Update calls this every frame, so the texts are rebuilt only when a balance has changed.
    if (save.Money == shownMoney_ && save.Dia == shownDia_) return;
    shownMoney_ = save.Money;
    shownDia_ = save.Dia;
    const std::string& yen = TabulaStringLocalize::GetLocalize(Key::Yen);
    const std::string& piece = TabulaStringLocalize::GetLocalize(Key::Piece);
    txtHoldMoneyValue->SetText(Amount(save.Money) + yen);
    txtPriceMoneyValue->SetText(Amount(_item->_GameMoney) + yen);
    // While the hold lasts, a changed balance updates the texts but must not enable the button
    // again.
    if (!holdMoney_) menus::widgets::SetBuyable(btnPurchase, save.Money >= _item->_GameMoney);
    if (!IsFreeItem(*_item)) {
        txtHoldDiaValue->SetText(Amount(save.Dia) + piece);
        txtPriceDiaValue->SetText(Amount(_item->_PurchaseMoney) + piece);
        if (!holdDia_) menus::widgets::SetBuyable(btnDiaPurchase, save.Dia >= _item->_PurchaseMoney);
    }
}

void ShoppingItemDetail::Update() { RefreshAmounts(); }

void ShoppingItemDetail::OnClickPurchase() {
    if (!_item) return;
    // Remembered so the delayed call can tell whether the panel still shows the item that was
    // tapped.
    const Tabula::ItemsRow* item = _item;
    SoundManager::PlaySE(SE::System_OK);
    if (Selected) Selected(*item);
    holdMoney_ = true;
    menus::widgets::SetBuyable(btnPurchase, false);
    // A held call, not a routine: the tutorial's spotlight may hide the panel meanwhile,
    // which would stop a routine and leave the button grey.
    SystemManager::CallWaitForSeconds(this, 0.5f, [this, item] {
        holdMoney_ = false;
        // The button is judged by the balance after the purchase: with 500 held and a price of
        // 300, the 200 left keep it grey. If another item is shown by now, this price is not
        // applied, and clearing shownMoney_ lets the next refresh judge the current one.
        if (_item == item) menus::widgets::SetBuyable(btnPurchase, SystemManager::SaveData().Money >= item->_GameMoney);
        shownMoney_ = -1;
    });
}

void ShoppingItemDetail::OnClickDiaPurchase() {
    if (!_item) return;
    const Tabula::ItemsRow* item = _item;
    SoundManager::PlaySE(SE::System_OK);
    if (DiaSelected) DiaSelected(*item);
    // Dia has its own hold flag, so a tap here does not block the game-money button.
    holdDia_ = true;
    menus::widgets::SetBuyable(btnDiaPurchase, false);
    SystemManager::CallWaitForSeconds(this, 0.5f, [this, item] {
        holdDia_ = false;
        if (_item == item) menus::widgets::SetBuyable(btnDiaPurchase, SystemManager::SaveData().Dia >= item->_PurchaseMoney);
        // Resetting one amount is enough, since RefreshAmounts returns early only when both match.
        shownDia_ = -1;
    });
}

void ShoppingItemDetail::OnClickClose() {
    SoundManager::PlaySE(SE::System_Cancel);
    // Hidden before Closed runs, so the listener finds the panel already inactive.
    gameObject()->SetActive(false);
    if (Closed) Closed();
}
