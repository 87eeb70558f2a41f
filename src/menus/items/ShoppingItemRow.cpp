/*
 * Fills one shop row from an item table row, keeps its lock in step with the save, and answers the
 * tap. Item() writes the texts and decides the lock, LockIcon() stores it in the cover's enabled
 * flag, and BuyItem() reads that flag back to choose between a notice and the selected callback.
 */
#include "menus/items/ShoppingItemRow.h"

#include "core/SystemManager.h"
#include "core/Utilities/ItemType.h"
#include "core/Utilities/TextFormat.h"
#include "core/sound/SoundManager.h"
#include "menus/common/MenuWidgets.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Items.h"
#include "ui/dialog/DefaultDialog.h"

using Key = Tabula::Languages::rowIds;
using Utilities::TextFormat::Amount;

void ShoppingItemRow::Item(const Tabula::ItemsRow& row) {
    // Only the address is kept, so the table row has to outlive this widget.
    item = &row;
    const auto& save = SystemManager::SaveData();
    txtName->SetText(TabulaStringLocalize::Name(row));
    txtPrice->SetText(Amount(row._GameMoney) + TabulaStringLocalize::GetLocalize(Key::Yen));
    const std::string icon = "id_" + std::to_string(row._ItemID) + ".png";
    if (Utilities::ItemType(row._Type) == Utilities::ItemType::Free) {
        // At appeal level 10 each Free item is locked, below it those that CanShowItem turns down.
        // Other types keep the lock state the row was built with.
        LockIcon(save.AppealLevel == 10 || !save.CanShowItem(row));
        menus::widgets::LoadSprite(imgIcon, "sprites/items", icon);
    } else {
        if (txtDia) txtDia->SetText(Amount(row._PurchaseMoney) + TabulaStringLocalize::GetLocalize(Key::Piece));
        // Special items keep the template's picture.
        if (Utilities::ItemType(row._Type) == Utilities::ItemType::Purchase) menus::widgets::LoadSprite(imgIcon, "sprites/items", icon);
    }
    txtAppealPoint->SetText("+" + Amount(row._AppealPoint));
}

void ShoppingItemRow::LockIcon(bool isLock) {
    if (imgBlackOut) imgBlackOut->SetEnabled(isLock);
    if (button) button->SetEnabled(!isLock);
}

void ShoppingItemRow::BuyItem() {
    SoundManager::PlaySE(SE::System_OK);
    if (imgBlackOut && imgBlackOut->enabled()) {
        if (DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, TabulaStringLocalize::GetLocalize(Key::CurrentlyNotAvailable)))
            dialog->Show();
        return;
    }
    if (selected && item) selected(*item);
}
