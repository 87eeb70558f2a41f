#pragma once
// The scene node: a name, an active flag, a layer, a place in the tree (sibling order is
// draw order), a RectTransform and components.
//
//   auto* panel = engine::GameObject::Create("Panel");           // root of the active scene
//   auto* icon = engine::GameObject::Create("Icon", panel);      // child, drawn after panel
//   auto* image = icon->AddComponent<engine::Image>();
//   engine::Destroy(panel);                                      // at the end of the frame
//
// Objects belong to the runtime; keep raw pointers only for the current frame, and
// WeakRef<GameObject> for anything that may outlive it.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RectTransform.h"
#include "engine/scene/Object.h"

namespace engine {

class Component;

class GameObject final : public Object {
public:
    // A new active object in the active scene (or under parent, placed as its last child).
    // Needs a running engine::Runtime. During a scene build its Awake steps wait until
    // the builder has finished.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // The first active object of that name in the loaded scenes (scene roots first, then
    // persistent objects, each tree depth first); nullptr when none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }

    // --- Tree ---
    GameObject* parent() const { return parent_; }
    GameObject* root();
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<GameObject*>& children() const { return children_; }
    // nullptr makes it a root of the scene it is in. worldPositionStays keeps its
    // reference-space position, rotation and scale; otherwise its fields stay as they are.
    // Moving an object under its own descendant is refused with a log line.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject* ancestor) const;
    // First descendant of that name, depth first, inactive ones included.
    GameObject* FindChild(std::string_view name) const;
    // Survives scene loads (set on its root by DontDestroyOnLoad).
    bool isPersistent() const;

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each ancestor.
    template <class T>
    T* GetComponentInParent() const;
    // In the order they were added; destroyed ones leave at the end of the frame.
    const std::vector<Component*>& components() const { return componentList_; }

private:
    friend struct detail::LifecycleAccess;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component, unsigned frameSteps);
    // Which per-frame steps T overrides (the detail::k...Step bits), known from its type so the
    // frame loop walks only the components that have something to do.
    template <class T>
    static constexpr unsigned FrameStepsOf();
    // Sets activeInHierarchy_ from the parent's down the subtree, where it changed.
    void RefreshActiveInHierarchy();

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // kept up to date on every activation and move
    bool persistent_ = false;
    int layer_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> owned_;
    std::vector<Component*> componentList_;
    RectTransform transform_{this};
};

// Keeps the object's root, with everything under it, alive across scene loads.
void DontDestroyOnLoad(GameObject* object);
void DontDestroyOnLoad(Component* component);

namespace detail {
// The per-frame steps a component type overrides.
inline constexpr unsigned kFixedUpdateStep = 1, kUpdateStep = 2, kLateUpdateStep = 4;
// A number that changes whenever an object is made, moved, reordered, switched on or
// off or destroyed, for walks that keep what they found until the tree changes.
std::uint64_t HierarchyVersion();
void HierarchyChanged();
// Calls visit for every component of every object in the loaded scenes (scene objects
// first, then persistent ones, each tree depth first); stops when visit answers true.
void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit);
}  // namespace detail

// The first component of type T on an active object (or any object when asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::VisitComponents(includeInactive, [&](Component* c) { return (found = dynamic_cast<T*>(c)) != nullptr; });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    detail::VisitComponents(includeInactive, [&](Component* c) {
        if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
        return false;
    });
    return found;
}

}  // namespace engine

#include "engine/scene/Component.h"

namespace engine {

template <class T>
constexpr unsigned GameObject::FrameStepsOf() {
    // &T::Update names Component's own step exactly when no class on the way down to T
    // declares one; an override that is out of reach from here counts as an override.
    using Step = void (Component::*)();
    unsigned steps = 0;
    if (!requires { { &T::FixedUpdate } -> std::same_as<Step>; }) steps |= detail::kFixedUpdateStep;
    if (!requires { { &T::Update } -> std::same_as<Step>; }) steps |= detail::kUpdateStep;
    if (!requires { { &T::LateUpdate } -> std::same_as<Step>; }) steps |= detail::kLateUpdateStep;
    return steps;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...), FrameStepsOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (Component* c : componentList_)
        if (T* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (Component* c : componentList_)
        if (T* t = dynamic_cast<T*>(c)) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_) {
        if (!includeInactive && !child->activeSelf()) continue;
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (GameObject* child : children_) {
        if (!includeInactive && !child->activeSelf()) continue;
        for (T* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    }
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* node = this; node; node = node->parent_)
        if (T* t = node->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
