#pragma once
// Installs the grant callback of the purchase manager without its header, for callers
// that need not see the store's product records.
#include <functional>
#include <string>

namespace Utilities::Orvell {

// PurchaseManager::Instance()->init(grant).
void InitPurchaseManager(std::function<void(const std::string& productId)> grant);

}  // namespace Utilities::Orvell
