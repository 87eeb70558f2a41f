#include "platform/desktop/SandboxStore.h"

#include <sstream>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/desktop/Overlay.h"

namespace platform::desktop {
namespace {

constexpr engine::Color kSandboxPanel = engine::Color::FromBytes(0xf4, 0xf5, 0xf7);
constexpr engine::Color kSandboxText = engine::Color::FromBytes(0x20, 0x22, 0x28);

void PostFrames(std::weak_ptr<int> life, int frames, std::function<void()> fn) {
    engine::MainThreadQueue::Post([life = std::move(life), frames, fn = std::move(fn)]() mutable {
        if (life.expired()) return;
        if (frames > 1) PostFrames(std::move(life), frames - 1, std::move(fn));
        else fn();
    });
}

}  // namespace

SandboxStore::SandboxStore(std::vector<StoreProduct> catalogue) : catalogue_(std::move(catalogue)) {}

std::filesystem::path SandboxStore::OwnedFile() { return engine::DataFolder::Path() / "sandbox-store-owned.txt"; }

void SandboxStore::Later(std::function<void()> fn) { PostFrames(life_, kAnswerFrames - 1, std::move(fn)); }

const StoreProduct* SandboxStore::Find(const std::string& productId) const {
    for (const StoreProduct& product : catalogue_)
        if (product.id == productId) return &product;
    return nullptr;
}

std::vector<StorePurchase> SandboxStore::Owned() const {
    std::vector<StorePurchase> owned;
    const auto text = engine::ReadWholeFile(OwnedFile());
    if (!text) return owned;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        owned.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return owned;
}

void SandboxStore::SaveOwned(const std::vector<StorePurchase>& owned) const {
    std::string text;
    for (const StorePurchase& purchase : owned) text += purchase.productId + '\t' + purchase.orderId + '\n';
    engine::DataFolder::Ensure();
    std::string error;
    if (!engine::WriteFileAtomically(OwnedFile(), text, &error))
        engine::Log::Error("Sandbox store: the owned purchases were not written: " + error);
}

void SandboxStore::Connect() {
    Later([this] { connected.RaiseLater(true); });
}

void SandboxStore::RequestProductDetails(const std::vector<std::string>& productIds) {
    std::vector<StoreProduct> found;
    for (const std::string& id : productIds)
        if (const StoreProduct* product = Find(id)) found.push_back(*product);
    Later([this, found] { productDetails.RaiseLater(true, found); });
}

void SandboxStore::Purchase(const std::string& productId) {
    const StoreProduct* product = Find(productId);
    const auto owned = Owned();
    const bool alreadyOwned =
        std::any_of(owned.begin(), owned.end(), [&](const StorePurchase& p) { return p.productId == productId; });
    engine::GameObject* window = product && !alreadyOwned && !confirming_
                                     ? ModalWindow("SandboxStoreConfirm", {900, 760}, kSandboxPanel)
                                     : nullptr;
    if (!window) {
        Later([this, productId] { purchased.RaiseLater(false, {productId, ""}); });
        return;
    }
    confirming_ = true;
    engine::GameObject* text = engine::GameObject::Create("Product", window);
    text->transform().anchoredPosition = {0, 140};
    text->transform().sizeDelta = {820, 360};
    Label(text, "<size=40>Sandbox store: nothing is charged</size>\n\n" + product->title + "\n<size=64>" + product->price + "</size>",
          48, kSandboxText);
    engine::GameObject* dim = window->parent();
    const auto answer = [this, dim = engine::WeakRef<engine::GameObject>(dim), productId,
                         life = std::weak_ptr<int>(life_)](bool buy) {
        if (!dim || life.expired()) return;
        engine::Destroy(dim.Get());
        confirming_ = false;
        Later([this, productId, buy] {
            if (!buy) {
                purchased.RaiseLater(false, {productId, ""});
                return;
            }
            StorePurchase purchase{productId, "SANDBOX." + engine::Random::NewGuid()};
            auto owned = Owned();
            owned.push_back(purchase);
            SaveOwned(owned);
            purchased.RaiseLater(true, purchase);
        });
    };
    TextButton("Cancel", window, {-210, -250}, {360, 130}, "Cancel", [answer] { answer(false); });
    TextButton("Buy", window, {210, -250}, {360, 130}, "Buy", [answer] { answer(true); });
}

void SandboxStore::Consume(const std::string& productId) {
    Later([this, productId] {
        auto owned = Owned();
        const auto it = std::find_if(owned.begin(), owned.end(), [&](const StorePurchase& p) { return p.productId == productId; });
        if (it == owned.end()) {
            consumed.RaiseLater(false, {productId, ""});
            return;
        }
        const StorePurchase purchase = *it;
        owned.erase(it);
        SaveOwned(owned);
        consumed.RaiseLater(true, purchase);
    });
}

void SandboxStore::QueryOwnedPurchases() {
    Later([this] { ownedPurchases.RaiseLater(true, Owned()); });
}

}  // namespace platform::desktop
