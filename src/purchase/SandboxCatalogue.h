#pragma once
// The sandbox store's catalogue: one product per pack of the pack table, under the store's
// form of its id, priced in yen from the table, titled as a store titles it (with the
// application's name in parentheses).
#include <vector>

#include "platform/Store.h"

namespace Utilities::Orvell {

std::vector<platform::StoreProduct> SandboxCatalogue();

}  // namespace Utilities::Orvell
