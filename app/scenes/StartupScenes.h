#pragma once
// The scenes the runner knows, and the one it starts with.
namespace engine {
class GameObject;
}

namespace app {

inline constexpr const char* kFirstScene = "init";

// Registers every scene builder with engine::SceneManager.
void RegisterStartupScenes();
// Scene "game", the shop floor.
void RegisterGameScene();
// Scene "intro", the first-run story.
void RegisterIntroScene();

// The application, sound and fade managers, as the start-up scene holds them; answers the
// application manager's object, which lasts the whole run.
engine::GameObject* CreateApplicationManagers();

}  // namespace app
