#pragma once
// Engine-internal state of the running runtime: the objects, the lifecycle queues, the
// clock and the routines. Only engine sources include this.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/internal/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace engine::detail {

enum class Phase { Idle, Input, Start, Fixed, Update, Routines, LateUpdate, Animate, Draw, EndOfFrame, Destroy, SceneLoad };

struct Clock {
    std::optional<double> fixedStep;
    std::int64_t frame = 0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float timeScale = 1.0f;
    float maximumDelta = 1.0f / 3.0f;
    float fixedDelta = 0.02f;
    double fixedTime = 0.0;
    double fixedAccumulator = 0.0;
    std::int64_t fixedSteps = 0;
};

struct PendingLoad {
    std::string name;
    std::int64_t readyFrame = 0;
    std::shared_ptr<AsyncOperation> operation;  // null for a direct load
};

struct World {
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> sceneRoots;
    std::vector<GameObject*> persistentRoots;
    std::string sceneName;

    std::vector<Component*> components;    // creation order; cleaned after destroys
    // The components whose type has that per-frame step, in creation order.
    std::vector<Component*> fixedUpdaters;
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Component*> pendingStart;  // awoken, not started yet
    // Something may have become ready to start since the last Start step: a new awoken
    // component, an activation, an enable. Otherwise the waiting ones still wait.
    bool startsDue = false;
    bool componentsDied = false;  // the lists above hold dead ones until the clean-up
    std::vector<WeakRef<Object>> pendingDestroy;
    std::vector<std::unique_ptr<GameObject>> deadObjects;     // freed after cleanup
    std::vector<std::unique_ptr<Component>> deadComponents;

    int buildDepth = 0;                 // > 0 while a scene builder runs
    std::vector<WeakRef<Component>> awakeBatch;
    std::vector<PendingLoad> pendingLoads;

    RoutineScheduler routines;
    Clock clock;
    Phase phase = Phase::Idle;
    bool quitRequested = false;
    bool hasQuit = false;
    bool paused = false;
};

// The registered builder of a scene, if any.
std::optional<SceneManager::Builder> FindSceneBuilder(const std::string& name);

// The world of the runtime alive now, or nullptr.
World* CurrentWorld();
void SetCurrentWorld(World* world);

// Lifecycle steps, shared by the scene code and the frame loop.
struct LifecycleAccess {
    static void RequestDestroy(Object* object);
    static void TryAwake(Component* c);
    static void RunAwakeBatch(World& world);
    static void HierarchyActivated(GameObject* node);
    static void HierarchyDeactivated(GameObject* node);
    static void RunStarts(World& world);
    static void RunUpdates(World& world, Phase phase);
    static void SendPause(World& world, bool paused);
    static void SendQuit(World& world);
    static void ProcessDestroys(World& world);
    static void DestroyObjectNow(World& world, GameObject* object);
    static void DestroyComponentNow(World& world, Component* component);
    static void CleanUp(World& world);
    static void DestroyEverything(World& world);
    static void ProcessSceneLoads(World& world);
    static void LoadNow(World& world, const std::string& name);
    static void RemoveFromParentList(World& world, GameObject* object);
    static bool& Persistent(GameObject* object) { return object->persistent_; }
    static GameObject*& Parent(GameObject* object) { return object->parent_; }
    static std::vector<GameObject*>& Children(GameObject* object) { return object->children_; }

private:
    static void EnableIfReady(Component* c);
    static void AwakeNow(World& world, Component* c);
    static void FinishComponent(World& world, Component* c);
};

}  // namespace engine::detail
