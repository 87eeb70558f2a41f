#pragma once
// The table's clock: seconds of scaled game time between orders and between customers.
namespace Utilities {

struct GameSettings {
    static constexpr float ProductCallTime = 9.5f;        // a regular customer's order interval
    static constexpr float EventProductCallTime = 0.1f;   // an event customer's order interval
    static constexpr float CustomerChangeTime = 180.0f;   // how long a regular customer stays
    static constexpr float EventCustomerChangeTime = 10.0f;  // how long an event customer stays
};

}  // namespace Utilities
