#pragma once
// UTF-8 helpers: every text in the game is UTF-8, and limits and typing count
// whole code points so a character is never split.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at text[pos] and moves pos past it; malformed bytes
// decode as U+FFFD one byte at a time.
char32_t Next(std::string_view text, std::size_t& pos);
std::vector<char32_t> Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
std::string Encode(const std::vector<char32_t>& codePoints);

std::size_t CodePointCount(std::string_view text);
// The first maxCodePoints code points of text (all of it when shorter).
std::string Truncate(std::string_view text, std::size_t maxCodePoints);

}  // namespace engine::utf8
