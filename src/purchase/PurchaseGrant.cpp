/*
 * Turns a store product id into its pack's credit and, as a separate step, into an analytics
 * event. The credit goes to the save in memory, which PurchaseManager writes after the grant
 * callback returns. The event is built from the manager's ProductList, so nothing is sent before
 * the store's details have arrived.
 */
#include "purchase/PurchaseGrant.h"

#include <cctype>
#include <charconv>

#include "core/SystemManager.h"
#include "engine/Log.h"
#include "platform/Analytics.h"
#include "purchase/PurchaseManager.h"
#include "tables/sheets/Dias.h"

namespace Utilities::Orvell {

const Tabula::DiasRow* CreditPurchasedDia(const std::string& storeProductId) {
    // With true the store's form becomes the table's; StoreProductIds passes false for the other
    // direction.
    const Tabula::DiasRow* pack = SystemManager::GetPurchaseItem(SystemManager::GetIdentifier(storeProductId, true));
    if (!pack) {
        engine::Log::Warning("A bought product has no pack: " + storeProductId);
        return nullptr;
    }
    SystemManager::SaveData().AddDia(pack->_Count);
    if (pack->_Special) SystemManager::SetIsFirstDiaItemPurcharse(true);
    return pack;
}

bool ReadPrice(const std::string& priceText, double& price) {
    std::string digits;
    for (const char ch : priceText)
        if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '.') digits += ch;
    if (digits.empty()) return false;
    // The number must use up all the text: "1.2.3" stops at the second dot and answers false,
    // though price then already holds 1.2.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), price);
    return error == std::errc() && end == digits.data() + digits.size();
}

bool SendPurchaseAnalytics(const std::string& storeProductId) {
    PurchaseManager* manager = PurchaseManager::Instance();
    if (!manager) return false;
    const auto it = manager->ProductList.find(storeProductId);
    if (it == manager->ProductList.end()) return false;
    double price = 0;
    if (!ReadPrice(it->second.price, price)) return false;
    platform::CurrentAnalytics().SendPurchase(
        {price, it->second.currencyCode, true, it->second.title, "Dia", storeProductId, {}});
    return true;
}

}  // namespace Utilities::Orvell
