#pragma once
// Scenes are C++ builders registered by name. Loading one destroys every object of the
// current scene except the persistent ones (DontDestroyOnLoad), makes the new scene
// active, runs its builder, then wakes every object the builder made (all Awake steps
// before any Start; the Start steps run in the next frame).
//
//   engine::SceneManager::Register("game", [] { BuildGameScene(); });
//   engine::SceneManager::LoadScene("game");              // at the end of this frame
//   auto op = engine::SceneManager::LoadSceneAsync("game");
//   co_await op;                                          // or poll op->isDone()
//
// Both kinds of load take effect in the scene-load step at the end of a frame, after the
// deferred destroys. A direct load takes effect at the end of the frame it was asked in;
// an asynchronous one at the end of the second frame after that, its progress rising
// 0 -> 0.5 -> 0.9 -> 1 on the way. Loads take effect in the order they were asked for.
// Reloading the active scene works like loading any other. An unknown name is logged
// and ignored (the asynchronous form then answers an operation that is already done).
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // Accepted for callers that ask for a background priority; loads are never throttled.
    int priority = 0;

    // For the scene loader.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete() {
        progress_ = 1.0f;
        done_ = true;
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
};

struct Scene {
    std::string name;
    bool IsValid() const { return !name.empty(); }
};

namespace SceneManager {

using Builder = std::function<void()>;

// Registering a name again replaces its builder. The registry outlives runtimes.
void Register(const std::string& name, Builder builder);
void Unregister(const std::string& name);
bool IsRegistered(const std::string& name);

void LoadScene(const std::string& name);
std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

// The scene objects are in; "" before the first load.
Scene GetActiveScene();
// Roots of the active scene, in sibling (draw) order.
std::vector<GameObject*> GetRootGameObjects();
// Roots that survive loads, in the order they were made persistent.
std::vector<GameObject*> GetPersistentRootGameObjects();
// Every root in draw order: the active scene's, then the persistent ones above them.
std::vector<GameObject*> GetAllRootGameObjects();

}  // namespace SceneManager

}  // namespace engine
