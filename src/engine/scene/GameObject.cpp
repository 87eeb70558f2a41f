/*
 * Maintains the scene tree: where each object sits, whether it is active, and which components it
 * holds. The World owns the objects; parents, children and root lists are raw pointers to them,
 * and an object's place is either in its parent's children_ or in one of the world's two root
 * lists. SetActive and SetParent first settle the flags of the whole subtree and only then report
 * the change to LifecycleAccess. Changes to the tree also raise a version number that cached walks
 * can compare.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/internal/World.h"

namespace engine {

using detail::LifecycleAccess;
using detail::World;

namespace {

// Aborts instead of returning, since the callers go on to use the reference at once.
World& RequireWorld(std::string_view what) {
    World* world = detail::CurrentWorld();
    if (!world) {
        Log::Error(std::string(what) + " needs a running engine::Runtime");
        std::abort();
    }
    return *world;
}

// Answers the live list, so edits through it reorder the tree. The persistent flag is read for
// roots only.
std::vector<GameObject*>& SiblingList(World& world, GameObject* object) {
    if (GameObject* p = object->parent()) return LifecycleAccess::Children(p);
    return LifecycleAccess::Persistent(object) ? world.persistentRoots : world.sceneRoots;
}

GameObject* FindActive(GameObject* node, std::string_view name) {
    // The own flag is enough: the walk starts at a root and turns back at an inactive node, so
    // every ancestor of a node reached is active.
    if (!node->activeSelf()) return nullptr;
    if (node->name() == name) return node;
    for (GameObject* child : node->children())
        if (GameObject* found = FindActive(child, name)) return found;
    return nullptr;
}

// True means visit asked to stop, and is passed straight up. The lists are walked in place, so
// visit must not add or remove components or children.
bool VisitTree(GameObject* node, bool includeInactive, const std::function<bool(Component*)>& visit) {
    if (!includeInactive && !node->activeSelf()) return false;
    for (Component* c : node->components())
        if (c->IsAlive() && visit(c)) return true;
    for (GameObject* child : node->children())
        if (VisitTree(child, includeInactive, visit)) return true;
    return false;
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // Builds its text from name before the next line moves it away.
    World& world = RequireWorld("GameObject::Create(\"" + name + "\")");
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    world.objects.emplace(object, std::move(owned));
    // A parent that is no longer alive counts as none, and the object becomes a scene root.
    if (parent && parent->IsAlive()) {
        parent->children_.push_back(object);
        object->parent_ = parent;
        // The new object's own flag is on, so it simply takes its parent's state: made under a
        // hidden panel, it starts inactive.
        object->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        world.sceneRoots.push_back(object);
    }
    detail::HierarchyChanged();
    return object;
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* root : SceneManager::GetAllRootGameObjects())
        if (GameObject* found = FindActive(root, name)) return found;
    return nullptr;
}

// Stops where nothing changes. When a parent is switched on, a child whose own flag is off still
// works out to false, and its subtree is left alone.
void GameObject::RefreshActiveInHierarchy() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;  // the subtree below already agrees
    activeInHierarchy_ = active;
    for (GameObject* child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    detail::HierarchyChanged();
    // The whole subtree answers its new state before any OnEnable or OnDisable runs.
    RefreshActiveInHierarchy();
    const bool now = activeInHierarchy();
    // Under an inactive ancestor only the object's own flag changes, and no hooks run.
    if (was == now) return;
    if (now) LifecycleAccess::HierarchyActivated(this);
    else LifecycleAccess::HierarchyDeactivated(this);
}

GameObject* GameObject::root() {
    GameObject* node = this;
    while (node->parent_) node = node->parent_;
    return node;
}

bool GameObject::isPersistent() const {
    const GameObject* node = this;
    while (node->parent_) node = node->parent_;
    return node->persistent_;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf counts the object itself, so making it its own parent is refused too. A cycle
    // would leave root() looping forever.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot move \"" + name_ + "\" under its own descendant \"" + newParent->name_ + "\"");
        return;
    }
    World& world = RequireWorld("GameObject::SetParent");
    // Read while the old parent is still in place, since the world values are restored from these
    // after the move.
    const Vec2 worldPosition = transform_.position();
    const float worldRotation = transform_.worldRotation();
    const Vec2 worldScale = transform_.lossyScale();
    const bool wasPersistent = isPersistent();
    const bool wasActive = activeInHierarchy();

    // Has to come before parent_ and persistent_ change, as those two tell which list an object
    // sits in.
    LifecycleAccess::RemoveFromParentList(world, this);
    if (newParent) {
        newParent->children_.push_back(this);
        parent_ = newParent;
        persistent_ = false;
    } else {
        parent_ = nullptr;
        // A child taken out of a persistent tree becomes a persistent root itself, even though its
        // own flag was off until now.
        persistent_ = wasPersistent;
        (wasPersistent ? world.persistentRoots : world.sceneRoots).push_back(this);
    }
    detail::HierarchyChanged();
    RefreshActiveInHierarchy();

    if (worldPositionStays) {
        Vec2 parentScale{1.0f, 1.0f};
        float parentRotation = 0.0f;
        if (newParent) {
            parentScale = newParent->transform_.lossyScale();
            parentRotation = newParent->transform_.worldRotation();
        }
        // World scale 2 under a parent of scale 4 gives a local scale of 0.5. A parent scale of 0
        // cannot be divided out, so the world value is kept.
        transform_.localScale = {parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                                 parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y};
        transform_.localRotation = worldRotation - parentRotation;
        transform_.SetPosition(worldPosition);
    }

    const bool nowActive = activeInHierarchy();
    // Left to the end, so that hooks see the final parent and transform; a move between two active
    // parents triggers none.
    if (wasActive != nowActive) {
        if (nowActive) LifecycleAccess::HierarchyActivated(this);
        else LifecycleAccess::HierarchyDeactivated(this);
    }
}

int GameObject::GetSiblingIndex() const {
    World* world = detail::CurrentWorld();
    if (!world) return 0;
    auto& list = SiblingList(*world, const_cast<GameObject*>(this));
    // An object absent from the list gets the list's size.
    return int(std::find(list.begin(), list.end(), this) - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    World& world = RequireWorld("GameObject::SetSiblingIndex");
    auto& list = SiblingList(world, this);
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so index counts positions among the other siblings. Moving A to 2
    // in A, B, C leaves B, C and then gives B, C, A; anything larger also ends up last, which
    // SetAsLastSibling relies on.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
    detail::HierarchyChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* node = this; node; node = node->parent_)
        if (node == ancestor) return true;
    return false;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children_) {
        if (child->name_ == name) return child;
        // A match deep under the first child wins over a second child of that name.
        if (GameObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, unsigned frameSteps) {
    World& world = RequireWorld("AddComponent");
    Component* c = component.get();
    // The component is linked to its object and entered in the lists before TryAwake, so Awake can
    // already use gameObject() and be found by GetComponent. c stays valid if Awake adds more
    // components, since owned_ growing moves only the pointers.
    c->gameObject_ = this;
    owned_.push_back(std::move(component));
    componentList_.push_back(c);
    world.components.push_back(c);
    // frameSteps is a set of bits: 6, for example, is Update (2) plus LateUpdate (4) and joins two
    // lists.
    if (frameSteps & detail::kFixedUpdateStep) world.fixedUpdaters.push_back(c);
    if (frameSteps & detail::kUpdateStep) world.updaters.push_back(c);
    if (frameSteps & detail::kLateUpdateStep) world.lateUpdaters.push_back(c);
    LifecycleAccess::TryAwake(c);
    return c;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    World* world = detail::CurrentWorld();
    if (!world) return;
    GameObject* root = object->root();
    // A second call ends here, so the root is not listed twice.
    if (LifecycleAccess::Persistent(root)) return;
    std::erase(world->sceneRoots, root);
    world->persistentRoots.push_back(root);
    // Only the root carries the flag; objects below it answer through isPersistent, which climbs
    // to the root.
    LifecycleAccess::Persistent(root) = true;
    detail::HierarchyChanged();
}

void DontDestroyOnLoad(Component* component) {
    if (component) DontDestroyOnLoad(component->gameObject());
}

namespace detail {
namespace {
// Starts at 1, so a cache that begins with 0 does not take itself for current.
std::uint64_t g_hierarchyVersion = 1;
}  // namespace
void HierarchyChanged() { ++g_hierarchyVersion; }
std::uint64_t HierarchyVersion() { return g_hierarchyVersion; }

void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
    for (GameObject* root : SceneManager::GetAllRootGameObjects())
        if (VisitTree(root, includeInactive, visit)) return;
}
}  // namespace detail

}  // namespace engine
