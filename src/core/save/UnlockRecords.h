#pragma once
// The small list records of the save: recorded illustrations, customer records (kept for
// the file format only) and stocked products with their ranks.
#include <cstdint>
#include <tuple>

#include "core/Json/JsonMembers.h"
#include "core/Utilities/States.h"

struct UnlockIllust {
    std::int32_t IllustID = 0;
    Utilities::IllustState Status = Utilities::IllustState::Lock;

    static constexpr auto JsonMembers() {
        return std::tuple{Json::Member("IllustID", &UnlockIllust::IllustID),
                          Json::Member("Status", &UnlockIllust::Status)};
    }
};

struct UnlockCustomer {
    std::int32_t CustomerID = 0;
    Utilities::CustomerState Status = Utilities::CustomerState::Unknown;

    static constexpr auto JsonMembers() {
        return std::tuple{Json::Member("CustomerID", &UnlockCustomer::CustomerID),
                          Json::Member("Status", &UnlockCustomer::Status)};
    }
};

// A stocked product; a product without an entry is not stocked.
struct ProductLevel {
    std::int32_t ProductID = 0;
    std::int32_t Level = 0;  // rank 1-30

    static constexpr auto JsonMembers() {
        return std::tuple{Json::Member("ProductID", &ProductLevel::ProductID),
                          Json::Member("Level", &ProductLevel::Level)};
    }
};
