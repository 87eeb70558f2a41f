#pragma once
// Copies of a subtree: every node (name, active flag, layer, rectangle transform) and the
// components that travel with copies: those whose class derives from Cloneable<itself> and
// lists its members (engine/widgets/CloneMembers.h). The engine's pictures, texts, widgets,
// layouts, canvases and animations do; other behaviours are left out of the copy.
//
// A copy's references into the copied subtree point at the copies; references outside
// it, and listener lists, stay as they were, so a copied button keeps calling the
// original's handlers. Components of the copy wake when the copy becomes active.
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/widgets/CloneMembers.h"

namespace engine {

class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }

    // The copy of original, or original itself when it lies outside the copied subtree.
    template <class T>
    T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = copies_.find(static_cast<const Object*>(original));
        return it == copies_.end() ? original : static_cast<T*>(it->second);
    }
    template <class T>
    WeakRef<T> Map(const WeakRef<T>& ref) const { return WeakRef<T>(Map(ref.Get())); }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

// What Instantiate does with one component class, in three passes over the copied subtree:
// make every copy, then fix every copy's references, then let every copy join its groups.
struct ComponentCloner {
    Component* (*copy)(const Component& original, GameObject& target);
    void (*fixReferences)(Component& copy, const CloneMap& map);
    void (*joinGroups)(const Component& original, Component& copy, const CloneMap& map);
};

class ICloneable {
public:
    virtual ~ICloneable() = default;
    // How this component is copied; nullptr leaves it out of copies.
    virtual const ComponentCloner* Cloner() const = 0;
};

namespace clone {

template <class T>
T* Pointee(T* pointer) { return pointer; }
template <class T>
T* Pointee(const WeakRef<T>& ref) { return ref.Get(); }

template <Listed T>
void CopyMembers(const T& from, T& to) {
    ForEachMember<T>([&](const auto& entry) {
        constexpr Kind kind = std::remove_cvref_t<decltype(entry)>::kind;
        if constexpr (kind == Kind::Copy || kind == Kind::Link) to.*entry.member = from.*entry.member;
        else if constexpr (kind == Kind::Set) (to.*entry.setter)(from.*entry.member);
        else if constexpr (kind == Kind::Custom) (to.*entry.copy)(from);
    });
}

template <Listed T>
void FixReferences(T& copy, const CloneMap& map) {
    ForEachMember<T>([&](const auto& entry) {
        if constexpr (std::remove_cvref_t<decltype(entry)>::kind == Kind::Link) copy.*entry.member = map.Map(copy.*entry.member);
    });
}

template <Listed T>
void JoinGroups(const T& original, T& copy, const CloneMap& map) {
    ForEachMember<T>([&](const auto& entry) {
        if constexpr (std::remove_cvref_t<decltype(entry)>::kind == Kind::Join) {
            // Never a group outside the copy: joining it could switch the original off.
            auto* group = Pointee(original.*entry.member);
            if (auto* copied = map.Map(group); copied != group) (copy.*entry.setter)(copied);
        }
    });
}

template <Listed T>
const ComponentCloner& ClonerFor() {
    static const ComponentCloner cloner{
        [](const Component& original, GameObject& target) -> Component* {
            T* copy = target.AddComponent<T>();
            CopyMembers(static_cast<const T&>(original), *copy);
            return copy;
        },
        [](Component& copy, const CloneMap& map) { FixReferences(static_cast<T&>(copy), map); },
        [](const Component& original, Component& copy, const CloneMap& map) {
            JoinGroups(static_cast<const T&>(original), static_cast<T&>(copy), map);
        },
    };
    return cloner;
}

}  // namespace clone

// A component class derives from Cloneable<itself>, and lists its members, to travel with
// copies. A subclass is left out of copies rather than copied as its base, which would lose
// what it adds; it travels once it lists its own members and overrides Cloner() to answer
// clone::ClonerFor<itself>().
template <class Self>
class Cloneable : public ICloneable {
public:
    const ComponentCloner* Cloner() const override {
        static_assert(clone::Listed<Self>, "a component that travels with copies lists its members in CloneMembers()");
        return typeid(*this) == typeid(Self) ? &clone::ClonerFor<Self>() : nullptr;
    }
};

// A copy of original placed as the last child of parent (or a root of the active scene).
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
