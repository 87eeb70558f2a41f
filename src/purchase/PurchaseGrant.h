#pragma once
// What the grant callback does with a bought product: the pack's Dia credited (the purchase
// manager writes the save before the store consumes the product), the one-time pack marked
// bought, and the store's purchase event for analytics.
#include <string>

namespace Tabula {
struct DiasRow;
}

namespace Utilities::Orvell {

// Credits the pack of storeProductId (the store's form) to the save in memory. Answers the
// pack, or nullptr (nothing credited) when no pack has that id.
const Tabula::DiasRow* CreditPurchasedDia(const std::string& storeProductId);

// The analytics purchase event of a consumed product: price read from the store's price
// text, its currency, the store title, item type "Dia". False (nothing sent) when the
// product list lacks the id or its price reads as no number.
bool SendPurchaseAnalytics(const std::string& storeProductId);

// The number in a store's price text ("¥2,000" -> 2000, "$1.99" -> 1.99); false for none.
bool ReadPrice(const std::string& priceText, double& price);

}  // namespace Utilities::Orvell
