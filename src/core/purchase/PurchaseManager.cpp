#include "core/purchase/PurchaseManager.h"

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
    if (!engine::Runtime::Current()) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("PurchaseManager");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<PurchaseManager>();
}

std::vector<std::string> PurchaseManager::StoreProductIds() {
    std::vector<std::string> ids;
    for (const auto& row : Tabula::Dias::Instance().Rows) ids.push_back(SystemManager::GetIdentifier(row._Identifier, false));
    return ids;
}

void PurchaseManager::init(StringDelegate grant) {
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
    PurchaseDelegate = std::move(grant);
    Store().Connect();
}

void PurchaseManager::OnBillingConnectedAndroid(bool success) {
    platform::Store& store = Store();
    store.connected.Unhook(connectedToken_);
    if (!success) {
        engine::Log::Warning("The store did not connect; no products this run");
        return;
    }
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
    Store().Purchase(productId);
}

void PurchaseManager::OnProductPurchasedAndroid(bool success, const platform::StorePurchase& purchase) {
    CloseLoadingDialog();
    if (!success) return;  // cancelled or refused: the store said so on its own screen
    OnProcessingPurchasedProductAndroid(purchase);
}

void PurchaseManager::OnProcessingPurchasedProductAndroid(const platform::StorePurchase& purchase) {
    // The dialog first: the consumption result may come before anything else runs.
    ShowLoadingDialog(true);
    Store().Consume(purchase.productId);
}

void PurchaseManager::OnProductConsumeAndroid(bool success, const platform::StorePurchase& purchase) {
    CloseLoadingDialog();
    if (!success) return;
    OnProcessingConsumeProductAndroid(purchase);
}

void PurchaseManager::OnProcessingConsumeProductAndroid(const platform::StorePurchase& purchase) {
    // The grant's message replaces a no-answer message still standing: never both.
    if (DefaultDialog* notice = noAnswerNotice_.Get()) notice->Dismiss();
    noAnswerNotice_.Reset();
    if (PurchaseDelegate) PurchaseDelegate(purchase.productId);
    else engine::Log::Warning("A purchase was consumed with no grant callback: " + purchase.productId);
}

void PurchaseManager::OnOwnedPurchases(bool success, const std::vector<platform::StorePurchase>& owned) {
    if (!success) return;
    for (const platform::StorePurchase& purchase : owned) {
        engine::Log::Info("Consuming a purchase left from an earlier run: " + purchase.productId);
        Store().Consume(purchase.productId);
    }
}

void PurchaseManager::ShowLoadingDialog(bool watch) {
    CloseLoadingDialog();
    DefaultDialog* dialog = DefaultDialog::Instantiate(DialogStyle::OK, TabulaStringLocalize::GetLocalize(Key::PleaseWait));
    if (!dialog) return;
    dialog->YesNoButton->SetActive(false);  // no button: only the store's answer closes it
    dialog->Show();
    loadingDialog = dialog;
    if (watch) answerWatch_ = StartCoroutine(WatchStoreAnswer());
}

void PurchaseManager::CloseLoadingDialog() {
    if (answerWatch_) StopCoroutine(answerWatch_);
    answerWatch_ = {};
    if (DefaultDialog* dialog = loadingDialog.Get()) dialog->Dismiss();
    loadingDialog.Reset();
}

engine::Routine PurchaseManager::WatchStoreAnswer() {
    co_await engine::WaitForSecondsRealtime{kStoreAnswerSeconds};
    engine::Log::Warning("The store did not confirm the purchase in time; it is granted if it confirms later");
    answerWatch_ = {};
    if (DefaultDialog* dialog = loadingDialog.Get()) dialog->Dismiss();
    loadingDialog.Reset();
    if (DefaultDialog* notice =
            DefaultDialog::Instantiate(DialogStyle::OK, TabulaStringLocalize::GetLocalize(Key::NetworkErrorMessage))) {
        notice->Show();
        noAnswerNotice_ = notice;
    }
}

}  // namespace Utilities::Orvell
