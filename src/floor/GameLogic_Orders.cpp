// Orders: placing them on the lowest free area, collecting them, the heart-meter order.
#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/sound/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "floor/FloorShell.h"
#include "floor/GameLogic.h"
#include "floor/UniformPick.h"
#include "tables/sheets/Products.h"

// During an event wait the choice is made from the seated customer's products, otherwise from the
// current customer's. A null pick places nothing.
void GameLogic::RandomSetProduct() {
    const ::SaveData& save = SystemManager::SaveData();
    const auto candidates = rotation_.IsEventWait() ? save.EnableProducts(rotation_.Seated()) : save.EnableNowCustomerProducts();
    if (const Tabula::ProductsRow* product = shopfloor::UniformPick(candidates)) SetProduct(product);
}

// The test asks whether an area was found, not which one, so area 0 is as good as the others.
void GameLogic::SetProduct(const Tabula::ProductsRow* product) {
    const auto free = orders_.LowestFree();
    if (!free) return;  // a full table: the order is lost
    SetProductItem(*free, product);
}

// Shows the order first, then records it and plays its sounds. The early return between the two
// keeps restored orders and those placed during a change silent and out of the save.
void GameLogic::SetProductItem(std::int32_t areaIndex, const Tabula::ProductsRow* product) {
    if (!product || !orders_.Anchor(areaIndex)) return;
    if (ProductItem* item = orders_.Show(areaIndex, product))
        item->selected = engine::BindWeak(this, [this](std::int32_t area, const Tabula::ProductsRow* row, std::int64_t price) {
            GetProduct(area, row, price);
        });
    // Shown only, not saved: the saved table being restored, or a change under way.
    if (!isResumeFinished_ || rotation_.IsBusy()) return;

    std::vector<TableItem>& saved = SystemManager::SaveData().TableData.TableItems;
    // An area and product pair already in the save is not added again, so placing product 5 on
    // area 3 twice leaves one record. The sounds below play either way.
    const bool recorded = std::any_of(saved.begin(), saved.end(), [&](const TableItem& item) {
        return item.AreaIndex == areaIndex && item.ProductID == product->_ProductID;
    });
    if (!recorded) saved.push_back(TableItem{product->_ProductID, areaIndex});
    SoundManager::PlaySE(SE::Table_Product_Advent);
    // Rows are compared by address, so the product must be the table's own row; a copy with the
    // same id would not set off the cheer.
    if (product == Tabula::Products::Instance().GetRow(Tabula::Products::rowIds::ID_11)) {
        SoundManager::PlaySE(SE::Table_Cheer);
        if (scene_.txtCheer) {
            engine::GameObject* cheer = scene_.txtCheer->gameObject();
            engine::Tweens::Kill(cheer);  // a new cheer restarts the sweep
            // The floor is 1080 wide, so its right edge is at 540. The 900 wide text centred on
            // 1500 begins at 1050, out of sight, and leaves equally far on the left.
            cheer->transform().anchoredPosition = {1500, 500};
            engine::Tweens::MoveToX(cheer, -1500, 1.0f).SetEase(engine::tween::Ease::Linear);
        }
    }
}

void GameLogic::GetProduct(std::int32_t areaIndex, const Tabula::ProductsRow* product, std::int64_t price) {
    orders_.Release(areaIndex);
    std::vector<TableItem>& saved = SystemManager::SaveData().TableData.TableItems;
    // The area alone identifies the record. An order that was only shown may have none; it still
    // pays.
    const auto record = std::find_if(saved.begin(), saved.end(), [&](const TableItem& item) { return item.AreaIndex == areaIndex; });
    if (record != saved.end()) saved.erase(record);
    SoundManager::PlaySE(SE::Table_Product_Get);
    // A null product pays nothing, though its area and record are already cleared.
    if (product) SystemManager::SaveData().Money += price;
    UpdateHeader();
    // Collecting an order moves the intro on. The floor is looked up again after the delay, since
    // it may have been replaced meanwhile.
    if (TutorialManager::GetScene() == TutorialManager::Scene::GameIntro) {
        TutorialManager::NextScene();
        SystemManager::CallWaitForSeconds(this, 0.5f, [] {
            if (GameLogic* floor = GameLogic::Instance()) floor->ShowTutorial();
        });
    }
}

void GameLogic::HighPriceProductCall() {
    const Tabula::ProductsRow* best = nullptr;
    std::int64_t bestPrice = 0;
    for (const Tabula::ProductsRow* product : SystemManager::SaveData().EnableNowCustomerProducts()) {
        const std::int64_t price = Utilities::ExtendObject::GetCurrentSellingPrice(*product);
        // Testing for no best yet lets the first product in even at price 0. Prices 300, 500, 500
        // give the second product.
        if (!best || price > bestPrice) {  // of equal prices the earliest stays
            best = product;
            bestPrice = price;
        }
    }
    if (!best) return;
    // Each call takes the next lowest free area; with two free, the third order is lost.
    for (int i = 0; i < 3; ++i) SetProduct(best);
}
