#include "core/Json/JsonValue.h"

#include <utility>

namespace Json {
namespace {

// Moves every child of value into pending and leaves value without children.
void TakeChildren(Value& value, std::vector<Value>& pending) {
    for (Value& element : value.elements) pending.push_back(std::move(element));
    for (Value::Member& member : value.members) pending.push_back(std::move(member.value));
    value.elements.clear();  // moved-from values hold no children: their destructors stop at once
    value.members.clear();
}

}  // namespace

Value::~Value() {
    if (elements.empty() && members.empty()) return;
    std::vector<Value> pending;
    TakeChildren(*this, pending);
    while (!pending.empty()) {
        Value next = std::move(pending.back());
        pending.pop_back();
        TakeChildren(next, pending);
    }
}

}  // namespace Json
