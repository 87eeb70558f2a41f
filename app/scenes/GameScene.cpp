// Scene "game": the shop floor.
#include "app/scenes/StartupScenes.h"
#include "core/Utilities/SceneName.h"
#include "engine/scene/SceneManager.h"
#include "floor/GameScene.h"

namespace app {

void RegisterGameScene() {
    engine::SceneManager::Register(Utilities::SceneName::Game, [] { shopfloor::BuildGameScene(); });
}

}  // namespace app
