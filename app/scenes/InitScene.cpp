// Scene "init": the managers, the interface root, then the start-up's own objects.
#include "app/scenes/StartupScenes.h"
#include "core/startup/InitScene.h"
#include "engine/scene/SceneManager.h"
#include "ui/DefaultUI.h"

namespace app {

void RegisterStartupScenes() {
    engine::SceneManager::Register(kFirstScene, [] {
        CreateApplicationManagers();
        DefaultUI::Create();
        startup::BuildInitScene();
    });
    RegisterGameScene();
}

}  // namespace app
