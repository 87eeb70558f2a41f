// The opening story: the name entry's rules, when the figures leave the stage around the
// manager's lines, and the hand-over to the shop floor.
#include "FloorFixture.h"
#include "support/GoldenImage.h"
#include "support/ScopedLanguage.h"
#include "core/Utilities/SceneName.h"
#include "engine/scene/SceneManager.h"
#include "ui/footer/Footer.h"
#include "floor/intro/IntroLogic.h"
#include "floor/intro/IntroScene.h"

namespace floortest {
namespace {

// Drives the intro story headless: a test puts the tutorial at a chosen step, has the scene built,
// then taps the message box and steps frames. Results are read back from the tutorial step, the
// nodes on show, the recorded sounds and the save. StartAt has to run first, directly or through
// ReachNameEntry, because intro is null until then.
class IntroTest : public FloorTest {
protected:
    explicit IntroTest(bool draw = false) : FloorTest(draw) {}
    IntroLogic* intro = nullptr;

    // Runs after every test, even one an ASSERT cut short, so a loader that captured a test's
    // locals by reference does not stay registered.
    ~IntroTest() override {
        engine::SceneManager::Unregister(Utilities::SceneName::Game);
    }

    void StartAt(Scene scene) {
        // Set before the scene is built, so the story begins at this step.
        TutorialManager::SetScene(scene);
        intro = shopfloor::BuildIntroScene();
        Step();
    }
    // Null counts as hidden, so EXPECT_FALSE(Shown(x)) passes for a missing node too. A hidden
    // parent also hides its children here.
    bool Shown(engine::Component* component) { return component && component->gameObject()->activeInHierarchy(); }
    bool Shown(engine::GameObject* node) { return node && node->activeInHierarchy(); }

    // Taps the main window through every page of the current talk, until it is hidden
    // (or until done says the talk has ended).
    void TapThroughTalk(std::function<bool()> done = {}) {
        MessageBox* box = intro->messageBoxInput;
        if (!done) done = [&] { return !Shown(box); };
        ASSERT_TRUE(runtime.StepUntil([&] { return Shown(box); }, 300));
        // done is asked before each tap, so no tap spills over into the next talk. The limit of 40
        // turns a talk that never ends into a failure instead of a hang.
        for (int taps = 0; taps < 40 && !done(); ++taps) {
            box->OnClickNext();
            Step();
        }
        ASSERT_TRUE(done());
    }
    // The clip on track 0, or "" when nothing plays there.
    static std::string Pose(engine::SkeletonAnimation* figure) {
        const auto* track = figure->state().GetCurrent(0);
        return track && track->clip ? track->clip->name : "";
    }
    // Rounds to the nearest frame, so 0.55 s gives 33 frames even if the float product falls just
    // below 33.
    void StepSeconds(float seconds) { Step(int(seconds * 60.0f + 0.5f)); }

    // Brings the story to the name entry, as a player coming from the waiter's greeting
    // after the scene's reload.
    void ReachNameEntry() {
        // Two talks lie before the entry: the first ends at InputName, the second at
        // NameRegistered with the input frame up.
        StartAt(Scene::BoysGreeting);
        TapThroughTalk();
        ASSERT_EQ(TutorialManager::GetScene(), Scene::InputName);
        TapThroughTalk();
        ASSERT_EQ(TutorialManager::GetScene(), Scene::NameRegistered);
        ASSERT_TRUE(Shown(intro->inputFrame));
    }
};

struct NameCase {
    const char* label;
    std::string stored;   // the name of an earlier run, "" for a new player
    std::string typed;
    bool accepted;
    std::string fieldAfter;   // what the field holds when refused
};

TEST_F(IntroTest, TheNameEntryRefusesOnlyTheEmptyTextAndStoresTheRestAsTyped) {
    const NameCase cases[] = {
        {"new player, empty", "", "", false, ""},
        {"empty after an earlier run", "Mika", "", false, "Mika"},
        {"one space", "", " ", true, ""},
        {"blanks around", "", "  Ren ", true, ""},
        {"markup as typed", "", "<b>A</b>", true, ""},
        {"Japanese", "", "かいと", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Save().UserName = c.stored;
        ReachNameEntry();
        // Drops the sounds of the talks, so the list below holds just the button's own. It sounds
        // for a refused name as well.
        ClearSounds();
        intro->inputName->SetText(c.typed);
        intro->OnClickSetName();
        Step();
        EXPECT_EQ(Sounds(), std::vector<std::string>{SE::System_OK});
        if (c.accepted) {
            EXPECT_EQ(Save().UserName, c.typed);
            // Blanked in memory first, so the name can only come back from the file.
            Save().UserName = "";
            SystemManager::LoadingSaveData();
            EXPECT_EQ(Save().UserName, c.typed) << "in the save file too";
            EXPECT_FALSE(Shown(intro->inputFrame));
            TapThroughTalk();
            EXPECT_EQ(TutorialManager::GetScene(), Scene::OwnerQuestion);
        } else {
            // With "Mika" stored and nothing typed, the save keeps "Mika" and the field shows it
            // again.
            EXPECT_EQ(Save().UserName, c.stored);
            EXPECT_EQ(intro->inputName->text(), c.fieldAfter);
            EXPECT_TRUE(Shown(intro->inputFrame));
            // A refusal must not let the story move on by itself a little later.
            StepSeconds(2);
            EXPECT_EQ(TutorialManager::GetScene(), Scene::NameRegistered);
        }
        // Removes the whole intro scene through its parent, since the next case builds another
        // one. intro must not be used again until then.
        engine::Destroy(intro->gameObject()->parent());
        Step();
    }
}

TEST_F(IntroTest, TheFieldHoldsAtMostTwelveCharacters) {
    ReachNameEntry();
    // Fifteen characters go in and twelve stay. Each takes three bytes in UTF-8, so the limit
    // counts characters, not bytes.
    intro->inputName->SetText("あいうえおかきくけこさしすせそ");
    EXPECT_EQ(intro->inputName->text(), "あいうえおかきくけこさし");
}

TEST_F(IntroTest, TheManagersLinesPlayWithTheStageEmpty) {
    ReachNameEntry();
    intro->inputName->SetText("Kaito");
    intro->OnClickSetName();
    // The heroine greets the manager by the new name.
    ASSERT_TRUE(runtime.StepUntil([&] { return intro->messageBoxInput->messageText().find("Kaito") != std::string::npos; }, 300));

    // Each pass starts in a talk of the heroine and ends once she is back, which is where the next
    // pass picks up.
    for (Scene managerLine : {Scene::OwnerQuestion, Scene::OwnerCheer}) {
        SCOPED_TRACE(std::string(TutorialManager::SceneName(managerLine)));
        TapThroughTalk();
        ASSERT_EQ(TutorialManager::GetScene(), managerLine);
        EXPECT_TRUE(Shown(intro->tevriAnimation));   // she stays until the next step begins
        StepSeconds(0.55f);
        EXPECT_FALSE(Shown(intro->tevriAnimation));
        EXPECT_FALSE(Shown(intro->messageBoxInput));
        // 33 and 30 frames make 63, about 1.05 s after her talk ended: the stage is cleared first,
        // and the manager's window follows.
        StepSeconds(0.5f);
        EXPECT_TRUE(Shown(intro->messageBoxInput));
        EXPECT_FALSE(Shown(intro->tevriAnimation));
        EXPECT_FALSE(Shown(intro->boyAnimation));
        TapThroughTalk();
        // The heroine answers.
        StepSeconds(0.55f);
        EXPECT_TRUE(Shown(intro->tevriAnimation));
    }
}

TEST_F(IntroTest, TheLastTalkHandsOverToTheFloorWithFooterMusicAndTheNameSaved) {
    bool floorLoaded = false;
    // Stands in for the real floor and only notes that it was loaded.
    engine::SceneManager::Register(Utilities::SceneName::Game, [&] { floorLoaded = true; });
    // Hidden beforehand, so that its appearance marks the hand-over.
    DefaultUI::SetActiveFooter(false);
    Save().UserName = "Kaito";
    StartAt(Scene::FirstIntroFinish);
    ASSERT_TRUE(runtime.StepUntil([&] { return Shown(intro->messageBoxInput); }, 300));
    EXPECT_EQ(Pose(intro->boyAnimation), "talk");
    // The end of this talk is read from the boy's pose, which lets the step be checked before it
    // changes to GameIntro.
    TapThroughTalk([&] { return Pose(intro->boyAnimation) == "wait"; });
    EXPECT_EQ(TutorialManager::GetScene(), Scene::FirstIntroFinish);
    StepSeconds(1.05f);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::GameIntro);
    EXPECT_FALSE(Shown(DefaultUI::Footer()));
    EXPECT_TRUE(Sounds(true).empty());

    ASSERT_TRUE(runtime.StepUntil([&] { return Shown(DefaultUI::Footer()); }, 300));
    EXPECT_EQ(Sounds(true), std::vector<std::string>{BGM::Table});
    EXPECT_FALSE(floorLoaded);   // the music starts before the floor loads
    ASSERT_TRUE(runtime.StepUntil([&] { return floorLoaded; }, 300));

    // The name is in the save file, not only in memory.
    Save().UserName = "";
    SystemManager::LoadingSaveData();
    EXPECT_EQ(Save().UserName, "Kaito");
}

// The step alone does not bring up the name entry: without the talk before it, neither window nor
// frame appears.
TEST_F(IntroTest, StartingAtTheNameEntryStepDoesNothing) {
    StartAt(Scene::NameRegistered);
    StepSeconds(3);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::NameRegistered);
    EXPECT_FALSE(Shown(intro->messageBoxInput));
    EXPECT_FALSE(Shown(intro->inputFrame));
}

struct ScreenCase {
    SystemManager::SupportLanguages language;
    const char* suffix;
};

// Passes true to have the screen drawn, which ReadPixels needs.
class IntroScreens : public IntroTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    IntroScreens() : IntroTest(true) {}
};

// The name entry with a name typed, the heroine waiting behind it.
TEST_P(IntroScreens, TheNameEntry) {
    testsupport::ScopedLanguage language(GetParam().language);
    DefaultUI::CurtainOpen(1, {});
    // Runs the curtain's opening far ahead in one go, so it does not hang over the picture.
    if (auto* curtain = DefaultUI::Instance()->animeCurtain.Get()) curtain->state().Update(60);
    ReachNameEntry();
    intro->inputName->SetText("Kaito");
    Step(2);
    auto pixels = runtime->ReadPixels();
    ASSERT_TRUE(pixels);
    testsupport::GoldenTolerance tolerance;
    tolerance.textRegions = testsupport::TextRegions();
    EXPECT_TRUE(testsupport::MatchesGolden(*pixels, std::string("intro_name_entry_") + GetParam().suffix, tolerance));
}

INSTANTIATE_TEST_SUITE_P(Languages, IntroScreens,
                         ::testing::Values(ScreenCase{SystemManager::SupportLanguages::Japanase, "ja"},
                                           ScreenCase{SystemManager::SupportLanguages::English, "en"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

}  // namespace
}  // namespace floortest
