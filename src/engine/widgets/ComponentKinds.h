#pragma once
// What a component is, answered once per component type: the drawing and layout walks ask
// it of every component every frame, and dynamic casts to interfaces are slow.
#include <climits>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine::kinds {

template <class T>
T* As(Component* c) {
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        // The offset of a base inside the object is the same for every object of one type.
        const std::ptrdiff_t offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNot;
        it = offsets.emplace(type, offset).first;
    }
    return it->second == kNot ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
}

// GameObject::GetComponent, through the same answers.
template <class T>
T* Find(const GameObject& node) {
    for (Component* c : node.components())
        if (T* t = As<T>(c)) return t;
    return nullptr;
}

}  // namespace engine::kinds
