#pragma once
// JSON text to and from the save file's records. Value types: bool, 32- and 64-bit integers,
// float, enumerations (their integer), std::string, engine::DateTime, std::optional of any of
// these (absent is null), std::vector, and records (Json/JsonMembers.h).
//
// Reading builds the target with its constructor, then overwrites each member the text holds;
// missing members keep the constructor's value and unknown members are skipped. A whole
// number is a 32-bit integer when it fits, else 64-bit; a number with ".", "e" or "E" is a
// double. Accepted besides exact matches: a double or a 32-bit integer for a float, a 32-bit
// integer for a 64-bit one, any 32-bit integer for an enumeration. A record or list given as
// null keeps its constructor value, and a null element of a record list is left out, so no
// record is ever missing. Every other mismatch fails the whole read.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Json/JsonMembers.h"
#include "core/Json/JsonValue.h"
#include "core/Json/JsonWriter.h"
#include "engine/DateTime.h"

namespace Json::detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;

template <class T>
void WriteValue(std::string& out, const T& value);

template <class R, class F>
void WriteMember(std::string& out, bool& first, const R& record, const F& field) {
    const auto& member = record.*(field.member);
    if constexpr (F::skipWhenEmpty) {
        if (member.empty()) return;
    }
    if (!first) out += ',';
    first = false;
    Write::String(out, field.name);
    out += ':';
    WriteValue(out, member);
}

template <class T>
void WriteValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        Write::Boolean(out, value);
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
        Write::Integer(out, value);
    } else if constexpr (std::is_same_v<T, float>) {
        Write::Single(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        Write::Integer(out, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        Write::String(out, value);
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        Write::DateTime(out, value);
    } else if constexpr (IsOptional<T>::value) {
        if (value) WriteValue(out, *value);
        else Write::Null(out);
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ',';
            WriteValue(out, value[i]);
        }
        out += ']';
    } else if constexpr (Record<T>) {
        out += '{';
        bool first = true;
        std::apply([&](const auto&... field) { (WriteMember(out, first, value, field), ...); }, T::JsonMembers());
        out += '}';
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type");
    }
}

// A failed read names the member path and what was found, never the member's content.
struct ReadError {
    std::string path;
    std::string reason;
};

inline bool Mismatch(const Value& value, const char* wanted, ReadError& error) {
    error.reason = std::string("expected ") + wanted + ", found " + KindName(value.kind);
    return false;
}

template <class T>
bool ReadValue(const Value& value, T& target, ReadError& error);

template <class T>
bool ReadRecord(const Value& value, T& target, ReadError& error) {
    for (const Value::Member& entry : value.members) {
        const std::string& name = entry.name;  // plain references: Clang 14 lambdas cannot capture bindings
        const Value& member = entry.value;
        bool known = false, ok = true;
        std::apply(
            [&](const auto&... field) {
                ((!known && field.name == name
                      ? (known = true, ok = ReadValue(member, target.*(field.member), error))
                      : false),
                 ...);
            },
            T::JsonMembers());
        if (!ok) {
            error.path = error.path.empty() ? name : name + "." + error.path;
            return false;
        }
    }
    return true;
}

template <class T>
bool ReadValue(const Value& value, T& target, ReadError& error) {
    using Kind = Value::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        if (value.kind != Kind::Boolean) return Mismatch(value, "a boolean", error);
        target = value.boolean;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        if (value.kind != Kind::Int32) return Mismatch(value, "a 32-bit integer", error);
        target = std::int32_t(value.integer);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (value.kind != Kind::Int32 && value.kind != Kind::Int64) return Mismatch(value, "an integer", error);
        target = value.integer;
    } else if constexpr (std::is_same_v<T, float>) {
        if (value.kind == Kind::Int32) {
            target = float(value.integer);
        } else if (value.kind == Kind::Double) {
            // Narrowing a double beyond float's range is undefined; such a value is no counter.
            if (!(std::fabs(value.real) <= double(FLT_MAX))) {
                error.reason = "a number beyond single precision";
                return false;
            }
            target = float(value.real);
        } else {
            return Mismatch(value, "a number", error);
        }
    } else if constexpr (std::is_enum_v<T>) {
        if (value.kind != Kind::Int32) return Mismatch(value, "a 32-bit integer", error);
        target = static_cast<T>(value.integer);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (value.kind != Kind::String) return Mismatch(value, "text", error);
        target = value.text;
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        if (value.kind != Kind::String) return Mismatch(value, "a date-time text", error);
        const auto parsed = engine::DateTime::ParseInvariant(value.text);
        if (!parsed) {
            error.reason = "a date-time not of the form MM/dd/yyyy HH:mm:ss";
            return false;
        }
        target = *parsed;
    } else if constexpr (IsOptional<T>::value) {
        if (value.kind == Kind::Null) {
            target.reset();
        } else {
            typename T::value_type inner{};
            if (!ReadValue(value, inner, error)) return false;
            target = std::move(inner);
        }
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        if (value.kind == Kind::Null) return true;
        if (value.kind != Kind::Array) return Mismatch(value, "a list", error);
        T list;
        list.reserve(value.elements.size());
        for (std::size_t i = 0; i < value.elements.size(); ++i) {
            const Value& element = value.elements[i];
            if constexpr (Record<Element>)
                if (element.kind == Kind::Null) continue;
            Element item{};
            if (!ReadValue(element, item, error)) {
                error.path = "[" + std::to_string(i) + "]" + (error.path.empty() ? "" : "." + error.path);
                return false;
            }
            list.push_back(std::move(item));
        }
        target = std::move(list);
    } else if constexpr (Record<T>) {
        if (value.kind == Kind::Null) return true;
        if (value.kind != Kind::Object) return Mismatch(value, "an object", error);
        return ReadRecord(value, target, error);
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this type");
    }
    return true;
}

}  // namespace Json::detail

class JsonMapper {
public:
    // Throws std::domain_error for a float that is infinite or not a number.
    template <class T>
    static std::string ToJson(const T& value) {
        std::string out;
        Json::detail::WriteValue(out, value);
        return out;
    }

    // No result, with a reason naming the member (never its content), when the text is not
    // JSON or does not fit T. The top level of a record must be an object.
    template <class T>
    static std::optional<T> ToObject(std::string_view text, std::string* error = nullptr) {
        std::string parseError;
        const auto tree = Json::Parse(text, &parseError);
        if (!tree) {
            if (error) *error = "not JSON: " + parseError;
            return std::nullopt;
        }
        T target{};
        Json::detail::ReadError readError;
        bool ok;
        if constexpr (Json::Record<T>) {
            ok = tree->kind == Json::Value::Kind::Object ? Json::detail::ReadRecord(*tree, target, readError)
                                                         : Json::detail::Mismatch(*tree, "an object", readError);
        } else {
            ok = Json::detail::ReadValue(*tree, target, readError);
        }
        if (!ok) {
            if (error) *error = (readError.path.empty() ? std::string("top level") : readError.path) + ": " + readError.reason;
            return std::nullopt;
        }
        return target;
    }
};
