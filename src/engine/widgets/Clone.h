#pragma once
// Copies of a subtree: every node (name, active flag, layer, rectangle transform) and
// the components that know how to copy themselves: the engine's pictures, texts, widgets,
// layouts, canvases and animations, plus any component type registered here or
// implementing ICloneable. Other behaviours are left out of the copy.
//
// A copy's references into the copied subtree point at the copies; references outside
// it, and listener lists, stay as they were, so a copied button keeps calling the
// original's handlers. Components of the copy wake when the copy becomes active.
#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/GameObject.h"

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

// For game components that should travel with copies.
class ICloneable {
public:
    virtual ~ICloneable() = default;
    // Adds a copy of this component to target and answers it.
    virtual Component* CloneInto(GameObject& target) const = 0;
    // Called on the copy once the whole subtree exists.
    virtual void RemapReferences(const CloneMap& map) {}
};

struct ComponentCloner {
    std::function<Component*(const Component& original, GameObject& target)> copy;
    std::function<void(Component& copy, const CloneMap& map)> remap;   // may be empty
};
// Teaches Instantiate to copy components of exactly this type.
void RegisterCloner(std::type_index type, ComponentCloner cloner);

// A copy of original placed as the last child of parent (or a root of the active scene).
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
