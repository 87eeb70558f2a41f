#include "platform/desktop/SandboxStore.h"

#include <algorithm>
#include <cctype>

#include "engine/AtomicFile.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/desktop/Overlay.h"

namespace platform::desktop {
namespace {

constexpr engine::Color kSandboxPanel = engine::Color::FromBytes(0xf4, 0xf5, 0xf7);
constexpr engine::Color kSandboxText = engine::Color::FromBytes(0x20, 0x22, 0x28);

constexpr std::string_view kOrderPrefix = "SANDBOX.";

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// "SANDBOX." and a random GUID (8-4-4-4-12 hexadecimal digits, version 4), as this store
// makes them.
bool IsOrderId(std::string_view order) {
    if (!order.starts_with(kOrderPrefix)) return false;
    const std::string_view guid = order.substr(kOrderPrefix.size());
    if (guid.size() != 36) return false;
    for (std::size_t i = 0; i < guid.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? guid[i] != '-' : !IsHex(guid[i])) return false;
    }
    return guid[14] == '4' && std::string_view("89abAB").find(guid[19]) != std::string_view::npos;
}

// A store product id: letters, digits and ".-_", as the catalogue's are.
bool IsProductId(std::string_view product) {
    if (product.empty() || product.size() > 200) return false;
    return std::all_of(product.begin(), product.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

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

OwnedList ReadOwnedList(std::string_view text) {
    OwnedList list;
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        at = end + 1;
        ++number;
        if (line.empty()) continue;
        const auto tab = line.find('\t');
        const std::string_view product = line.substr(0, tab);
        const std::string_view order = tab == std::string_view::npos ? "" : line.substr(tab + 1);
        if (!IsProductId(product) || !IsOrderId(order)) {
            if (list.skipped++ == 0) list.firstSkippedLine = number;
            continue;
        }
        // The same order again is the same purchase. Another order of a product already held
        // is none this store could have made: it sells no product that is still unconsumed.
        const auto same = std::find_if(list.purchases.begin(), list.purchases.end(),
                                       [&](const StorePurchase& p) { return p.orderId == order || p.productId == product; });
        if (same == list.purchases.end()) {
            list.purchases.push_back({std::string(product), std::string(order)});
        } else if (same->orderId != order || same->productId != product) {
            if (list.skipped++ == 0) list.firstSkippedLine = number;
        }
    }
    return list;
}

std::vector<StorePurchase>& SandboxStore::OwnedNow() {
    if (owned_) return *owned_;
    const auto text = engine::ReadWholeFile(OwnedFile());
    OwnedList list = ReadOwnedList(text ? *text : "");
    if (list.skipped > 0)
        engine::Log::Warning("Sandbox store: " + std::to_string(list.skipped) + " line(s) of " + OwnedFile().string() +
                             " are no purchase and are skipped (the first is line " +
                             std::to_string(list.firstSkippedLine) + ")");
    owned_ = std::move(list.purchases);
    return *owned_;
}

std::vector<StorePurchase> SandboxStore::Owned() { return OwnedNow(); }

bool SandboxStore::SaveOwned() const {
    std::string text;
    for (const StorePurchase& purchase : *owned_) text += purchase.productId + '\t' + purchase.orderId + '\n';
    engine::DataFolder::Ensure();
    std::string error;
    if (engine::WriteFileAtomically(OwnedFile(), text, &error)) return true;
    engine::Log::Error("Sandbox store: the owned purchases were not written: " + error);
    return false;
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
    const auto& owned = OwnedNow();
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
            if (buy) Bought(productId);
            else purchased.RaiseLater(false, {productId, ""});
        });
    };
    SetBackKeyButton(window, TextButton("Cancel", window, {-210, -250}, {360, 130}, "Cancel", [answer] { answer(false); }));
    TextButton("Buy", window, {210, -250}, {360, 130}, "Buy", [answer] { answer(true); });
}

// A purchase the store could not write down is no purchase.
void SandboxStore::Bought(const std::string& productId) {
    StorePurchase purchase{productId, std::string(kOrderPrefix) + engine::Random::NewGuid()};
    auto& owned = OwnedNow();
    owned.push_back(purchase);
    if (!SaveOwned()) {
        owned.pop_back();
        purchased.RaiseLater(false, {productId, ""});
        return;
    }
    purchased.RaiseLater(true, purchase);
}

void SandboxStore::Consume(const StorePurchase& purchase) {
    waitingConsumption_.push_back(purchase);
    if (waitingConsumption_.size() == 1) Later([this] { ConsumeWaiting(); });
}

// Every consumption asked for since the last answer, in one write, then each answered.
void SandboxStore::ConsumeWaiting() {
    const auto waiting = std::move(waitingConsumption_);
    waitingConsumption_.clear();
    auto& owned = OwnedNow();
    const auto before = owned;
    std::vector<bool> found;
    for (const StorePurchase& purchase : waiting) {
        const auto removed = std::erase_if(owned, [&](const StorePurchase& p) { return p.orderId == purchase.orderId; });
        found.push_back(removed > 0);
    }
    const bool written = owned.size() == before.size() || SaveOwned();
    if (!written) owned = before;
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        const auto it = std::find_if(before.begin(), before.end(),
                                     [&](const StorePurchase& p) { return p.orderId == waiting[i].orderId; });
        consumed.RaiseLater(found[i] && written, it != before.end() ? *it : waiting[i]);
    }
}

void SandboxStore::QueryOwnedPurchases() {
    Later([this] { ownedPurchases.RaiseLater(true, OwnedNow()); });
}

}  // namespace platform::desktop
