#pragma once
// A parsed JSON text that keeps what the save-file reader must tell apart: whether a number
// was written with a fraction or exponent (a double) or as a whole number (32-bit when it
// fits, else 64-bit), and the order of an object's members.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Json {

struct Value {
    enum class Kind { Null, Boolean, Int32, Int64, Double, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;  // Int32 and Int64
    double real = 0.0;         // Double
    std::string text;          // String
    std::vector<Value> elements;
    std::vector<std::pair<std::string, Value>> members;  // in text order, repeats kept
};

// Strict JSON (one value, nothing after it). No result, with a reason, for malformed text,
// invalid UTF-8, or a whole number beyond 64 bits.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

// "a 32-bit integer", "text", ... for error messages.
const char* KindName(Value::Kind kind);

}  // namespace Json
