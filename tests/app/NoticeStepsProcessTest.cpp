// A returning player's start-up on the real game: the information page from the generated
// offline document, then a tip, then the shop floor; ticked off, neither comes again that day.
#include <gtest/gtest.h>

#include <regex>

#include "app/FrameDump.h"
#include "app/ProcessSupport.h"
#include "engine/AtomicFile.h"
#include "support/TempDataFolder.h"

using namespace apptest;

namespace {

class NoticeSteps : public ::testing::Test {
protected:
    Process Run(const std::vector<std::string>& extra, const char* output) {
        std::vector<std::string> args = {kGame, "--headless", "--data-dir", data.string(), "--clock", "2026-12-30 10:00:00"};
        args.insert(args.end(), extra.begin(), extra.end());
        return Start(args, folder.path() / output, {}, folder.path());
    }
    // A first run registers the player; the tutorial is then marked as finished.
    void MakeReturningPlayer() {
        const Process first = Run({"--frames", "5"}, "first.txt");
        ASSERT_EQ(Wait(first), 0) << Output(first);
        const auto prefs = data / "datas" / "preferences.txt";
        const auto text = engine::ReadWholeFile(prefs);
        ASSERT_TRUE(text);
        const std::string finished =
            std::regex_replace(*text, std::regex("Key_TutorialScene\\t[A-Za-z]+"), "Key_TutorialScene\tCompleted");
        ASSERT_NE(finished, *text);
        ASSERT_TRUE(engine::WriteFileAtomically(prefs, finished));
    }
    void Script(const char* name, const std::string& steps) {
        ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / name, steps));
    }

    testsupport::TempDataFolder folder;
    std::filesystem::path data = folder.path() / "data";
};

TEST_F(NoticeSteps, ThePageAndATipComeBeforeTheFloorAndStayAwayOnceTicked) {
    MakeReturningPlayer();
    Script("first.play",
           "until WebViewPanel/Toggle 20\n"
           "wait 0.6\n"  // the please-wait dialog has closed
           "dump page.json\n"
           "tap WebViewPanel/Toggle\n"
           "tap WebViewPanel/CloseButton\n"
           "until TipsViewPanel/Value 5\n"
           "tap TipsViewPanel/Toggle\n"
           "tap TipsViewPanel/CloseButton\n"
           "until GameCanvas/Header 10\n");
    const Process first = Run({"--play", "first.play"}, "run1.txt");
    ASSERT_EQ(Wait(first), 0) << Output(first);
    EXPECT_TRUE(HasNodeUnder(ReadDump(folder.path() / "page.json"), "DefaultUI/NoticeCanvas/WebViewPanel/WebView"));

    // The same day: straight to the floor.
    Script("again.play",
           "until GameCanvas/Header 20\n"
           "dump floor.json\n");
    const Process again = Run({"--play", "again.play"}, "run2.txt");
    ASSERT_EQ(Wait(again), 0) << Output(again);
    EXPECT_FALSE(HasNodeUnder(ReadDump(folder.path() / "floor.json"), "WebViewPanel"));
    EXPECT_FALSE(HasNodeUnder(ReadDump(folder.path() / "floor.json"), "TipsViewPanel"));
}

}  // namespace
