#include "tables/family/CellConversion.h"

#include <charconv>
#include <system_error>

#include "engine/Log.h"
#include "engine/text/Utf8.h"

namespace Tabula::cells {
namespace {

bool IsWhiteSpace(char32_t ch) {
    return (ch >= 0x09 && ch <= 0x0D) || ch == 0x20 || ch == 0x85 || ch == 0xA0 || ch == 0x1680 ||
           (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F || ch == 0x205F ||
           ch == 0x3000;
}

// The code point that starts at `at` and its length in bytes; a broken sequence reads as
// one byte that is no white space.
char32_t DecodeAt(std::string_view text, std::size_t at, std::size_t& length) {
    std::size_t next = at;
    const char32_t ch = engine::utf8::Next(text, next);
    length = next - at;
    return ch;
}

bool IsAsciiBlank(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }

std::string_view TrimAsciiBlanks(std::string_view text) {
    while (!text.empty() && IsAsciiBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsAsciiBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

void LogFailure(std::string_view column, std::string_view cell, std::string_view type) {
    engine::Log::Error("Failed To Convert _" + std::string(column) + " string: " + std::string(cell) + " to " +
                       std::string(type));
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t length = 0;
        if (!IsWhiteSpace(DecodeAt(text, begin, length))) break;
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 && end - start < 4) --start;
        std::size_t length = 0;
        char32_t ch = DecodeAt(text, start, length);
        if (start + length != end || !IsWhiteSpace(ch)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

bool ParseInt32(std::string_view cell, std::int32_t& value) {
    std::string_view text = TrimAsciiBlanks(cell);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    std::int64_t magnitude = 0;
    for (char ch : text) {
        if (!IsDigit(ch)) return false;
        magnitude = magnitude * 10 + (ch - '0');
        if (magnitude > 2147483648LL) return false;
    }
    std::int64_t result = negative ? -magnitude : magnitude;
    if (result > 2147483647LL) return false;
    value = static_cast<std::int32_t>(result);
    return true;
}

bool ParseFloat(std::string_view cell, float& value) {
    std::string_view text = TrimAsciiBlanks(cell);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Only plain decimal forms: the reader below would also take "inf" or "nan".
    std::size_t i = (!text.empty() && text.front() == '-') ? 1 : 0;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != text.size()) return false;
    float result = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = result;
    return true;
}

bool ParseBool(std::string_view cell, bool& value) {
    std::string_view text = TrimWhiteSpace(cell);
    auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char ch = a[i];
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
            if (ch != b[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase(text, "true")) {
        value = true;
        return true;
    }
    if (equalsIgnoringCase(text, "false")) {
        value = false;
        return true;
    }
    return false;
}

void Convert(std::string_view column, std::string_view cell, std::int32_t& field) {
    if (!ParseInt32(cell, field)) LogFailure(column, cell, "int");
}

void Convert(std::string_view column, std::string_view cell, float& field) {
    if (!ParseFloat(cell, field)) LogFailure(column, cell, "float");
}

void Convert(std::string_view column, std::string_view cell, bool& field) {
    if (!ParseBool(cell, field)) LogFailure(column, cell, "bool");
}

void Convert(std::string_view column, std::string_view cell, std::vector<std::int32_t>& field) {
    field.clear();
    std::size_t start = 0;
    while (start <= cell.size()) {
        std::size_t comma = cell.find(',', start);
        if (comma == std::string_view::npos) comma = cell.size();
        std::string_view part = cell.substr(start, comma - start);
        if (!part.empty()) {
            std::int32_t value = 0;
            if (!ParseInt32(part, value)) {
                value = 0;
                LogFailure(column, part, "int");
            }
            field.push_back(value);
        }
        start = comma + 1;
    }
}

void Convert(std::string_view, std::string_view cell, std::string& field) { field = std::string(TrimWhiteSpace(cell)); }

std::string Text(std::int32_t value) { return std::to_string(value); }

std::string Text(float value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::string Text(bool value) { return value ? "True" : "False"; }

std::string Text(const std::string& value) { return value; }

std::string Text(const std::vector<std::int32_t>& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(value[i]);
    }
    return text;
}

}  // namespace Tabula::cells
