#include "floor/ProductItem.h"

#include "core/Utilities/ExtendObject.h"
#include "core/bundles/AssetBundleManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/EventTrigger.h"
#include "core/Utilities/TextFormat.h"
#include "floor/FloorShell.h"
#include "floor/GameLogic.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Products.h"

engine::Image* ProductItem::ShownImage() const {
    const bool drink = product_ && product_->_Type == 1;
    return drink ? imgDrinkProduct : imgFoodProduct;
}

void ProductItem::product(const Tabula::ProductsRow* row) {
    product_ = row;
    if (!row) return;
    const bool drink = row->_Type == 1;
    if (imgDrinkProduct) imgDrinkProduct->gameObject()->SetActive(drink);
    if (imgFoodProduct) imgFoodProduct->gameObject()->SetActive(!drink);
    engine::Image* image = ShownImage();
    if (!image) return;
    const std::string name = "ID_" + std::to_string(row->_ProductID) + ".png";
    // A bundle that is not loaded leaves the picture empty.
    AssetBundles::AssetBundleManager::LoadingAssetBundle(
        "sprites/products", engine::BindWeak(image, [image, name](const std::shared_ptr<engine::AssetBundle>& bundle) {
            if (auto sprite = bundle->LoadAsset<engine::Sprite>(name)) image->sprite = std::const_pointer_cast<engine::Sprite>(sprite);
        }));
}

void ProductItem::PointerExitProduct() {
    if (collected_) return;
    // The trigger stays, so the same order can be collected once the menu is closed.
    if (shopfloor::shell::IsOpenMenus()) return;
    if (GameLogic* floor = GameLogic::Instance(); floor && floor->Rotation().IsEventWait()) return;
    collected_ = true;
    soldFor_ = product_ ? Utilities::ExtendObject::GetCurrentSellingPrice(*product_) : 0;
    if (selected) selected(areaIndex, product_, soldFor_);
    // On its way out the order takes the pointer from nothing: it grows over its
    // neighbours and moves to the top, above the rows behind it.
    if (auto* trigger = gameObject()->GetComponentInChildren<engine::EventTrigger>(true)) engine::Destroy(trigger);
    for (engine::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) graphic->raycastTarget = false;

    engine::GameObject* node = gameObject();
    // The rising price passes over the orders behind it.
    if (engine::GameObject* anchor = node->parent()) anchor->SetAsLastSibling();
    const engine::Vec2 scale = node->transform().localScale;
    node->transform().localScale = scale * 1.25f;
    engine::Tweens::ScaleTo(node, scale, 0.25f)
        .SetEase(engine::tween::Ease::EaseInQuint)
        .OnComplete(engine::BindWeak(this, [this] { ScaleFinished(); }));
}

void ProductItem::ScaleFinished() {
    if (engine::Image* image = ShownImage()) image->gameObject()->SetActive(false);
    if (!txtPopupPrice) {
        Finished();
        return;
    }
    txtPopupPrice->gameObject()->SetActive(true);
    txtPopupPrice->SetEnabled(true);
    txtPopupPrice->SetText("+ " + Utilities::TextFormat::Amount(soldFor_) +
                           TabulaStringLocalize::GetLocalize(Tabula::Languages::rowIds::Yen));
    engine::Tweens::MoveToY(txtPopupPrice->gameObject(), 224, 0.75f)
        .SetEase(engine::tween::Ease::EaseOutCubic)
        .OnComplete(engine::BindWeak(this, [this] { Finished(); }));
}

void ProductItem::Finished() { engine::Destroy(gameObject()); }


