// The lifecycle rules: waking, enabling, starting, updating and destroying components.
#include <algorithm>
#include <exception>

#include "engine/Log.h"
#include "engine/internal/World.h"
#include "engine/scene/Component.h"

namespace engine::detail {
namespace {

World* g_world = nullptr;

void CollectSubtree(GameObject* node, std::vector<GameObject*>& out) {
    out.push_back(node);
    for (GameObject* child : node->children()) CollectSubtree(child, out);
}

}  // namespace

World* CurrentWorld() { return g_world; }
void SetCurrentWorld(World* world) { g_world = world; }

void LifecycleAccess::RequestDestroy(Object* object) {
    World* world = g_world;
    if (!object || !world || !object->IsAlive() || object->destroyPending_) return;
    object->destroyPending_ = true;
    world->pendingDestroy.emplace_back(object);
}

void LifecycleAccess::EnableIfReady(Component* c) {
    if (c->IsAlive() && c->enabled() && !c->enabledCalled_ && c->gameObject()->activeInHierarchy()) {
        c->enabledCalled_ = true;
        c->OnEnable();
    }
}

void LifecycleAccess::AwakeNow(World& world, Component* c) {
    if (c->awoken_ || !c->IsAlive() || !c->gameObject()->activeInHierarchy()) return;
    c->awoken_ = true;
    world.pendingStart.push_back(c);
    world.startsDue = true;
    c->Awake();
    EnableIfReady(c);
}

void LifecycleAccess::TryAwake(Component* c) {
    World& world = *g_world;
    if (world.buildDepth > 0) {
        world.awakeBatch.emplace_back(c);
        return;
    }
    AwakeNow(world, c);
}

void LifecycleAccess::RunAwakeBatch(World& world) {
    // Objects made by these Awake steps wake at once, as at any other time.
    auto batch = std::move(world.awakeBatch);
    world.awakeBatch.clear();
    for (auto& ref : batch)
        if (Component* c = ref.Get()) AwakeNow(world, c);
}

void LifecycleAccess::HierarchyActivated(GameObject* node) {
    g_world->startsDue = true;
    const std::vector<Component*> components = node->components();
    for (Component* c : components) {
        if (!c->IsAlive()) continue;
        if (!c->awoken_) TryAwake(c);
        else EnableIfReady(c);
    }
    const std::vector<GameObject*> children = node->children();
    for (GameObject* child : children)
        if (child->activeSelf()) HierarchyActivated(child);
}

void LifecycleAccess::HierarchyDeactivated(GameObject* node) {
    World& world = *g_world;
    const std::vector<Component*> components = node->components();
    for (Component* c : components) {
        if (!c->IsAlive()) continue;
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        world.routines.StopForDeactivated(c);
    }
    const std::vector<GameObject*> children = node->children();
    for (GameObject* child : children)
        if (child->activeSelf()) HierarchyDeactivated(child);
}

void LifecycleAccess::RunStarts(World& world) {
    if (!world.startsDue) return;
    world.startsDue = false;
    // Start steps may add components; those start in the same frame, before Update.
    for (int pass = 0; pass < 64 && !world.pendingStart.empty(); ++pass) {
        std::vector<Component*> batch = std::move(world.pendingStart);
        world.pendingStart.clear();
        std::vector<Component*> waiting;
        for (Component* c : batch) {
            if (!c->IsAlive() || c->started_) continue;
            if (!c->isActiveAndEnabled()) {
                waiting.push_back(c);
                continue;
            }
            c->started_ = true;
            c->Start();
        }
        const bool added = !world.pendingStart.empty();
        waiting.insert(waiting.end(), world.pendingStart.begin(), world.pendingStart.end());
        world.pendingStart = std::move(waiting);
        if (!added) break;
    }
}

void LifecycleAccess::RunUpdates(World& world, Phase phase) {
    const std::vector<Component*>& list = phase == Phase::Fixed    ? world.fixedUpdaters
                                          : phase == Phase::Update ? world.updaters
                                                                   : world.lateUpdaters;
    // Components added on the way wait for the next walk, as they have not started.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c->IsAlive() || !c->started_ || !c->isActiveAndEnabled()) continue;
        switch (phase) {
            case Phase::Fixed: c->FixedUpdate(); break;
            case Phase::Update: c->Update(); break;
            case Phase::LateUpdate: c->LateUpdate(); break;
            default: break;
        }
    }
}

void LifecycleAccess::SendPause(World& world, bool paused) {
    const std::size_t count = world.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = world.components[i];
        if (c->IsAlive() && c->awoken_ && c->gameObject()->activeInHierarchy()) c->OnApplicationPause(paused);
    }
}

void LifecycleAccess::SendQuit(World& world) {
    const std::size_t count = world.components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = world.components[i];
        if (c->IsAlive() && c->awoken_ && c->gameObject()->activeInHierarchy()) c->OnApplicationQuit();
    }
}

void LifecycleAccess::FinishComponent(World& world, Component* c) {
    if (!c->IsAlive()) return;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
    }
    world.routines.StopAllFor(c);
    if (c->awoken_) c->OnDestroy();
    c->Life()->alive = false;
    world.componentsDied = true;
}

void LifecycleAccess::RemoveFromParentList(World& world, GameObject* object) {
    if (GameObject* parent = object->parent_) {
        std::erase(parent->children_, object);
    } else {
        std::erase(world.sceneRoots, object);
        std::erase(world.persistentRoots, object);
    }
}

void LifecycleAccess::DestroyObjectNow(World& world, GameObject* object) {
    if (!object->IsAlive()) return;
    RemoveFromParentList(world, object);
    HierarchyChanged();
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* node : subtree) {
        const std::vector<Component*> components = node->components();
        for (Component* c : components) FinishComponent(world, c);
    }
    for (GameObject* node : subtree) {
        node->Life()->alive = false;
        auto it = world.objects.find(node);
        if (it != world.objects.end()) {
            world.deadObjects.push_back(std::move(it->second));
            world.objects.erase(it);
        }
    }
    object->parent_ = nullptr;
    object->RefreshActiveInHierarchy();
}

void LifecycleAccess::DestroyComponentNow(World& world, Component* component) {
    if (!component->IsAlive()) return;
    FinishComponent(world, component);
    GameObject* owner = component->gameObject();
    std::erase(owner->componentList_, component);
    auto it = std::find_if(owner->owned_.begin(), owner->owned_.end(),
                           [&](const auto& p) { return p.get() == component; });
    if (it != owner->owned_.end()) {
        world.deadComponents.push_back(std::move(*it));
        owner->owned_.erase(it);
    }
}

void LifecycleAccess::ProcessDestroys(World& world) {
    while (!world.pendingDestroy.empty()) {
        auto list = std::move(world.pendingDestroy);
        world.pendingDestroy.clear();
        for (auto& ref : list) {
            Object* object = ref.Get();
            if (!object) continue;
            if (auto* go = dynamic_cast<GameObject*>(object)) DestroyObjectNow(world, go);
            else if (auto* c = dynamic_cast<Component*>(object)) DestroyComponentNow(world, c);
        }
    }
    CleanUp(world);
}

void LifecycleAccess::CleanUp(World& world) {
    world.routines.Collect();
    if (world.componentsDied) {
        auto dead = [](const Component* c) { return !c->IsAlive(); };
        std::erase_if(world.components, dead);
        std::erase_if(world.fixedUpdaters, dead);
        std::erase_if(world.updaters, dead);
        std::erase_if(world.lateUpdaters, dead);
        std::erase_if(world.pendingStart, dead);
        world.componentsDied = false;
    }
    world.deadComponents.clear();
    world.deadObjects.clear();
}

void LifecycleAccess::DestroyEverything(World& world) {
    // OnDestroy steps may create or destroy more; a few rounds settle it.
    for (int round = 0; round < 8 && !world.objects.empty(); ++round) {
        std::vector<GameObject*> roots = world.sceneRoots;
        roots.insert(roots.end(), world.persistentRoots.begin(), world.persistentRoots.end());
        for (GameObject* root : roots) DestroyObjectNow(world, root);
        ProcessDestroys(world);
    }
    world.routines.Clear();
    for (auto& [_, object] : world.objects) object->Life()->alive = false;
    world.objects.clear();
    world.sceneRoots.clear();
    world.persistentRoots.clear();
    world.components.clear();
    world.fixedUpdaters.clear();
    world.updaters.clear();
    world.lateUpdaters.clear();
    world.pendingStart.clear();
    world.componentsDied = false;
}

void LifecycleAccess::LoadNow(World& world, const std::string& name) {
    const auto registered = FindSceneBuilder(name);
    if (!registered) {
        Log::Error("Scene \"" + name + "\" is not registered; load ignored");
        return;
    }
    const std::vector<GameObject*> roots = world.sceneRoots;
    for (GameObject* root : roots) DestroyObjectNow(world, root);
    ProcessDestroys(world);

    world.sceneName = name;
    ++world.buildDepth;
    try {
        (*registered)();
    } catch (const std::exception& e) {
        Log::Error("Building scene \"" + name + "\" failed: " + e.what());
    }
    --world.buildDepth;
    RunAwakeBatch(world);
}

void LifecycleAccess::ProcessSceneLoads(World& world) {
    // Strictly in request order: a load never overtakes an earlier one.
    while (!world.pendingLoads.empty() && world.pendingLoads.front().readyFrame <= world.clock.frame) {
        PendingLoad load = std::move(world.pendingLoads.front());
        world.pendingLoads.erase(world.pendingLoads.begin());
        LoadNow(world, load.name);
        if (load.operation) load.operation->Complete();
    }
    for (PendingLoad& load : world.pendingLoads) {
        if (!load.operation) continue;
        const std::int64_t remaining = load.readyFrame - world.clock.frame;
        load.operation->SetProgress(remaining <= 1 ? 0.9f : 0.5f);
    }
}

}  // namespace engine::detail
