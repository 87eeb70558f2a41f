// Tutorial progress in the preference store: names and numbers read back, anything else
// reads as FirstIntro with a log line, and the step tests and opening pages.
#include <gtest/gtest.h>

#include "core/TutorialManager.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDataFolder.h"
#include "tables/sheets/Tutorials.h"

namespace {

using Scene = TutorialManager::Scene;

class TutorialProgress : public ::testing::Test {
protected:
    // A new fixture is built for each test, so each starts with its own folder and no step stored.
    testsupport::TempDataFolder folder_;
};

TEST_F(TutorialProgress, ReadsStoredNamesAndNumbers) {
    // Surrounding blanks are dropped, and digits count as decimal: "033" is 33, Completed. A sign,
    // a blank inside a name or a number past 33 makes the text unreadable, which gives FirstIntro
    // and one log line.
    const struct {
        const char* stored;
        Scene scene;
        bool logged;
    } cases[] = {
        {"HeartTap", Scene::HeartTap, false},
        {"  Completed\t", Scene::Completed, false},
        {"13", Scene::HeartTap, false},
        {"0", Scene::Introduction, false},
        {"033", Scene::Completed, false},
        {"heartTap", Scene::FirstIntro, true},  // names are case-sensitive
        {"", Scene::FirstIntro, true},
        {"34", Scene::FirstIntro, true},  // no unnamed step ever becomes current
        {"-1", Scene::FirstIntro, true},
        {"+5", Scene::FirstIntro, true},
        {"99999999999", Scene::FirstIntro, true},
        {"Heart Tap", Scene::FirstIntro, true},
    };
    for (const auto& c : cases) {
        engine::PlayerPrefs::SetString(TutorialManager::KeyTutorialScene, c.stored);
        // Opened after the write and anew for each case, so the count covers the single read
        // below.
        engine::LogCapture log;
        EXPECT_EQ(TutorialManager::GetScene(), c.scene) << '"' << c.stored << '"';
        EXPECT_EQ(log.Count(), c.logged ? 1u : 0u) << '"' << c.stored << '"';
        EXPECT_EQ(engine::PlayerPrefs::GetString(TutorialManager::KeyTutorialScene), c.stored);  // left as it is
    }
}

TEST_F(TutorialProgress, StoresNamesAndStopsAtCompleted) {
    // An absent key is not an unreadable one: it reads as Introduction, while an empty text reads
    // as FirstIntro.
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Introduction);  // nothing stored
    EXPECT_TRUE(TutorialManager::IsIntroTutorials());
    EXPECT_FALSE(TutorialManager::IsFinished());

    TutorialManager::SetScene(Scene::AppealUped);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TutorialManager::KeyTutorialScene), "AppealUped");
    EXPECT_EQ(static_cast<int>(TutorialManager::GetScene()), 19);

    TutorialManager::SetScene(Scene::FirstIntroFinish);
    EXPECT_TRUE(TutorialManager::IsIntroTutorials());
    // FirstIntroFinish still counts as an intro step; one step further is GameIntro, where the
    // game group has begun.
    TutorialManager::NextScene();
    EXPECT_EQ(engine::PlayerPrefs::GetString(TutorialManager::KeyTutorialScene), "GameIntro");
    EXPECT_FALSE(TutorialManager::IsIntroTutorials());
    EXPECT_TRUE(TutorialManager::IsGameTutorials());

    TutorialManager::SetScene(Scene::Outro);
    EXPECT_TRUE(TutorialManager::IsGameTutorials());
    TutorialManager::NextScene();
    EXPECT_EQ(engine::PlayerPrefs::GetString(TutorialManager::KeyTutorialScene), "Completed");
    EXPECT_FALSE(TutorialManager::IsGameTutorials());
    EXPECT_TRUE(TutorialManager::IsFinished());
    // Completed is the last step, so going on from it changes nothing instead of reaching 34,
    // which no name covers.
    TutorialManager::NextScene();
    EXPECT_TRUE(TutorialManager::IsFinished());

    // Every number from 0 to 33 must have a name of its own that parses back to it; a step added
    // to the list needs this bound raised.
    for (int value = 0; value <= 33; ++value) {
        const auto scene = static_cast<Scene>(value);
        EXPECT_EQ(TutorialManager::ParseScene(TutorialManager::SceneName(scene)), scene) << value;
    }
}

// The step is kept between reads, so it must follow the store however the store changes,
// and an unreadable text is reported once, not at every read.
TEST_F(TutorialProgress, FollowsTheStoreHoweverItChanges) {
    TutorialManager::SetScene(Scene::HeartTap);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::HeartTap);
    engine::PlayerPrefs::SetString(TutorialManager::KeyTutorialScene, "Chat");  // written past the manager
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Chat);
    engine::PlayerPrefs::DeleteKey(TutorialManager::KeyTutorialScene);
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Introduction);
    TutorialManager::SetScene(Scene::Menu);
    engine::PlayerPrefs::DeleteAll();  // a new player
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Introduction);

    TutorialManager::SetScene(Scene::Outro);
    // The order matters: Flush puts Outro into the file, and File() is asked for the path before
    // OpenInMemory switches the store away from it.
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
    const auto saved = engine::PlayerPrefs::File();
    engine::PlayerPrefs::OpenInMemory();
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Introduction);
    engine::PlayerPrefs::Open(saved);  // the file as the next launch finds it
    EXPECT_EQ(TutorialManager::GetScene(), Scene::Outro);

    engine::PlayerPrefs::SetString(TutorialManager::KeyTutorialScene, "Nonsense");
    // Opened after the write, so the one line counted comes from the five reads: the first reports
    // the text and the other four must stay silent.
    engine::LogCapture log;
    for (int read = 0; read < 5; ++read) EXPECT_EQ(TutorialManager::GetScene(), Scene::FirstIntro);
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TutorialManager::KeyTutorialScene), "Nonsense");
}

TEST_F(TutorialProgress, OpeningPageOfTheCurrentStep) {
    TutorialManager::SetScene(Scene::FirstIntro);
    const auto* page = TutorialManager::GetStartTurotialsRow();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_Scene, 1);
    EXPECT_EQ(page->_Page, 1);
    int pages = 0;
    // The comparison adds 1 for each row of scene 1 and 0 for the rest. FirstIntro has three
    // pages, of which page 1 must open.
    for (const auto& row : Tabula::Tutorials::Instance().Rows) pages += row._Scene == 1;
    EXPECT_EQ(pages, 3);

    // The finished step has no opening page, so callers must expect null.
    TutorialManager::SetScene(Scene::Completed);
    EXPECT_EQ(TutorialManager::GetStartTurotialsRow(), nullptr);
}

}  // namespace
