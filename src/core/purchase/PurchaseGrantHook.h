#pragma once
// Installs the grant callback of the purchase manager without its header, for callers
// that hold a different ProductItem of the same name (the shop floor's order items).
#include <functional>
#include <string>

namespace Utilities::Orvell {

// PurchaseManager::Instance()->init(grant).
void InitPurchaseManager(std::function<void(const std::string& productId)> grant);

}  // namespace Utilities::Orvell
