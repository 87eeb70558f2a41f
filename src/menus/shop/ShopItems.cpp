/*
 * Runs the shop remodel from the list to the purchase. ShowMenu builds a row for each grade in the
 * table; a clicked row passes its table entry to ShopRowSelected, which opens the detail panel,
 * and the panel's buy button leads to ShopSelected. That method checks the purchase again, has
 * Remodel write it to the save data and only then opens the dialog, whose callback refreshes the
 * menu and tells the news. The save data is the shared state: rows, panel and purchase read the
 * current grade from it, so they agree only once it is written.
 */
#include "menus/shop/ShopItems.h"

#include "core/SystemManager.h"
#include "core/Utilities/TextFormat.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "menus/common/MenuLinks.h"
#include "menus/common/MenuWidgets.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Shops.h"
#include "ui/DefaultUI.h"
#include "ui/dialog/DefaultDialog.h"

using Key = Tabula::Languages::rowIds;
using Utilities::TextFormat::Amount;
using Utilities::TextFormat::Items;

namespace {

const std::string& T(Key key) { return TabulaStringLocalize::GetLocalize(key); }

// The file name comes from the grade's number: grade 3 loads "id_3.png".
void LoadShopPicture(engine::Image* image, const Tabula::ShopsRow& shop) {
    menus::widgets::LoadSprite(image, "sprites/shops", "id_" + std::to_string(shop._ShopID) + ".png");
}

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

// When no dialog can be created, yes runs at once, so the steps that hang on the answer are not
// lost.
void OkDialog(const std::string& text, std::function<void()> yes) {
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, text);
    if (!dialog) {
        if (yes) yes();
        return;
    }
    if (yes) dialog->SetButtonYes("", std::move(yes));
    dialog->Show();
}

// The waiter tells the manager of the new floor, a black half second, the answer; the
// floor treats no menu as open meanwhile. Only the interface root is used, and it holds
// the pause, so it ends even when the menu is closed first.
void WaiterDialogue() {
    // Cleared here and set again only in the innermost callback, so every step of the chain must
    // lead on to the next or the floor would go on treating no menu as open.
    DefaultUI::SetIsOpenMenus(false);
    DefaultUI::MessageText(T(Key::MessageWaiterToBoss1) + T(Key::MessageWaiterToBoss2) + T(Key::MessageWaiterToBoss3), [] {
        DefaultUI::CloseTutorial();
        DefaultUI::SetActiveBlack(true);
        SystemManager::CallWaitForSeconds(DefaultUI::Instance(), 0.5f, [] {
            DefaultUI::SetActiveBlack(false);
            DefaultUI::MessageText(T(Key::MessageBossToWaiter1), [] {
                DefaultUI::CloseTutorial();
                DefaultUI::SetIsOpenMenus(true);
            }, false);
        });
    }, true);
}

}  // namespace

// --- Row ---

void ShopItemRow::shop(const Tabula::ShopsRow& row) {
    // Keeps a pointer to the table's row, not a copy, so the table entry must outlive this widget.
    _shop = &row;
    const std::int32_t current = SystemManager::SaveData().ShopID;
    LoadShopPicture(imgShop, row);
    txtRank->SetText(row._Name);
    txtTableCount->SetText(Items(T(Key::AmountOfMerchandise), {std::to_string(row._TableSize)}));
    txtAppealLevel->SetText(Items(T(Key::RequiredChameLevel), {std::to_string(row._UnlockLevel)}));
    txtUpgradeCost->SetText(Items(T(Key::RequiredCharge), {Amount(row._Cost)}));
    // The first grade shows neither a required level nor a price.
    if (row._ShopID == 1) {
        txtAppealLevel->SetText("");
        txtUpgradeCost->SetText("");
    }
    // With current grade 2, grade 1 is blacked out, 2 is marked open, 3 matches no branch and
    // keeps its clickable button, and 4 turns into question marks. The covers are only switched on
    // here, never off, so the method expects a freshly built row.
    if (row._ShopID == current) {
        SetShown(txtOpen, true);
        SetShown(imgShopShadow, false);
        button->interactable = false;
    } else if (row._ShopID >= current + 2) {
        SetShown(imgBlack, true);
        SetShown(imgQuestion, true);
        txtTableCount->SetText("???");
        txtAppealLevel->SetText("???");
        txtUpgradeCost->SetText("???");
        button->interactable = false;
    } else if (row._ShopID < current) {
        SetShown(imgFullBlack, true);
        SetShown(imgShopShadow, false);
        button->interactable = false;
    }
}

void ShopItemRow::ClickShop() {
    SoundManager::PlaySE(SE::System_OK);
    if (selected && _shop) selected(*_shop);
}

// --- Detail ---

bool ShopItemDetail::Allowed() const {
    // Level, money and order must all hold. The last test stops grades from being skipped: from
    // grade 2 only grade 3 passes, however much money there is.
    const auto& save = SystemManager::SaveData();
    return _shop && save.AppealLevel >= _shop->_UnlockLevel && save.Money >= _shop->_Cost &&
           _shop->_ShopID == save.ShopID + 1;
}

void ShopItemDetail::ShowWithShop(const Tabula::ShopsRow& shop) {
    gameObject()->SetActive(true);
    _shop = &shop;
    LoadShopPicture(imgShop, shop);
    const auto& save = SystemManager::SaveData();
    txtName->SetText(shop._Name);
    txtTableCount->SetText(Items(T(Key::AmountOfMerchandise), {std::to_string(shop._TableSize)}));
    txtAppealLevel->SetText(Items(T(Key::RequiredChameLevel), {std::to_string(shop._UnlockLevel)}));
    txtHoldMoneyValue->SetText(Amount(save.Money) + T(Key::Yen));
    txtUpgradeCostValue->SetText(Amount(shop._Cost) + T(Key::Yen));
    // Remembers the amount just displayed, so Update leaves the texts and the button alone until
    // the money really changes.
    shownMoney_ = save.Money;
    menus::widgets::SetBuyable(btnUpgrade, Allowed());
}

void ShopItemDetail::Update() {
    // Nothing to refresh before a grade has been shown, and the save data is not read without a
    // registered user.
    if (!_shop || !SystemManager::IsRegistedUser()) return;
    const std::int64_t money = SystemManager::SaveData().Money;
    if (money == shownMoney_) return;
    shownMoney_ = money;
    txtHoldMoneyValue->SetText(Amount(money) + T(Key::Yen));
    menus::widgets::SetBuyable(btnUpgrade, Allowed());
}

// Only passes the grade on and leaves the panel open; RemodelShown closes it after a successful
// purchase.
void ShopItemDetail::OnClickUpgrade() {
    SoundManager::PlaySE(SE::System_OK);
    if (Selected && _shop) Selected(*_shop);
}

void ShopItemDetail::OnClickClose() {
    SoundManager::PlaySE(SE::System_Cancel);
    gameObject()->SetActive(false);
    if (Closed) Closed();
}

// --- Menu ---

void ShopItems::Start() {
    if (!shopItemDetail) return;
    // Held weakly, since the panel's callback must not reach a menu that is already gone.
    shopItemDetail->Selected = engine::BindWeak(this, [this](const Tabula::ShopsRow& shop) { ShopSelected(shop); });
    shopItemDetail->Closed = [] {};
}

// Only appends rows and removes none, so the container has to be empty when this is called.
// Without a container or a row factory it does nothing.
void ShopItems::ShowMenu() {
    engine::GameObject* contents = contentsParent.Get();
    if (!contents || !shopItemRowPrefab) return;
    for (const auto& shop : Tabula::Shops::Instance().Rows) {
        ShopItemRow* row = shopItemRowPrefab(contents);
        if (!row) continue;
        row->shop(shop);
        row->gameObject()->SetName("Shop_" + std::to_string(shop._ShopID));
        row->selected = engine::BindWeak(this, [this](const Tabula::ShopsRow& s) { ShopRowSelected(s); });
        row->transform().localScale = {1, 1};
    }
}

void ShopItems::ShopRowSelected(const Tabula::ShopsRow& shop) {
    if (shopItemDetail) shopItemDetail->ShowWithShop(shop);
}

void ShopItems::ShopSelected(const Tabula::ShopsRow& shop) {
    // Checked again although the button was already judged by Allowed, because the save may have
    // changed since. It also stops a repeated click: once grade 3 is bought, the next grade on
    // offer is 4, so a second request for 3 is refused.
    auto& save = SystemManager::SaveData();
    if (save.AppealLevel < shop._UnlockLevel) return;
    // Only the next grade, and only while it is paid for: money never goes below 0.
    if (shop._ShopID != save.ShopID + 1 || save.Money < shop._Cost) {
        engine::Log::Warning("Shop grade " + std::to_string(shop._ShopID) + " not bought: it is not on offer or not affordable now");
        return;
    }
    SoundManager::PlaySE(SE::Level_Up);
    const RemodelNews news = Remodel(shop);
    // The dialog only tells: a quit or the back key meanwhile loses nothing. Its Yes
    // still tells the rest once the menu is gone, but leaves the menu alone.
    OkDialog(T(Key::MessageShopRemodeled), [menu = engine::WeakRef<ShopItems>(this), news] {
        // A weak reference can still find a menu that is waiting to be destroyed, hence the second
        // test.
        if (menu && !menu->gameObject()->IsDestroyPending()) menu->RemodelShown();
        TellRemodel(news);
    });
}

ShopItems::RemodelNews ShopItems::Remodel(const Tabula::ShopsRow& shop) {
    auto& save = SystemManager::SaveData();
    // Grade and money are written first: the stage, the header and the event checks below get no
    // arguments and should meet the new state.
    save.ShopID = shop._ShopID;
    save.Money -= shop._Cost;
    menus::link::UpdateShopStage();
    menus::link::UpdateHeader();
    RemodelNews news{shop._ShopID};
    // The birthday's card and thread are recorded now; its show comes after the dialog.
    if (SystemManager::SpecialEventCheck(SystemManager::SpecialEvent::Birthday) == SystemManager::SpecialEvent::Birthday) {
        RecordEvent(SystemManager::SpecialEvent::Birthday);
        news.birthday = true;
    }
    // The kimono event is looked at only on reaching grade 2, so this news never comes with
    // another grade.
    if (shop._ShopID == 2 &&
        SystemManager::SpecialEventCheck(SystemManager::SpecialEvent::Kimono) == SystemManager::SpecialEvent::Kimono) {
        RecordEvent(SystemManager::SpecialEvent::Kimono);
        news.kimono = true;
    }
    return news;
}

void ShopItems::RecordEvent(SystemManager::SpecialEvent event) {
    // The event's enum number serves both as the illustration's id and as the value stored under
    // "Event", so renumbering the enum would change the meaning of existing saves.
    auto& save = SystemManager::SaveData();
    save.UnlockIllust(std::int32_t(event), Utilities::IllustState::New);
    save.LineData.SetItem("Event", std::int32_t(event));
}

void ShopItems::RemodelShown() {
    if (shopItemDetail) shopItemDetail->gameObject()->SetActive(false);
    // Shows the menu anew so that the rows are judged against the new grade.
    Show();
}

void ShopItems::TellRemodel(const RemodelNews& news) {
    if (news.birthday)
        menus::link::ShowSpecialEffect(SystemManager::SpecialEvent::Birthday, [] { menus::link::IsActiveAdHeader(true, false); });
    // Returning here skips no kimono notice, as that flag is set only for grade 2. The birthday
    // show above can come with either.
    if (news.grade == 3) {
        WaiterDialogue();
        return;
    }
    // The chat badge is left as it is: something else refreshes it.
    if (news.kimono) OkDialog(T(Key::OpenAlbumScreen), {});
}
