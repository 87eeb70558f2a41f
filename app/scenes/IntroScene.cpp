// Scene "intro": the first-run story and the name entry.
#include "app/scenes/StartupScenes.h"
#include "core/Utilities/SceneName.h"
#include "engine/scene/SceneManager.h"
#include "floor/intro/IntroScene.h"

namespace app {

void RegisterIntroScene() {
    engine::SceneManager::Register(Utilities::SceneName::Intro, [] { shopfloor::BuildIntroScene(); });
}

}  // namespace app
