// Scene "init": the managers, the interface root, then the start-up's own objects.
#include "app/scenes/StartupScenes.h"
#include "engine/Hooks.h"
#include "engine/scene/SceneManager.h"
#include "floor/FloorLink.h"
#include "floor/show/PresentationInstall.h"
#include "menus/MenusInstall.h"
#include "menus/StoryMenus.h"
#include "menus/loginbonus/LoginBonusInstall.h"
#include "menus/notices/NoticePanels.h"
#include "menus/dia/DiaItemsTemplate.h"
#include "startup/InitScene.h"
#include "startup/StartupShell.h"
#include "ui/DefaultUI.h"

namespace app {
namespace {

// What the layers above hand the layers below, kept on the application manager's object,
// which lasts the whole run (a duplicate manager takes its copy away with it).
class LayerHooks final : public engine::Component {
public:
    engine::HookTokens tokens;
};

// The start-up's information page and tips, the tip and text-ad panels they open, and the
// header the review's reward refreshes.
engine::HookTokens ConnectNoticeSteps() {
    using engine::Hooks::Install;
    engine::HookTokens tokens = menus::InstallNoticePanels();
    tokens.Add(Install<DefaultUI::HeaderUpdateStateHook>([] {
        if (shopfloor::FloorLink* floor = shopfloor::FloorLink::Current()) floor->UpdateHeader();
    }));
    tokens.Add(Install<startup::shell::InformationPresenter>(
        [](std::function<void()> close) { DefaultUI::ShowInformation(true, std::move(close)); }));
    tokens.Add(Install<startup::shell::TipsPresenter>([](std::function<void()> close) { DefaultUI::ShowTips(std::move(close)); }));
    return tokens;
}

engine::HookTokens InstallLayers() {
    engine::HookTokens tokens;
    tokens.Add(menus::InstallDiaItems());
    tokens.Add(ConnectNoticeSteps());
    tokens.Add(menus::InstallMenus());
    tokens.Add(menus::InstallStoryMenus());
    tokens.Add(menus::InstallLoginBonusPanel());
    tokens.Add(shopfloor::InstallPresentationHooks());
    return tokens;
}

}  // namespace

void RegisterStartupScenes() {
    engine::SceneManager::Register(kFirstScene, [] {
        engine::GameObject* managers = CreateApplicationManagers();
        DefaultUI::Create();
        managers->AddComponent<LayerHooks>()->tokens = InstallLayers();
        startup::BuildInitScene();
    });
    RegisterGameScene();
    RegisterIntroScene();
}

}  // namespace app
