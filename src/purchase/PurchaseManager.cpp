/*
 * Runs purchases as a chain of store answers. init hooks the events and connects; the answer to
 * that requests the product details and the purchases the store still holds. Fresh and left-over
 * purchases both pass through GrantThenConsume, which grants, saves and consumes in that order,
 * and the consumption's answer drops the order id. GrantedPurchases in the save links one run to
 * the next, while loadingDialog, answerWatch_ and noAnswerNotice_ track what the player sees in
 * between.
 */
#include "purchase/PurchaseManager.h"

#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/loop/Runtime.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Dias.h"
#include "ui/dialog/DefaultDialog.h"

namespace Utilities::Orvell {
namespace {

using Key = Tabula::Languages::rowIds;

platform::Store& Store() { return platform::CurrentStore(); }

}  // namespace

PurchaseManager* PurchaseManager::Instance() {
    if (PurchaseManager* registered = Registered()) return registered;
    // Without a running engine there is nothing to create the object in, so callers must expect
    // nullptr.
    if (!engine::Runtime::Current()) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("PurchaseManager");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<PurchaseManager>();
}

std::vector<std::string> PurchaseManager::StoreProductIds() {
    std::vector<std::string> ids;
    // These ids are in the store's form, the same form that keys ProductList and that buyItem
    // takes.
    for (const auto& row : Tabula::Dias::Instance().Rows) ids.push_back(SystemManager::GetIdentifier(row._Identifier, false));
    return ids;
}

void PurchaseManager::init(StringDelegate grant) {
    // The hooks are set once, since a second set would handle every purchase twice. They come
    // before Connect, so no answer can arrive unheard.
    if (!IsInitialized) {
        platform::Store& store = Store();
        store.purchased.Hook(this, engine::BindWeak(this, [this](bool success, const platform::StorePurchase& purchase) {
                                 OnProductPurchasedAndroid(success, purchase);
                             }));
        store.consumed.Hook(this, engine::BindWeak(this, [this](bool success, const platform::StorePurchase& purchase) {
                                OnProductConsumeAndroid(success, purchase);
                            }));
        store.ownedPurchases.Hook(this, engine::BindWeak(this, [this](bool success, const std::vector<platform::StorePurchase>& owned) {
                                      OnOwnedPurchases(success, owned);
                                  }));
        connectedToken_ = store.connected.Hook(this, engine::BindWeak(this, [this](bool success) {
                                                   OnBillingConnectedAndroid(success);
                                               }));
        IsInitialized = true;
    }
    // Set before Connect, because the connection leads to OnOwnedPurchases, which may need the
    // callback at once for a purchase left from an earlier run.
    PurchaseDelegate = std::move(grant);
    Store().Connect();
}

void PurchaseManager::OnBillingConnectedAndroid(bool success) {
    platform::Store& store = Store();
    // Unhooked at the first answer, good or bad: later calls of init still ask the store to
    // connect, but the requests below go out at most once a run.
    store.connected.Unhook(connectedToken_);
    if (!success) {
        engine::Log::Warning("The store did not connect; no products this run");
        return;
    }
    // Hooked before the request, so the answer finds its handler; that handler unhooks itself.
    detailsToken_ = store.productDetails.Hook(
        this, engine::BindWeak(this, [this](bool ok, const std::vector<platform::StoreProduct>& products) {
            OnRetriveProductsFinisedAndroid(ok, products);
        }));
    store.RequestProductDetails(StoreProductIds());
    store.QueryOwnedPurchases();
}

void PurchaseManager::OnRetriveProductsFinisedAndroid(bool success, const std::vector<platform::StoreProduct>& products) {
    Store().productDetails.Unhook(detailsToken_);
    if (!success) return;
    for (const platform::StoreProduct& product : products)
        ProductList[product.id] = ProductItem{product.id,          ProductItem::TitleWithoutTail(product.title),
                                              product.description, product.price,
                                              product.price,       product.currencyCode};
}

void PurchaseManager::buyItem(const std::string& productId) {
    PurchaseManager* manager = Instance();
    if (!manager) return;
    // No watch here: the store's own screen is up, and the player may take their time.
    manager->ShowLoadingDialog(false);
    // The dialog is already up at this point, so an answer finds it to close however soon it
    // comes.
    Store().Purchase(productId);
}

void PurchaseManager::OnProductPurchasedAndroid(bool success, const platform::StorePurchase& purchase) {
    // Closes the dialog buyItem opened, for either outcome; a purchase that goes on to consumption
    // gets a new one.
    CloseLoadingDialog();
    if (!success) return;  // cancelled or refused: the store said so on its own screen
    OnProcessingPurchasedProductAndroid(purchase);
}

void PurchaseManager::OnProcessingPurchasedProductAndroid(const platform::StorePurchase& purchase) {
    // The wait, with its watch, shows until the store confirms the consumption.
    if (GrantThenConsume({purchase})) ShowLoadingDialog(true);
}

void PurchaseManager::OnProductConsumeAndroid(bool success, const platform::StorePurchase& purchase) {
    // This ends the answer watch too, so no no-answer message can follow an answer that came in
    // time. After a failure the order id stays in GrantedPurchases, which is what stops a second
    // grant when the store reports the purchase again.
    CloseLoadingDialog();
    if (!success) {
        engine::Log::Warning("The store did not consume " + purchase.productId +
                             "; it was granted and stays with the store until a later run consumes it");
        return;
    }
    OnProcessingConsumeProductAndroid(purchase);
}

void PurchaseManager::OnProcessingConsumeProductAndroid(const platform::StorePurchase& purchase) {
    // The purchase is through: a no-answer message still standing is stale.
    DismissNoAnswerNotice();
    // In memory only: the next save drops it, and a save that still holds it is harmless.
    if (SystemManager::IsRegistedUser()) std::erase(SystemManager::SaveData().GrantedPurchases, purchase.orderId);
}

void PurchaseManager::OnOwnedPurchases(bool success, const std::vector<platform::StorePurchase>& owned) {
    // A failed answer must not get past here: its list could be empty, every order id would then
    // be erased, and purchases still with the store would be granted again.
    if (!success || !SystemManager::IsRegistedUser()) return;
    // Order ids the store no longer holds were consumed in an earlier run.
    std::erase_if(SystemManager::SaveData().GrantedPurchases, [&](const std::string& order) {
        return std::none_of(owned.begin(), owned.end(), [&](const platform::StorePurchase& p) { return p.orderId == order; });
    });
    if (!owned.empty()) engine::Log::Info("Purchases left from an earlier run: " + std::to_string(owned.size()));
    // Example: the save lists orders A and B, the store holds B and C. A was erased above, B is
    // only consumed, and C is granted, saved and then consumed. No please-wait dialog is shown for
    // these, so the result is not needed.
    GrantThenConsume(owned);
}

bool PurchaseManager::GrantThenConsume(const std::vector<platform::StorePurchase>& purchases) {
    // The order ids live in the save, so without one nothing can be told apart or recorded, and
    // nothing is granted.
    if (!SystemManager::IsRegistedUser()) {
        engine::Log::Warning("A purchase arrived before a save was loaded; it stays with the store");
        return false;
    }
    auto& granted = SystemManager::SaveData().GrantedPurchases;
    std::vector<platform::StorePurchase> consume;
    bool credited = false;
    for (const platform::StorePurchase& purchase : purchases) {
        const auto seen = [&](const platform::StorePurchase& p) { return p.orderId == purchase.orderId; };
        if (std::any_of(consume.begin(), consume.end(), seen)) continue;  // one purchase, listed twice
        // An empty order id identifies nothing, so it never counts as known and is not recorded
        // below.
        const bool known = !purchase.orderId.empty() && std::find(granted.begin(), granted.end(), purchase.orderId) != granted.end();
        if (!known) {
            if (!PurchaseDelegate) {
                engine::Log::Warning("A purchase arrived with no grant callback; it stays with the store: " +
                                     purchase.productId);
                // Neither recorded nor consumed, so the purchase can still be granted when the
                // store reports it again.
                continue;
            }
            // The order id and the credit belong in the same save: an id saved without its credit
            // would lose the pack, a credit without its id would be granted twice.
            if (!purchase.orderId.empty()) granted.push_back(purchase.orderId);
            // The grant's message replaces a no-answer message still standing: never both.
            DismissNoAnswerNotice();
            PurchaseDelegate(purchase.productId);
            credited = true;
        }
        consume.push_back(purchase);
    }
    // One write covers every grant of this call, and none is made when all purchases were known.
    // If it fails, nothing in this call is consumed, not even the purchases known before.
    if (credited && !SystemManager::SetSaveData()) {
        engine::Log::Error("The bought Dia are credited but not saved; the purchase stays with the store until they are");
        return false;
    }
    // Consumption comes last because a consumed purchase is no longer reported by the store; from
    // then on the save is the only record of the pack.
    for (const platform::StorePurchase& purchase : consume) Store().Consume(purchase);
    return !consume.empty();
}

void PurchaseManager::ShowLoadingDialog(bool watch) {
    CloseLoadingDialog();
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, TabulaStringLocalize::GetLocalize(Key::PleaseWait));
    // With no dialog the watch is not started either, as there would be nothing for it to close.
    if (!dialog) return;
    dialog->YesNoButton->SetActive(false);  // no button: only the store's answer closes it
    dialog->Show();
    loadingDialog = dialog;
    if (watch) answerWatch_ = StartCoroutine(WatchStoreAnswer());
}

void PurchaseManager::DismissNoAnswerNotice() {
    if (DefaultDialog* notice = noAnswerNotice_.Get()) notice->Dismiss();
    noAnswerNotice_.Reset();
}

void PurchaseManager::CloseLoadingDialog() {
    // The watch is stopped before the dialog goes, or it would still run out later and show its
    // message over a finished purchase.
    if (answerWatch_) StopCoroutine(answerWatch_);
    answerWatch_ = {};
    if (DefaultDialog* dialog = loadingDialog.Get()) dialog->Dismiss();
    loadingDialog.Reset();
}

engine::Routine PurchaseManager::WatchStoreAnswer() {
    co_await engine::WaitForSecondsRealtime{kStoreAnswerSeconds};
    engine::Log::Warning("The store did not confirm the consumption in time; the pack is granted and the purchase stays with the store until it does");
    // Handle and dialog are cleared here rather than through CloseLoadingDialog, which would call
    // StopCoroutine on the very routine that is running.
    answerWatch_ = {};
    if (DefaultDialog* dialog = loadingDialog.Get()) dialog->Dismiss();
    loadingDialog.Reset();
    if (DefaultDialog* notice =
            DefaultDialog::Instantiate(DialogStyle::OK, TabulaStringLocalize::GetLocalize(Key::NetworkErrorMessage))) {
        notice->Show();
        // Kept so that a late confirmation or the next grant can take the message away; the
        // purchase itself is left as it is, and the store's answer is still handled when it comes.
        noAnswerNotice_ = notice;
    }
}

}  // namespace Utilities::Orvell
