#pragma once
// The two text formats the screens use: amounts in the "#,0" form (thousands grouped
// with commas, no decimals) and "{0}", "{1}" items in a localized pattern. Neither
// throws: an item with no argument, or a brace that opens no item, stays as typed.
//
//   Utilities::TextFormat::Amount(1234567)                      // "1,234,567"
//   Utilities::TextFormat::Items("Charm level {0} (Max10)", {"3"})
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities::TextFormat {

std::string Amount(std::int64_t value);
std::string Items(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace Utilities::TextFormat
