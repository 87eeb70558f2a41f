#pragma once
// The shell as the start-up scene leaves it, a finished player, the spending menus
// installed, and doubles for the floor and the shows that write what was asked of them
// into a journal. Shows end a frame after they start, as the real ones end by themselves.
#include <string>
#include <vector>

#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "engine/widgets/Canvas.h"
#include "menus/MenusInstall.h"
#include "menus/common/OpenMenus.h"
#include "menus/common/MenuLinks.h"
#include "ui/DefaultUI.h"
#include "ui/UiFixture.h"
#include "ui/dialog/DefaultDialog.h"

namespace menustest {

class MenusTest : public uitest::UiTest {
protected:
    MenusTest() {
        // The level-up sound too, which the menus play with the others.
        SoundManager::SetClipSource([](const std::string& bundle) -> std::optional<SoundManager::ClipList> {
            if (bundle != "sounds/se") return std::nullopt;
            return SoundManager::ClipList{soundtest::Clip(SE::System_OK, 0.05), soundtest::Clip(SE::System_Cancel, 0.05),
                                          soundtest::Clip(SE::Level_Up, 0.05), soundtest::Clip(SE::Text_Key_Type, 0.05)};
        });
        SoundManager::Loading({});
        hooks.Add(menus::InstallMenus());
        TutorialManager::SetScene(TutorialManager::Scene::Completed);
        namespace L = menus::Links;
        using engine::Hooks::Install;
        hooks.Add(Install<L::UpdateHeader>([this] { journal.push_back("header"); }));
        hooks.Add(Install<L::UpdateLineBadge>([this] { journal.push_back("badge"); }));
        hooks.Add(Install<L::UpdateShopStage>([this] { journal.push_back("stage " + std::to_string(Save().ShopID)); }));
        hooks.Add(Install<L::ShowTutorial>([this] { journal.push_back("tutorial"); }));
        hooks.Add(Install<L::PlayHeroineLoop>([this](const std::string& a) { journal.push_back("heroine " + a); }));
        hooks.Add(Install<L::ShowLevelUpIllust>([this](Utilities::VoidDelegate done) {
            journal.push_back("levelup show " + std::to_string(Save().AppealLevel));
            SystemManager::CallWaitForOneFrame(SystemManager::PersistentHost(), std::move(done));
        }));
        hooks.Add(Install<L::ShowSpecialEffect>([this](SystemManager::SpecialEvent e, Utilities::VoidDelegate finish) {
            journal.push_back("special " + std::to_string(int(e)));
            Save().UnlockIllust(std::int32_t(e), Utilities::IllustState::New);
            SystemManager::CallWaitForOneFrame(SystemManager::PersistentHost(), std::move(finish));
        }));
        hooks.Add(Install<L::IsActiveAdHeader>(
            [this](bool a, bool b) { journal.push_back(std::string("banner ") + (a ? "on" : "off") + (b ? " bg" : "")); }));
        hooks.Add(Install<L::ShowChat>([this] { journal.push_back("chat"); }));
    }
    ~MenusTest() override {
        DefaultUI::SetIsOpenMenus(false);
    }

    static SaveData& Save() { return SystemManager::SaveData(); }

    // The open dialogs' texts, oldest first.
    static std::vector<DefaultDialog*> Dialogs() {
        std::vector<DefaultDialog*> open;
        for (DefaultDialog* d : engine::FindObjectsOfType<DefaultDialog>())
            if (d->isFinishShown && !d->gameObject()->IsDestroyPending()) open.push_back(d);
        return open;
    }
    // Taps Yes on the newest open dialog; false when none is open.
    bool AnswerDialog() {
        auto open = Dialogs();
        if (open.empty()) return false;
        Step(Frames(0.6));  // the opening has finished
        open.back()->btnYes->Press();
        Step(Frames(0.5));
        return true;
    }
    std::string LastDialogText() {
        auto open = Dialogs();
        return open.empty() ? std::string() : open.back()->txtTitle->text();
    }

    static bool MenuInputOn() {
        auto* canvas = DefaultUI::MenuCanvas();
        auto* raycaster = canvas ? canvas->gameObject()->GetComponent<engine::GraphicRaycaster>() : nullptr;
        return raycaster && raycaster->enabled();
    }

    std::vector<std::string> journal;
};

}  // namespace menustest
