#pragma once
// PurchaseManager: the paid currency's consumable products in the platform store. It
// connects to the store, keeps the store's product details, runs one purchase behind a
// please-wait dialog, consumes each bought product at once, and hands the product id to
// the grant callback only after the store confirmed the consumption.
//
//   PurchaseManager::Instance()->init(grant);           // each time the shop floor starts
//   PurchaseManager::buyItem("jp.orvell....product.001");
//
// A purchase bought but never consumed (the run ended between the two) is found when the
// store connects and is consumed and granted then, once. While the store's own screen is
// up the game waits as long as the player takes; once the purchase is through, a store
// that does not confirm the consumption within kStoreAnswerSeconds closes the please-wait
// dialog with a message. A confirmation after that still grants, and the message goes.
// The manager lives on its own persistent object for the whole run, so the store's events
// are hooked once however often init runs.
#include <map>
#include <string>

#include "core/SceneSingleton.h"
#include "core/purchase/ProductItem.h"
#include "engine/loop/Routine.h"
#include "platform/Store.h"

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

    // Shows a new please-wait dialog (closing an older one); with watch, the answer watch too.
    void ShowLoadingDialog(bool watch);
    // Closes the please-wait dialog, if one is shown, and ends its watch.
    void CloseLoadingDialog();
    engine::Routine WatchStoreAnswer();

    platform::StoreEvent<bool>::Token connectedToken_ = 0;
    platform::StoreEvent<bool, std::vector<platform::StoreProduct>>::Token detailsToken_ = 0;
    engine::RoutineHandle answerWatch_;
    // The message of a watch that gave up; a late grant takes it away.
    engine::WeakRef<DefaultDialog> noAnswerNotice_;
};

}  // namespace Utilities::Orvell
