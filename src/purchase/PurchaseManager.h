#pragma once
// PurchaseManager: the paid currency's consumable products in the platform store. It
// connects to the store, keeps the store's product details and runs one purchase behind a
// please-wait dialog. A bought product is granted first (the grant callback credits the
// pack) and the save is written with the purchase's order id in SaveData::GrantedPurchases;
// only then is the product consumed, and its order id leaves the list once the store has
// confirmed that. So a run that ends anywhere between purchase and consumption never loses
// the pack, and the unconsumed purchase the store still reports at the next connection is
// recognised by its order id and consumed without a second grant.
//
//   PurchaseManager::Instance()->init(grant);           // each time the shop floor starts
//   PurchaseManager::buyItem("jp.orvell....product.001");
//
// A save that cannot be written leaves the purchase with the store (granted in memory); the
// next connection consumes it, granting it only if the save never reached the file. While
// the store's own screen is up the game waits as long as the player takes; once the pack is
// granted, a store that does not confirm the consumption within kStoreAnswerSeconds closes
// the please-wait dialog with a message. A confirmation after that, or the next grant, takes
// the message away.
// The manager lives on its own persistent object for the whole run, so the store's events
// are hooked once however often init runs.
#include <map>
#include <string>

#include "core/SceneSingleton.h"
#include "engine/loop/Routine.h"
#include "platform/Store.h"
#include "purchase/ProductItem.h"

class DefaultDialog;

namespace Utilities::Orvell {

class PurchaseManager : public SceneSingleton<PurchaseManager> {
public:
    // Seconds of real time the please-wait dialog waits for the consumption's answer.
    static constexpr float kStoreAnswerSeconds = 60.0f;

    // The please-wait dialog now shown, if any.
    static inline engine::WeakRef<DefaultDialog> loadingDialog;
    // The store's events are hooked.
    bool IsInitialized = false;
    // The grant callback; replaced by every init.
    StringDelegate PurchaseDelegate;
    // Store product id -> its details; filled once the store delivered them, never emptied.
    std::map<std::string, ProductItem> ProductList;

    // The registered manager, made on its own persistent object when there is none yet.
    static PurchaseManager* Instance();

    // First call: hooks the store's events. Every call: grant becomes the grant callback,
    // and the store is asked to connect.
    void init(StringDelegate grant);
    // Starts the purchase of productId (the store's form) behind a please-wait dialog.
    static void buyItem(const std::string& productId);

    // The store's product ids of every pack in the pack table.
    static std::vector<std::string> StoreProductIds();

private:
    void OnBillingConnectedAndroid(bool success);
    void OnRetriveProductsFinisedAndroid(bool success, const std::vector<platform::StoreProduct>& products);
    void OnProductPurchasedAndroid(bool success, const platform::StorePurchase& purchase);
    void OnProcessingPurchasedProductAndroid(const platform::StorePurchase& purchase);
    void OnProductConsumeAndroid(bool success, const platform::StorePurchase& purchase);
    void OnProcessingConsumeProductAndroid(const platform::StorePurchase& purchase);
    void OnOwnedPurchases(bool success, const std::vector<platform::StorePurchase>& owned);
    // Grants what is not granted yet, writes the save, then asks the store to consume.
    // False when nothing is asked of the store.
    bool GrantThenConsume(const std::vector<platform::StorePurchase>& purchases);

    // Shows a new please-wait dialog (closing an older one); with watch, the answer watch too.
    void ShowLoadingDialog(bool watch);
    // Closes the please-wait dialog, if one is shown, and ends its watch.
    void CloseLoadingDialog();
    engine::Routine WatchStoreAnswer();

    platform::StoreEvent<bool>::Token connectedToken_ = 0;
    platform::StoreEvent<bool, std::vector<platform::StoreProduct>>::Token detailsToken_ = 0;
    engine::RoutineHandle answerWatch_;
    // The message of a watch that gave up; a late confirmation or a grant takes it away.
    engine::WeakRef<DefaultDialog> noAnswerNotice_;
    void DismissNoAnswerNotice();
};

}  // namespace Utilities::Orvell
