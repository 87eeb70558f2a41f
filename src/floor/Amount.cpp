#include "floor/Amount.h"

namespace shopfloor {

std::string FormatAmount(std::int64_t value) {
    const bool negative = value < 0;
    // Through the unsigned magnitude, so the lowest value does not overflow.
    std::uint64_t magnitude = negative ? 0 - std::uint64_t(value) : std::uint64_t(value);
    std::string digits = std::to_string(magnitude);
    for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
    return negative ? "-" + digits : digits;
}

}  // namespace shopfloor
