// The start-up scene's manager objects: the application manager's object, which keeps
// itself across scene loads, with the sound and fade managers under it so they last too.
#include "app/scenes/StartupScenes.h"
#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/GameObject.h"
#include "platform/StandIns.h"
#include "purchase/SandboxCatalogue.h"

namespace app {

engine::GameObject* CreateApplicationManagers() {
    // The interface root reads texts while the scene is built, before the manager wakes.
    SystemManager::ConnectLowerLayers();
    // The phone services' desktop stand-ins, before the manager's start step sets up the ads.
    platform::InstallDesktopStandIns(Utilities::Orvell::SandboxCatalogue());
    engine::GameObject* system = engine::GameObject::Create("SystemManager");
    system->AddComponent<SystemManager>();
    engine::GameObject::Create("SoundManager", system)->AddComponent<SoundManager>();
    engine::GameObject::Create("FadeManager", system)->AddComponent<FadeManager>();
    return system;
}

}  // namespace app
