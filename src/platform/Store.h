#pragma once
// The platform's in-app billing service for consumable products, by the operations the
// game calls and the events it hooks. Every result is an event raised on a later frame,
// never inside the call; each handler is hooked with an owner and dropped once the owner
// is gone. Hooking a handler twice makes it run twice.
//
// The service in use is a NoStore (it never connects) until the build installs one: the
// desktop sandbox store (platform/desktop/SandboxStore.h) or a test's scripted store.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/MainThreadQueue.h"
#include "engine/scene/Object.h"

namespace platform {

// The store's details of one product.
struct StoreProduct {
    std::string id;
    std::string title;
    std::string description;
    std::string price;  // formatted for display, "¥360"
    std::string currencyCode;
};

// One purchase of a product, bought and not yet consumed until its consumption succeeds.
struct StorePurchase {
    std::string productId;
    std::string orderId;
};

// The handlers of one store event, in hooking order.
template <class... Args>
class StoreEvent {
public:
    using Token = std::uint64_t;
    using Handler = std::function<void(Args...)>;

    Token Hook(engine::WeakRef<engine::Object> owner, Handler handler) {
        handlers_.push_back({next_, std::move(owner), std::move(handler)});
        return next_++;
    }
    void Unhook(Token token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    std::size_t Count() const { return handlers_.size(); }
    // Hands the values to the handlers hooked when the next frame begins.
    void RaiseLater(Args... args) {
        engine::MainThreadQueue::Post([this, life = std::weak_ptr<int>(life_), values = std::make_tuple(args...)] {
            if (life.expired()) return;
            const auto snapshot = handlers_;  // a handler may unhook itself
            for (const Entry& e : snapshot)
                if (e.owner && e.handler) std::apply(e.handler, values);
        });
    }

private:
    struct Entry {
        Token token;
        engine::WeakRef<engine::Object> owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token next_ = 1;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class Store {
public:
    virtual ~Store() = default;

    virtual void Connect() = 0;
    virtual void RequestProductDetails(const std::vector<std::string>& productIds) = 0;
    virtual void Purchase(const std::string& productId) = 0;
    // Consumes that purchase (found by its order id); consumed answers with it.
    virtual void Consume(const StorePurchase& purchase) = 0;
    // The purchases bought and never consumed (a run that ended between the two).
    virtual void QueryOwnedPurchases() = 0;

    StoreEvent<bool> connected;
    StoreEvent<bool, std::vector<StoreProduct>> productDetails;
    StoreEvent<bool, StorePurchase> purchased;
    StoreEvent<bool, StorePurchase> consumed;
    StoreEvent<bool, std::vector<StorePurchase>> ownedPurchases;
};

// No store: every connection fails, so there are no products; any other request fails.
class NoStore final : public Store {
public:
    void Connect() override { connected.RaiseLater(false); }
    void RequestProductDetails(const std::vector<std::string>&) override { productDetails.RaiseLater(false, {}); }
    void Purchase(const std::string& productId) override { purchased.RaiseLater(false, {productId, ""}); }
    void Consume(const StorePurchase& purchase) override { consumed.RaiseLater(false, purchase); }
    void QueryOwnedPurchases() override { ownedPurchases.RaiseLater(false, {}); }
};

// The service in use; a NoStore until one is set.
Store& CurrentStore();
// Replaces the service; nullptr goes back to a NoStore.
void SetStore(std::unique_ptr<Store> store);

}  // namespace platform
