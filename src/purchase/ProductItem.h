#pragma once
// The store's details of one product, as the paid-currency shop shows them.
#include <functional>
#include <string>

namespace Utilities::Orvell {

struct ProductItem {
    std::string id;
    // The store's title without its tail: cut before the first " (" (stores append the
    // application's name in parentheses).
    std::string title;
    std::string description;
    std::string price;
    // The same text as price; the shop shows this one.
    std::string localizedPrice;
    std::string currencyCode;

    // The title as the list keeps it.
    static std::string TitleWithoutTail(const std::string& storeTitle);
};

// One text: the grant callback receives the store's product id.
using StringDelegate = std::function<void(const std::string& value)>;

}  // namespace Utilities::Orvell
