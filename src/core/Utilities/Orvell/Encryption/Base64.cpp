#include "core/Utilities/Orvell/Encryption/Base64.h"

#include <array>

namespace Utilities::Orvell::Encryption::Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kSkip = -2;
constexpr int kInvalid = -1;

constexpr std::array<int, 256> MakeValues() {
    std::array<int, 256> values{};
    for (auto& value : values) value = kInvalid;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = i;
    values[' '] = values['\t'] = values['\r'] = values['\n'] = kSkip;
    return values;
}

constexpr std::array<int, 256> kValues = MakeValues();

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    // Written through a pointer into the sized text: appending a character at a time costs
    // as much as the cipher itself.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    char* out = text.data();
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3, out += 4) {
        const std::uint32_t group = (std::uint32_t(bytes[at]) << 16) | (std::uint32_t(bytes[at + 1]) << 8) | bytes[at + 2];
        out[0] = kAlphabet[group >> 18];
        out[1] = kAlphabet[(group >> 12) & 63];
        out[2] = kAlphabet[(group >> 6) & 63];
        out[3] = kAlphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - at;
    if (rest > 0) {  // the last group's missing digits stay "="
        std::uint32_t group = std::uint32_t(bytes[at]) << 16;
        if (rest == 2) group |= std::uint32_t(bytes[at + 1]) << 8;
        out[0] = kAlphabet[group >> 18];
        out[1] = kAlphabet[(group >> 12) & 63];
        if (rest == 2) out[2] = kAlphabet[(group >> 6) & 63];
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    std::vector<int> digits;
    digits.reserve(text.size());
    std::size_t padding = 0;
    for (const char ch : text) {
        const int value = kValues[static_cast<unsigned char>(ch)];
        if (value == kSkip) continue;
        if (ch == '=') {
            ++padding;
            digits.push_back(0);
            continue;
        }
        if (value == kInvalid || padding > 0) return std::nullopt;  // nothing may follow the padding
        digits.push_back(value);
    }
    if (digits.size() % 4 != 0 || padding > 2) return std::nullopt;
    std::vector<std::uint8_t> bytes(digits.size() / 4 * 3);
    std::uint8_t* out = bytes.data();
    for (std::size_t at = 0; at < digits.size(); at += 4, out += 3) {
        const std::uint32_t group = (std::uint32_t(digits[at]) << 18) | (std::uint32_t(digits[at + 1]) << 12) |
                                    (std::uint32_t(digits[at + 2]) << 6) | std::uint32_t(digits[at + 3]);
        out[0] = std::uint8_t(group >> 16);
        out[1] = std::uint8_t(group >> 8);
        out[2] = std::uint8_t(group);
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Utilities::Orvell::Encryption::Base64
