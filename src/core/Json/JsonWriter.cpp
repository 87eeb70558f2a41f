#include "core/Json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/text/Utf8.h"

namespace Json::Write {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void UnitEscape(std::string& out, std::uint32_t unit) {
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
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
        const std::uint32_t point = engine::utf8::Next(utf8, at);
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
