/*
 * Builds the sandbox store's products from the pack table, with the same ids that StoreProductIds
 * asks for.
 */
#include "purchase/SandboxCatalogue.h"

#include <string>

#include "core/SystemManager.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "tables/sheets/Dias.h"

namespace Utilities::Orvell {
namespace {

std::string Grouped(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Commas go in from the right, so positions further left stay valid: 1234567 gets one at 4,
    // then at 1, giving 1,234,567, while 100 starts at 0 and gets none.
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

std::vector<platform::StoreProduct> SandboxCatalogue() {
    std::vector<platform::StoreProduct> products;
    for (const auto& pack : Tabula::Dias::Instance().Rows) {
        const std::string size = std::to_string(pack._Count) + " Dia";
        products.push_back({SystemManager::GetIdentifier(pack._Identifier, false),
                            size + " (" + PlayerSettingsValue::PRODUCT_NAME_S + ")", size,
                            "¥" + Grouped(pack._Price), "JPY"});
    }
    return products;
}

}  // namespace Utilities::Orvell
