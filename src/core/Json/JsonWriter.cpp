#include "core/Json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Json::Write {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void UnitEscape(std::string& out, std::uint32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

// Reads one code point at text[at], advancing at; malformed input gives U+FFFD for one byte.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    std::uint32_t point = 0, minimum = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, point = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, point = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, point = lead & 0x07, minimum = 0x10000;
    } else {
        ++at;
        return 0xFFFD;
    }
    if (at + length > text.size()) {
        ++at;
        return 0xFFFD;
    }
    for (int k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        point = (point << 6) | (byte(at + k) & 0x3F);
    }
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        ++at;
        return 0xFFFD;
    }
    at += std::size_t(length);
    return point;
}

}  // namespace

void Null(std::string& out) { out += "null"; }

void Boolean(std::string& out, bool value) { out += value ? "true" : "false"; }

void Integer(std::string& out, std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void Single(std::string& out, float value) {
    if (!std::isfinite(value)) throw std::domain_error("a number that is infinite or not a number cannot be written");
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    // to_chars spells the exponent "e+20"; the file uses "E+20".
    const auto e = text.find('e');
    if (e != std::string::npos) text[e] = 'E';
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    out += text;
}

void String(std::string& out, std::string_view utf8) {
    out += '"';
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::uint32_t point = NextCodePoint(utf8, at);
        switch (point) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            case '\f': out += "\\f"; continue;
            case '\b': out += "\\b"; continue;
            default: break;
        }
        if (point >= 0x20 && point <= 0x7E) {
            out += char(point);
        } else if (point >= 0x10000) {
            // Each half of the surrogate pair on its own.
            const std::uint32_t offset = point - 0x10000;
            UnitEscape(out, 0xD800 + (offset >> 10));
            UnitEscape(out, 0xDC00 + (offset & 0x3FF));
        } else {
            UnitEscape(out, point);
        }
    }
    out += '"';
}

void DateTime(std::string& out, const engine::DateTime& value) {
    out += '"';
    out += value.ToInvariantString();
    out += '"';
}

}  // namespace Json::Write
