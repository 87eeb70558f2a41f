#include "engine/scene/SceneManager.h"

#include <map>

#include "engine/Log.h"
#include "engine/internal/World.h"

namespace engine {
namespace {

std::map<std::string, SceneManager::Builder>& Registry() {
    static std::map<std::string, SceneManager::Builder> registry;
    return registry;
}

// Loads asked for during the scene-load step wait for the next one, so a builder that
// loads a scene cannot loop within one frame.
std::int64_t ReadyFrame(const detail::World& world, int framesLater) {
    const bool inLoadStep = world.phase == detail::Phase::SceneLoad;
    return world.clock.frame + framesLater + (inLoadStep && framesLater == 0 ? 1 : 0);
}

}  // namespace

namespace detail {
std::optional<SceneManager::Builder> FindSceneBuilder(const std::string& name) {
    const auto it = Registry().find(name);
    if (it == Registry().end()) return std::nullopt;
    return it->second;
}
}  // namespace detail

namespace SceneManager {

void Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
void Unregister(const std::string& name) { Registry().erase(name); }
bool IsRegistered(const std::string& name) { return Registry().count(name) != 0; }

void LoadScene(const std::string& name) {
    detail::World* world = detail::CurrentWorld();
    if (!world) {
        Log::Error("LoadScene(\"" + name + "\") needs a running engine::Runtime");
        return;
    }
    if (!IsRegistered(name)) {
        Log::Error("Scene \"" + name + "\" is not registered; load ignored");
        return;
    }
    world->pendingLoads.push_back({name, ReadyFrame(*world, 0), nullptr});
}

std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    detail::World* world = detail::CurrentWorld();
    if (!world || !IsRegistered(name)) {
        Log::Error(world ? "Scene \"" + name + "\" is not registered; load ignored"
                         : "LoadSceneAsync(\"" + name + "\") needs a running engine::Runtime");
        operation->Complete();
        return operation;
    }
    world->pendingLoads.push_back({name, ReadyFrame(*world, 2), operation});
    return operation;
}

Scene GetActiveScene() {
    detail::World* world = detail::CurrentWorld();
    return Scene{world ? world->sceneName : std::string()};
}

std::vector<GameObject*> GetRootGameObjects() {
    detail::World* world = detail::CurrentWorld();
    return world ? world->sceneRoots : std::vector<GameObject*>{};
}

std::vector<GameObject*> GetPersistentRootGameObjects() {
    detail::World* world = detail::CurrentWorld();
    return world ? world->persistentRoots : std::vector<GameObject*>{};
}

std::vector<GameObject*> GetAllRootGameObjects() {
    detail::World* world = detail::CurrentWorld();
    if (!world) return {};
    std::vector<GameObject*> roots = world->sceneRoots;
    roots.insert(roots.end(), world->persistentRoots.begin(), world->persistentRoots.end());
    return roots;
}

}  // namespace SceneManager
}  // namespace engine
