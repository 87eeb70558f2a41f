#pragma once
// The scenes the runner knows, and the one it starts with.
namespace app {

inline constexpr const char* kFirstScene = "init";

// Registers every scene builder with engine::SceneManager.
void RegisterStartupScenes();
// Scene "game", the shop floor.
void RegisterGameScene();
// Scene "intro", the first-run story.
void RegisterIntroScene();

// The application, sound and fade managers, as the start-up scene holds them.
void CreateApplicationManagers();

}  // namespace app
