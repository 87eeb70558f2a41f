#pragma once
// The interface root with the story menus installed, a registered player who has finished
// the tutorial, and the chat sound among the recorded effects.
#include <string>
#include <vector>

#include "core/TutorialManager.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/bundles/AssetBundleManager.h"
#include "menus/StoryMenus.h"
#include "support/BuiltContent.h"
#include "tables/sheets/Illusts.h"
#include "ui/UiFixture.h"
#include "ui/menus/MenuTemplates.h"
#include "ui/menus/OpenMenuTag.h"

namespace storytest {

class StoryMenusTest : public uitest::UiTest {
protected:
    StoryMenusTest() {
        SoundManager::SetClipSource([](const std::string& bundle) -> std::optional<SoundManager::ClipList> {
            if (bundle != "sounds/se") return std::nullopt;
            return SoundManager::ClipList{soundtest::Clip(SE::System_OK, 0.02), soundtest::Clip(SE::System_Cancel, 0.02),
                                          soundtest::Clip(SE::Chat_Message, 0.02)};
        });
        SoundManager::Loading({});
        Step();
        hooks.Add(menus::InstallStoryMenus());
        TutorialManager::SetScene(TutorialManager::Scene::Completed);
        Save().LineData.Items.clear();
        Save().UnlockIllusts.clear();
        ClearSounds();
    }
    // The content bundles as the start-up leaves them, read from the build's content.
    void LoadContent() { testsupport::LoadBuiltContent(runtime); }

    static ::SaveData& Save() { return SystemManager::SaveData(); }
    static const Tabula::IllustsRow& Illust(int id) {
        if (const auto* row = Tabula::Illusts::Instance().Find(id)) return *row;
        throw std::logic_error("no illustration " + std::to_string(id));
    }
    static void Unlock(int id, Utilities::IllustState state) { Save().UnlockIllust(id, state); }
    static bool IsOpen(ui::MenuClass kind) { return ui::OpenMenuTag::IsOpen(kind); }
};

}  // namespace storytest
