#pragma once
// The store as a desktop plays it: a sandbox that sells the products of its catalogue
// without charging anything. A purchase shows a confirmation panel (Buy or Cancel); the
// results come a few frames later, as a real store's would. A bought product stays owned
// until it is consumed, and the owned list is kept in the data folder
// ("sandbox-store-owned.txt", one "<product id> TAB <order id>" line each), so a run that
// ends between purchase and consumption leaves the purchase for the next run.
//
// The file is read once, when the store is first used: a line that is not a purchase the
// store could have made (not "<product> TAB SANDBOX.<guid>", or a second order of a product
// already held, or an order id given to another product) is skipped, one log line says how
// many, and a line repeated with the same order id is one purchase. Consumptions asked for in the same frame are written
// in one go, before they are answered.
//
// Node names a test or a play script taps: "SandboxStoreConfirm/Window/Buy" and ".../Cancel".
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Store.h"

namespace platform::desktop {

// The purchases of an owned-list text, each order id once, in the order first written, and
// how many lines were skipped as no purchase.
struct OwnedList {
    std::vector<StorePurchase> purchases;
    int skipped = 0;
    int firstSkippedLine = 0;  // 1-based; 0 when none was skipped
};
OwnedList ReadOwnedList(std::string_view text);

class SandboxStore final : public Store {
public:
    // Frames from a request to its result.
    static constexpr int kAnswerFrames = 3;

    explicit SandboxStore(std::vector<StoreProduct> catalogue);

    void Connect() override;
    void RequestProductDetails(const std::vector<std::string>& productIds) override;
    void Purchase(const std::string& productId) override;
    void Consume(const StorePurchase& purchase) override;
    void QueryOwnedPurchases() override;

    // The owned purchases, as the file holds them when the store is first used.
    std::vector<StorePurchase> Owned();
    static std::filesystem::path OwnedFile();

private:
    const StoreProduct* Find(const std::string& productId) const;
    std::vector<StorePurchase>& OwnedNow();
    bool SaveOwned() const;
    void Later(std::function<void()> fn);
    void Bought(const std::string& productId);
    void ConsumeWaiting();

    std::vector<StoreProduct> catalogue_;
    std::optional<std::vector<StorePurchase>> owned_;
    std::vector<StorePurchase> waitingConsumption_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool confirming_ = false;
};

}  // namespace platform::desktop
