#pragma once
// A parsed JSON text that keeps what the save-file reader must tell apart: whether a number
// was written with a fraction or exponent (a double) or as a whole number (32-bit when it
// fits, else 64-bit), and the order of an object's members.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Json {

struct Value {
    enum class Kind { Null, Boolean, Int32, Int64, Double, String, Array, Object };
    struct Member;  // one named member of an object

    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;  // Int32 and Int64
    double real = 0.0;         // Double
    std::string text;          // String
    std::vector<Value> elements;
    std::vector<Member> members;  // in text order, repeats kept

    Value() = default;
    Value(const Value&) = default;
    Value(Value&&) noexcept = default;
    Value& operator=(const Value&) = default;
    Value& operator=(Value&&) noexcept = default;
    // Takes the tree apart with a work list instead of recursion, so no nesting depth can
    // exhaust the stack. Copies still recurse; parsed trees are capped by kMaxDepth.
    ~Value();
};

struct Value::Member {
    std::string name;
    Value value;
};

// Deepest nesting of lists and objects that Parse accepts. The save file needs four levels
// (the save, a record, its list, the list's records); the cap keeps hostile files harmless.
inline constexpr std::size_t kMaxDepth = 64;

// Strict JSON (one value, nothing after it). No result, with a reason, for malformed text,
// invalid UTF-8, a whole number beyond 64 bits, or nesting deeper than kMaxDepth.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

// "a 32-bit integer", "text", ... for error messages.
const char* KindName(Value::Kind kind);

}  // namespace Json
