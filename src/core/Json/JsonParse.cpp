#include <limits>
#include <string>
#include <nlohmann/json.hpp>

#include "core/Json/JsonValue.h"

namespace Json {
namespace {

// Builds a Value tree from nlohmann's event interface, which reports whole numbers and
// numbers with a fraction or exponent through different events.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    std::optional<Value> root;
    std::string error;

    bool null() override { return Add(Value{}); }
    bool boolean(bool value) override {
        Value v;
        v.kind = Value::Kind::Boolean;
        v.boolean = value;
        return Add(std::move(v));
    }
    bool number_integer(number_integer_t value) override { return AddInteger(value); }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > std::uint64_t(std::numeric_limits<std::int64_t>::max())) return Refuse("a whole number beyond 64 bits");
        return AddInteger(std::int64_t(value));
    }
    bool number_float(number_float_t value, const string_t& text) override {
        // nlohmann hands over whole numbers too long for 64 bits as floats.
        if (text.find_first_of(".eE") == string_t::npos) return Refuse("a whole number beyond 64 bits");
        Value v;
        v.kind = Value::Kind::Double;
        v.real = value;
        return Add(std::move(v));
    }
    bool string(string_t& value) override {
        Value v;
        v.kind = Value::Kind::String;
        v.text = std::move(value);
        return Add(std::move(v));
    }
    bool binary(binary_t&) override { return Refuse("binary data"); }
    bool start_object(std::size_t) override {
        Value v;
        v.kind = Value::Kind::Object;
        return Open(std::move(v));
    }
    bool key(string_t& name) override {
        pendingKey_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        Value v;
        v.kind = Value::Kind::Array;
        return Open(std::move(v));
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        return Refuse(ex.what());
    }

private:
    std::vector<Value*> open_;
    std::string pendingKey_;

    bool Refuse(std::string reason) {
        if (error.empty()) error = std::move(reason);
        return false;
    }

    bool AddInteger(std::int64_t value) {
        Value v;
        const bool fits = value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
        v.kind = fits ? Value::Kind::Int32 : Value::Kind::Int64;
        v.integer = value;
        return Add(std::move(v));
    }

    // Places a finished value and returns where it now lives.
    Value* Place(Value value) {
        if (open_.empty()) {
            root = std::move(value);
            return &*root;
        }
        Value& parent = *open_.back();
        if (parent.kind == Value::Kind::Array) {
            parent.elements.push_back(std::move(value));
            return &parent.elements.back();
        }
        parent.members.push_back(Value::Member{std::move(pendingKey_), std::move(value)});
        pendingKey_.clear();
        return &parent.members.back().value;
    }

    bool Add(Value value) {
        Place(std::move(value));
        return true;
    }

    // Containers are placed when they open; pointers into a parent stay valid because a
    // parent only grows again after its open child has closed.
    bool Open(Value value) {
        if (open_.size() >= kMaxDepth) return Refuse("lists and objects nested deeper than " + std::to_string(kMaxDepth));
        open_.push_back(Place(std::move(value)));
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }
};

}  // namespace

std::optional<Value> Parse(std::string_view text, std::string* error) {
    TreeBuilder builder;
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true);
    } catch (const std::exception& ex) {
        builder.error = ex.what();
    }
    if (!ok || !builder.root) {
        if (error) *error = builder.error.empty() ? "malformed JSON" : builder.error;
        return std::nullopt;
    }
    return std::move(builder.root);
}

const char* KindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Null: return "null";
        case Value::Kind::Boolean: return "a boolean";
        case Value::Kind::Int32: return "a 32-bit integer";
        case Value::Kind::Int64: return "a 64-bit integer";
        case Value::Kind::Double: return "a number with a fraction or exponent";
        case Value::Kind::String: return "text";
        case Value::Kind::Array: return "a list";
        case Value::Kind::Object: return "an object";
    }
    return "a value";
}

}  // namespace Json
