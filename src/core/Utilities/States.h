#pragma once
// Small shared enumerations of the game's rules (the item kinds live in ItemType.h).
#include <cstdint>

namespace Utilities {

// Where a share goes.
enum class ShareType : std::int32_t {
    Twitter = 0,
    Facebook = 1,
    LINE = 2,
};

// An illustration: not unlocked; unlocked but not yet seen in the album; seen.
enum class IllustState : std::int32_t {
    Lock = 0,
    New = 1,
    Normal = 2,
};

// Kept in the save file's customer records; no rule reads or sets it.
enum class CustomerState : std::int32_t {
    Unknown = 0,
    NotEntry = 1,
    Entry = 2,
};

}  // namespace Utilities
