#pragma once
// Amounts as the floor shows them: "#,0" (digits grouped by three with commas).
#include <cstdint>
#include <string>

namespace shopfloor {

std::string FormatAmount(std::int64_t value);

}  // namespace shopfloor
