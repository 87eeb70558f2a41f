// Scene "init": the managers, the interface root, then the start-up's own objects.
#include "app/scenes/StartupScenes.h"
#include "engine/scene/SceneManager.h"
#include "floor/FloorLink.h"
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

// The start-up's information page and tips, the tip and text-ad panels they open, and the
// header the review's reward refreshes.
void ConnectNoticeSteps() {
    menus::InstallNoticePanels();
    DefaultUI::HeaderUpdateStateHook = [] {
        if (shopfloor::FloorLink* floor = shopfloor::FloorLink::Current()) floor->UpdateHeader();
    };
    startup::shell::InformationPresenter = [](std::function<void()> close) {
        DefaultUI::ShowInformation(true, std::move(close));
    };
    startup::shell::TipsPresenter = [](std::function<void()> close) { DefaultUI::ShowTips(std::move(close)); };
}

}  // namespace

void RegisterStartupScenes() {
    engine::SceneManager::Register(kFirstScene, [] {
        CreateApplicationManagers();
        DefaultUI::Create();
        menus::InstallDiaItems();
        ConnectNoticeSteps();
        menus::InstallMenus();
        menus::InstallStoryMenus();
        menus::InstallLoginBonusPanel();
        startup::BuildInitScene();
    });
    RegisterGameScene();
    RegisterIntroScene();
}

}  // namespace app
