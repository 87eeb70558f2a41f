#pragma once
// A headless shop floor: the managers and the interface root as the start-up leaves them
// (a new player, sounds on the recording output), the tutorial finished unless a test
// says otherwise, and scene "game" built and started.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/FadeManager.h"
#include "core/SystemManager.h"
#include "core/TutorialManager.h"
#include "core/Utilities/ExtendObject.h"
#include "core/bundles/AssetBundleManager.h"
#include "core/Utilities/PlayerSettingsValue.h"
#include "core/sound/RecordingAudioOutput.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundTestSupport.h"
#include "engine/WallClock.h"
#include "engine/scene/GameObject.h"
#include "floor/FloorShell.h"
#include "floor/GameLogic.h"
#include "floor/GameScene.h"
#include "support/BuiltContent.h"
#include "support/EngineFixture.h"
#include "tables/localize/TabulaStringLocalize.h"
#include "tables/sheets/Customers.h"
#include "tables/sheets/Products.h"
#include "tables/sheets/Shops.h"
#include "ui/DefaultUI.h"
#include "ui/message/MessageBox.h"
#include "ui/dialog/DefaultDialog.h"

namespace floortest {

using Key = Tabula::Languages::rowIds;
using Mode = GameLogic::CustomerMode;
using Scene = TutorialManager::Scene;

inline std::string Text(Key key) { return TabulaStringLocalize::GetLocalize(key); }

inline const Tabula::CustomersRow& Customer(int id) {
    if (const auto* row = Tabula::Customers::Instance().Find(id)) return *row;
    throw std::logic_error("no customer " + std::to_string(id));
}
inline const Tabula::ProductsRow& Product(int id) {
    if (const auto* row = Tabula::Products::Instance().Find(id)) return *row;
    throw std::logic_error("no product " + std::to_string(id));
}

// Screens are drawn only by the tests that look at them.
inline engine::RuntimeOptions FloorOptions(bool draw) {
    engine::RuntimeOptions options = testsupport::TestRuntime::DefaultOptions();
    if (!draw) options.display = engine::RuntimeOptions::Display::None;
    return options;
}

class FloorTest : public ::testing::Test {
protected:
    testsupport::TempDataFolder folder;
    testsupport::Journal journal;
    testsupport::TestRuntime runtime;
    // What a test installs in the hook slots, for the test's length (engine/Hooks.h).
    engine::HookTokens hooks;
    void Step(int frames = 1) { runtime.Step(frames); }
    void Drag(engine::Vec2 from, engine::Vec2 to, int moves = 5) { runtime.Drag(from, to, moves); }

    explicit FloorTest(bool draw = false) : runtime(FloorOptions(draw)) {
        audio::SetAudioOutputFactory([](int voices) { return std::make_unique<audio::RecordingAudioOutput>(voices); });
        SoundManager::SetClipSource([](const std::string& bundle) -> std::optional<SoundManager::ClipList> {
            if (bundle == "sounds/se")
                return SoundManager::ClipList{soundtest::Clip(SE::Table_Product_Advent, 0.02), soundtest::Clip(SE::Table_Product_Get, 0.02),
                                              soundtest::Clip(SE::Table_Cheer, 0.02), soundtest::Clip(SE::System_OK, 0.02)};
            if (bundle == "sounds/bgm")
                return SoundManager::ClipList{soundtest::Clip(BGM::Table, 5), soundtest::Clip(BGM::Table_Event, 5)};
            return std::nullopt;
        });
        engine::WallClock::Set(engine::DateTime(2026, 5, 10, 20, 0, 0));
        engine::GameObject* system = engine::GameObject::Create("SystemManager");
        system->AddComponent<SystemManager>();
        engine::GameObject::Create("SoundManager", system)->AddComponent<SoundManager>();
        engine::GameObject::Create("FadeManager", system)->AddComponent<FadeManager>();
        DefaultUI::Create();
        Step();  // the manager's start step: a new player
        SoundManager::Loading({});
        TutorialManager::SetScene(Scene::Completed);
        // No movie offer and no timed event customer unless a test asks for them.
        Save().LastMovieIntersTime = engine::WallClock::Now();
        Save().LastCustomerEventTime = engine::WallClock::Now();
    }
    ~FloorTest() override {
        runtime.End();
        audio::SetAudioOutputFactory({});
        SoundManager::SetClipSource({});
        engine::WallClock::UseSystemClock();
    }

    ::SaveData& Save() { return SystemManager::SaveData(); }

    // The content bundles as the start-up leaves them, read from the build's content.
    void LoadContent() { testsupport::LoadBuiltContent(runtime); }
    TableData& Table() { return Save().TableData; }

    // Builds scene "game" in place and runs until the saved table is back on show.
    GameLogic* OpenFloor() {
        floor = shopfloor::BuildGameScene();
        EXPECT_TRUE(runtime.StepUntil([&] { return floor->IsResumeFinished(); }));
        Step();
        return floor;
    }
    // Runs until the running customer change has ended.
    bool FinishChange(int maxFrames = 3000) {
        return runtime.StepUntil([&] { return !floor->Rotation().IsBusy(); }, maxFrames);
    }
    // Seats a customer at once, through a whole change.
    void Seat(int customerId) {
        floor->ChangeCustomer(Mode::Normal, &Customer(customerId));
        ASSERT_TRUE(FinishChange());
    }
    static int Frames(double seconds) { return int(std::ceil(seconds * 60 - 1e-6)); }

    // Orders on show as (area, product id).
    std::vector<std::pair<int, int>> Shown() const {
        std::vector<std::pair<int, int>> shown;
        for (const auto& [area, product] : floor->ShownOrders()) shown.emplace_back(area, product->_ProductID);
        return shown;
    }
    std::vector<std::pair<int, int>> Saved() {
        std::vector<std::pair<int, int>> saved;
        for (const auto& item : Table().TableItems) saved.emplace_back(item.AreaIndex, item.ProductID);
        std::sort(saved.begin(), saved.end());
        return saved;
    }
    int FreeAreas() const {
        return floor->Orders().FreeCount();
    }

    // Slides a finger off the order on an area into the gap beside it, as a player
    // collects it.
    void Swipe(int area) {
        const auto corners = floor->Scene().adventAreas[std::size_t(area)]->transform().GetWorldCorners();
        const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
        Drag(centre, centre + engine::Vec2{72, 0}, 2);
    }

    // Taps the guide's message away as a player would: the first tap shows the whole page,
    // the second closes it.
    void CloseGuide() {
        MessageBox* box = DefaultUI::Instance() ? DefaultUI::Instance()->messageBox.Get() : nullptr;
        ASSERT_TRUE(box);
        ASSERT_TRUE(runtime.StepUntil([&] { return box->isActiveAndEnabled(); }, 600));
        Step(10);
        box->OnClickNext();
        Step(3);
        box->OnClickNext();
        Step();
    }

    // The dialogs open now, oldest first.
    static std::vector<DefaultDialog*> Dialogs() {
        std::vector<DefaultDialog*> open;
        for (auto* dialog : engine::FindObjectsOfType<DefaultDialog>())
            if (dialog->isFinishShown) open.push_back(dialog);
        return open;
    }
    // The effects started so far.
    static std::vector<std::string> Sounds(bool music = false) {
        std::vector<std::string> names;
        auto* output = dynamic_cast<audio::RecordingAudioOutput*>(SoundManager::Output());
        if (!output) return names;
        for (const auto& e : output->Events())
            if (e.kind == audio::RecordingAudioOutput::Kind::Play && (music ? e.voice == 0 : e.voice >= 2)) names.push_back(e.clip);
        return names;
    }
    static void ClearSounds() {
        if (auto* output = dynamic_cast<audio::RecordingAudioOutput*>(SoundManager::Output())) output->ClearEvents();
    }

    GameLogic* floor = nullptr;
};

}  // namespace floortest
