#pragma once
// What a component is, answered once per component type: the drawing and layout walks ask
// it of every component every frame, and dynamic casts to interfaces are slow.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine::kinds {

namespace detail {
// The offset of a base inside the object is the same for every object of one type: once
// learnt per type, a small table keyed by the type answers without hashing, and the map
// behind it only when two types share a slot.
struct KindAnswers {
    static constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNot;
    };
    Slot slots[256];
    std::unordered_map<const std::type_info*, std::ptrdiff_t> learnt;

    static std::size_t SlotOf(const std::type_info* type) {
        return std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull) >> 56);
    }
};
}  // namespace detail

template <class T>
T* As(Component* c) {
    static detail::KindAnswers answers;
    const std::type_info* type = &typeid(*c);
    detail::KindAnswers::Slot& slot = answers.slots[detail::KindAnswers::SlotOf(type)];
    if (slot.type != type) {
        auto it = answers.learnt.find(type);
        if (it == answers.learnt.end()) {
            T* t = dynamic_cast<T*>(c);
            const std::ptrdiff_t offset =
                t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::KindAnswers::kNot;
            it = answers.learnt.emplace(type, offset).first;
        }
        slot = {type, it->second};
    }
    return slot.offset == detail::KindAnswers::kNot ? nullptr
                                                    : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
}

// GameObject::GetComponent, through the same answers.
template <class T>
T* Find(const GameObject& node) {
    for (Component* c : node.components())
        if (T* t = As<T>(c)) return t;
    return nullptr;
}

}  // namespace engine::kinds
