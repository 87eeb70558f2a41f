/*
 * Hands the grant callback to the purchase manager's init; with no manager the callback is
 * dropped.
 */
#include "purchase/PurchaseGrantHook.h"

#include "purchase/PurchaseManager.h"

namespace Utilities::Orvell {

void InitPurchaseManager(std::function<void(const std::string& productId)> grant) {
    if (PurchaseManager* manager = PurchaseManager::Instance()) manager->init(std::move(grant));
}

}  // namespace Utilities::Orvell
