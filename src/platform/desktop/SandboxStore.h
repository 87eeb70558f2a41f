#pragma once
// The store as a desktop plays it: a sandbox that sells the products of its catalogue
// without charging anything. A purchase shows a confirmation panel (Buy or Cancel); the
// results come a few frames later, as a real store's would. A bought product stays owned
// until it is consumed, and the owned list is kept in the data folder
// ("sandbox-store-owned.txt"), so a run that ends between purchase and consumption leaves
// the purchase for the next run to consume.
//
// Node names a test or a play script taps: "SandboxStoreConfirm/Window/Buy" and ".../Cancel".
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Store.h"

namespace platform::desktop {

class SandboxStore final : public Store {
public:
    // Frames from a request to its result.
    static constexpr int kAnswerFrames = 3;

    explicit SandboxStore(std::vector<StoreProduct> catalogue);

    void Connect() override;
    void RequestProductDetails(const std::vector<std::string>& productIds) override;
    void Purchase(const std::string& productId) override;
    void Consume(const std::string& productId) override;
    void QueryOwnedPurchases() override;

    // The owned purchases as the file holds them.
    std::vector<StorePurchase> Owned() const;
    static std::filesystem::path OwnedFile();

private:
    const StoreProduct* Find(const std::string& productId) const;
    void SaveOwned(const std::vector<StorePurchase>& owned) const;
    void Later(std::function<void()> fn);

    std::vector<StoreProduct> catalogue_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    bool confirming_ = false;
};

}  // namespace platform::desktop
