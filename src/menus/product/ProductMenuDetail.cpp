/*
 * Shows one product's rank, prices and requirements and sells its next rank. ShowWhisProduct
 * redraws the panel from the save data and then either handles one of two tutorial steps or checks
 * for newly available customers. A purchase raises the rank, plays a short celebration and comes
 * back to ShowWhisProduct with the same product. Between redraws Update follows the player's
 * money. These steps share the current product, the last amount drawn and the celebration flag.
 */
#include "menus/product/ProductMenuDetail.h"

#include <algorithm>

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/Utilities/TextFormat.h"
#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "menus/common/MenuLinks.h"
#include "menus/common/MenuWidgets.h"
#include "menus/product/ProductMenuItems.h"
#include "menus/product/ProductMenuItemsRow.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Products.h"
#include "ui/DefaultUI.h"

using Key = Tabula::Languages::rowIds;
using Utilities::ExtendObject;
using Utilities::TextFormat::Amount;
using Utilities::TextFormat::Items;

namespace {

constexpr int kTopRank = 30;

const std::string& Yen() { return TabulaStringLocalize::GetLocalize(Key::Yen); }

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

engine::GameObject* SellingPriceGroup(engine::Text* value) {
    // The group is the parent node of the value text; the result is null when either is missing,
    // which the callers test.
    return value && value->gameObject()->parent() ? value->gameObject()->parent() : nullptr;
}

ProductMenuItems* MenuOf(const engine::Component* panel) {
    return panel->gameObject()->GetComponentInParent<ProductMenuItems>();
}

}  // namespace

void ProductMenuDetail::Start() {
    if (!animationStars) return;
    // A turn of 360 degrees ends where it began, so the loop restarts without a visible jump.
    for (engine::GameObject* star : animationStars->children())
        engine::Tweens::RotateBy(star, 360, 2, engine::Tweens::Axis::Y)
            .SetEase(engine::tween::Ease::EaseOutExpo)
            .SetLoop(engine::tween::LoopType::Restart);
}

bool ProductMenuDetail::Affordable() const {
    if (!_product || !SystemManager::IsRegistedUser()) return false;
    const auto& save = SystemManager::SaveData();
    const std::int64_t price = ExtendObject::GetCurrentPurchasePrice(*_product);
    // Money equal to the price is enough, and so is a ShopID equal to the required level: with 500
    // in hand, a price of 500, ShopID 3 and _ShopLevel 3 the result is true, with ShopID 2 it is
    // false. A negative price is refused.
    return price >= 0 && save.Money >= price && save.ShopID >= _product->_ShopLevel;
}

void ProductMenuDetail::Update() {
    // During a celebration the button has to stay off, so Update leaves the panel alone until
    // ShowWhisProduct clears the flag.
    if (!_product || celebrating_ || !SystemManager::IsRegistedUser()) return;
    const std::int64_t money = SystemManager::SaveData().Money;
    if (money == shownMoney_) return;
    // Noted before the rank test, so that a product at the top rank does not get past the
    // comparison above again until the money changes.
    shownMoney_ = money;
    if (ExtendObject::GetCurrentLevel(*_product) >= kTopRank) return;
    if (txtMoneyValue) txtMoneyValue->SetText(Amount(money) + Yen());
    menus::widgets::SetBuyable(btnPurchase, Affordable());
}

void ProductMenuDetail::ShowWhisProduct(const Tabula::ProductsRow& product) {
    // Only the address is kept, so the row must outlive the panel's use of it.
    _product = &product;
    celebrating_ = false;
    gameObject()->SetActive(true);
    if (animationStars) animationStars->SetActive(false);

    const std::int32_t rank = ExtendObject::GetCurrentLevel(product);
    const bool stocked = rank > 0;
    ShowProductPicture(product, rank, imgDrinkProduct, imgDrinkProductShadow, imgFoodProduct, imgFoodProductShadow);

    // Rank 0 is a product not bought yet, which shows the shop level it needs and the not-in-stock
    // text.
    if (!stocked) {
        SetShown(txtShopLevel, true);
        txtShopLevel->SetText(Items(TabulaStringLocalize::GetLocalize(Key::RequiredShopLevel) + " : {0}",
                                    {std::to_string(product._ShopLevel)}));
        SetShown(txtStatus, true);
        txtStatus->SetText(TabulaStringLocalize::GetLocalize(Key::NotInStock));
    } else {
        SetShown(txtShopLevel, false);
        txtShopLevel->SetText("");
        SetShown(txtStatus, false);
        txtStatus->SetText(TabulaStringLocalize::GetLocalize(Key::RankUp));  // what a later purchase shows
    }

    // Ranks 1 to 29 show the selling price here. At rank 0 the group is hidden, and at rank 30 the
    // price is part of the top-rank message.
    if (engine::GameObject* group = SellingPriceGroup(txtSellingPriceValue)) group->SetActive(stocked && rank != kTopRank);
    SetShown(txtRank, rank == kTopRank);
    SetShown(txtMaxRankMessage, rank == kTopRank);
    SetShown(vLayoutGroup, rank != kTopRank);

    if (rank == kTopRank) {
        txtMaxRankMessage->SetText(Items(TabulaStringLocalize::GetLocalize(Key::TheTopRank),
                                         {Amount(ExtendObject::GetCurrentSellingPrice(product))}));
        txtRank->SetText(Items("Rank {0}", {std::to_string(kTopRank)}));
    } else {
        const auto& save = SystemManager::SaveData();
        txtSellingRank->SetText(Items("Rank {0}", {std::to_string(rank)}));
        txtSellingPriceValue->SetText(Amount(ExtendObject::GetCurrentSellingPrice(product)) + Yen());
        txtMoneyValue->SetText(Amount(save.Money) + Yen());
        txtPurchasePriceValue->SetText(Amount(ExtendObject::GetCurrentPurchasePrice(product)) + Yen());
        // One answer drives both the button and the rank line: at rank 4 an affordable product
        // reads "Rank 4 ▶ Rank 5", otherwise just "Rank 4".
        const bool allowed = Affordable();
        menus::widgets::SetBuyable(btnPurchase, allowed);
        // Remembers the amount just drawn, so Update has nothing to do until the money changes.
        shownMoney_ = save.Money;
        // Shown only at the top rank and right after a purchase.
        txtRank->SetText(allowed ? Items("<size=34>Rank {0}</size> ▶ Rank {1}", {std::to_string(rank), std::to_string(rank + 1)})
                                 : Items("Rank {0}", {std::to_string(rank)}));
        vLayoutGroup->spacing = 20;
    }

    using Scene = TutorialManager::Scene;
    const Scene scene = TutorialManager::GetScene();
    // This tutorial step lasts until ProductLevels has four entries. With three the close button
    // is hidden and the panel spotlighted; once a purchase brings the fourth, the redraw after it
    // arrives here again and ends the step.
    if (scene == Scene::Menu) {
        SetShown(btnClose, false);
        if (SystemManager::SaveData().ProductLevels.size() < 4) {
            SpotlightPanel();
            return;
        }
        TutorialStepDone();
        return;
    }
    if (scene == Scene::ProductUpgrade) {
        const auto& levels = SystemManager::SaveData().ProductLevels;
        // The upgrade step is complete when product 1 is stored at level 2.
        const bool done = std::any_of(levels.begin(), levels.end(), [](const ProductLevel& p) { return p.ProductID == 1 && p.Level == 2; });
        if (!done) {
            SetShown(btnClose, false);
            SpotlightPanel();
            return;
        }
        TutorialStepDone();
        return;
    }
    CheckReleaseCustomers();
}

void ProductMenuDetail::SpotlightPanel() {
    // The redraw after a purchase can come here again within the same step, so an earlier
    // spotlight is cleared before the panel gets a new one.
    DefaultUI::ResetSpotlightUI(nullptr);
    DefaultUI::SpotlightUI(gameObject(), "", true, false);
}

void ProductMenuDetail::TutorialStepDone() {
    // A panel with no ProductMenuItems among its parents skips this call and still ends the step.
    if (ProductMenuItems* menu = MenuOf(this)) menu->Show();
    DefaultUI::ResetSpotlightUI(nullptr);
    TutorialManager::NextScene();
    // Held by the interface root: the panel may have left with the spotlight just now.
    SystemManager::CallWaitForSeconds(DefaultUI::Instance(), 0.5f, [] {
        DefaultUI::SetActiveBlack(false);
        menus::link::ShowTutorial();
    });
}

void ProductMenuDetail::OnClickPurchars() {
    if (!_product) return;
    const Tabula::ProductsRow& product = *_product;
    auto& save = SystemManager::SaveData();
    const std::int64_t price = ExtendObject::GetCurrentPurchasePrice(product);
    // The button follows the money, but a change in the same frame must not buy on credit.
    if (price < 0 || save.Money < price || save.ShopID < product._ShopLevel) {
        engine::Log::Warning("Product " + std::to_string(product._ProductID) + " rank not bought: it is not affordable now (price " + std::to_string(price) + ")");
        menus::widgets::SetBuyable(btnPurchase, false);
        return;
    }
    SoundManager::PlaySE(SE::System_OK);
    SoundManager::PlaySE(SE::Level_Up);
    // Must be read before LevelUp, since afterwards a first purchase could no longer be told from
    // a later one.
    const bool wasStocked = ExtendObject::GetCurrentLevel(product) > 0;
    if (!wasStocked) {
        txtStatus->SetText(TabulaStringLocalize::GetLocalize(Key::GoodsArriving));
        // Type 1 uses the drink picture, any other type the food picture; only the shadow of the
        // one in use is hidden.
        SetShown(product._Type == 1 ? imgDrinkProductShadow : imgFoodProductShadow, false);
    }
    if (animationStars) animationStars->SetActive(true);
    SetShown(txtStatus, true);
    SetShown(txtShopLevel, false);
    // Keeps Update from switching the button back on when the money changes, so no second purchase
    // starts before the redraw.
    celebrating_ = true;
    menus::widgets::SetBuyable(btnPurchase, false);

    ExtendObject::LevelUp(product);
    isUpdated = true;

    if (engine::GameObject* group = SellingPriceGroup(txtSellingPriceValue)) group->SetActive(false);
    SetShown(txtRank, true);
    // Read after LevelUp, so a product bought at rank 4 now shows "Rank 5".
    txtRank->SetText(Items("Rank {0}", {std::to_string(ExtendObject::GetCurrentLevel(product))}));
    menus::link::UpdateHeader();

    // The callbacks below capture this pointer and not _product, so they redraw the product that
    // was bought.
    const Tabula::ProductsRow* shown = &product;
    // On a birthday the redraw waits for the effect's callback, otherwise it follows after half a
    // second. In both cases ShowWhisProduct ends the celebration.
    if (SystemManager::SpecialEventCheck(SystemManager::SpecialEvent::Birthday) == SystemManager::SpecialEvent::Birthday) {
        menus::link::ShowSpecialEffect(SystemManager::SpecialEvent::Birthday, engine::BindWeak(this, [this, shown] {
            ShowWhisProduct(*shown);
            menus::link::IsActiveAdHeader(true, false);
        }));
        return;
    }
    SystemManager::CallWaitForSeconds(this, 0.5f, [this, shown] { ShowWhisProduct(*shown); });
}

void ProductMenuDetail::OnClickClose() {
    SoundManager::PlaySE(SE::System_Cancel);
    gameObject()->SetActive(false);
    // A purchase sets isUpdated; while it is false, closing ends without the callback.
    if (isUpdated && Closed) Closed();
}

// The result points into the table's rows, and CheckReleaseCustomers compares these pointers
// between calls, so the rows must stay where they are.
std::vector<const Tabula::CustomersRow*> ProductMenuDetail::AvailableCustomers() {
    std::vector<const Tabula::CustomersRow*> current;
    for (const auto& row : Tabula::Customers::Instance().Rows)
        if (row._Enable && ExtendObject::IsCustomerOn(row)) current.push_back(&row);
    return current;
}

std::string ProductMenuDetail::ReleaseMessage(const std::vector<const Tabula::CustomersRow*>& customers) {
    std::string message;
    for (const auto* row : customers)
        message += Items(TabulaStringLocalize::GetLocalize(Key::Mr), {TabulaStringLocalize::Name(*row)});
    // The last name's separator goes; it may be a multi-byte character.
    if (!message.empty()) {
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so the loop
        // steps back over them to the lead byte. For a three-byte separator it moves back two
        // bytes and erase drops all three; a plain comma is one byte and the loop does not move.
        std::size_t last = message.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(message[last]) & 0xC0) == 0x80) --last;
        message.erase(last);
    }
    return message + TabulaStringLocalize::GetLocalize(Key::ComeToTheStore);
}

void ProductMenuDetail::CheckReleaseCustomers() {
    if (!TutorialManager::IsFinished()) {
        // During the tutorial the list is only recorded, so customers who became available in that
        // time are not announced afterwards.
        releasedCustomers = AvailableCustomers();
        return;
    }
    const auto current = AvailableCustomers();
    // An empty list gives nothing to compare with, so no message is shown. With three customers
    // recorded and five available now, the two new ones are collected and named in one message.
    if (!releasedCustomers.empty() && releasedCustomers.size() < current.size()) {
        std::vector<const Tabula::CustomersRow*> fresh;
        for (const auto* row : current)
            if (std::find(releasedCustomers.begin(), releasedCustomers.end(), row) == releasedCustomers.end()) fresh.push_back(row);
        if (!fresh.empty()) DefaultUI::MessageText(ReleaseMessage(fresh), [] { DefaultUI::CloseTutorial(); }, true);
    }
    // Becomes the base of the next comparison, so customers just announced do not count as new
    // again.
    releasedCustomers = current;
}
