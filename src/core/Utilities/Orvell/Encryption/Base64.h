#pragma once
// Base64 with the standard alphabet and "=" padding, written on one line.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Utilities::Orvell::Encryption::Base64 {

std::string Encode(std::span<const std::uint8_t> bytes);
// Blanks, tabs and line ends are skipped; any other character outside the alphabet, a
// length that is no multiple of four, or misplaced padding gives no result.
std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);

}  // namespace Utilities::Orvell::Encryption::Base64
