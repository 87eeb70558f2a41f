#pragma once
// A store a test scripts: every request the game makes is written into `calls`, and no
// event comes until the test raises it (store.purchased.RaiseLater(true, {...})).
#include <string>
#include <vector>

#include "platform/Store.h"

namespace testsupport {

class ScriptedStore final : public platform::Store {
public:
    std::vector<std::string> calls;

    void Connect() override { calls.push_back("connect"); }
    void RequestProductDetails(const std::vector<std::string>& productIds) override {
        calls.push_back("details of " + std::to_string(productIds.size()));
    }
    void Purchase(const std::string& productId) override { calls.push_back("purchase " + productId); }
    void Consume(const platform::StorePurchase& purchase) override { calls.push_back("consume " + purchase.productId); }
    void QueryOwnedPurchases() override { calls.push_back("owned"); }

    int Count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }
};

}  // namespace testsupport
