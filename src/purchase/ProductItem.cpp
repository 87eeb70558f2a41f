/*
 * Shortens a store title: "100 Dia (App)" becomes "100 Dia", and one without " (" stays whole.
 */
#include "purchase/ProductItem.h"

namespace Utilities::Orvell {

std::string ProductItem::TitleWithoutTail(const std::string& storeTitle) {
    const auto tail = storeTitle.find(" (");
    return tail == std::string::npos ? storeTitle : storeTitle.substr(0, tail);
}

}  // namespace Utilities::Orvell
