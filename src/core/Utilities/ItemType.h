#pragma once
// The kinds of shop item; the item table's type column holds these values.
#include <cstdint>

namespace Utilities {

enum class ItemType : std::int32_t {
    Free = 1,      // bought with game money, revealed one after another
    Purchase = 2,  // also sold for Dia; comes with an album card
    Special = 3,   // the special items, each with a special card
};

}  // namespace Utilities
