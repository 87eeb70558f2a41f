// salvora2 --play: scripts played headless on the real game, as CI checks a flow.
#include <gtest/gtest.h>

#include "app/FrameDump.h"
#include "app/ProcessSupport.h"
#include "engine/AtomicFile.h"
#include "support/TempDataFolder.h"

using namespace apptest;

// The back key opens the quit question, the dump shows it, "No" is tapped by name and
// the dialog goes away while the game runs on.
TEST(ScriptedPlay, TheQuitQuestionAnsweredNoGoesAway) {
    testsupport::TempDataFolder folder;
    const auto script = testsupport::SourceDir() / "tests" / "app" / "scripts" / "quit_dialog_no.play";
    const Process p = Start({kGame, "--headless", "--play", script.string(), "--data-dir", (folder.path() / "data").string()},
                            folder.path() / "output.txt", {}, folder.path());
    ASSERT_EQ(Wait(p), 0) << Output(p);

    const auto dialog = ReadDump(folder.path() / "dialog.json");
    const nlohmann::json* no = NodeAt(dialog, "/DefaultDialog/Frame/YesNoButton/No");
    ASSERT_TRUE(no) << dialog.dump();
    EXPECT_EQ((*no)["interactable"], true);
    const nlohmann::json* label = NodeAt(dialog, "/YesNoButton/No/Label");
    ASSERT_TRUE(label);
    EXPECT_EQ((*label)["text"], "いいえ");

    const auto after = ReadDump(folder.path() / "after.json");
    ASSERT_TRUE(after.contains("nodes")) << Output(p);
    EXPECT_FALSE(HasNodeUnder(after, "DefaultDialog")) << after.dump();
    EXPECT_TRUE(HasNodeUnder(after, "InitCanvas") || HasNodeUnder(after, "IntroCanvas")) << after.dump();
}

TEST(ScriptedPlay, AScriptMayEndByAnsweringYesToTheQuitQuestion) {
    testsupport::TempDataFolder folder;
    ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "yes.play", "key back\nuntil YesNoButton/Yes 5\nwait 0.6\ntap YesNoButton/Yes\n"));
    const Process p = Start({kGame, "--headless", "--play", "yes.play", "--data-dir", (folder.path() / "data").string()},
                            folder.path() / "output.txt", {}, folder.path());
    EXPECT_EQ(Wait(p), 0) << Output(p);
}

TEST(ScriptedPlay, AFailedStepExitsNonZeroWithOneLineNamingIt) {
    testsupport::TempDataFolder folder;
    struct Case {
        const char* script;
        const char* line;  // what the output must hold
    };
    const Case cases[] = {
        {"key back\nuntil YesNoButton/No 5\nexpect-text YesNoButton/No Nein\n",
         "fail.play:3: YesNoButton/No shows \"いいえ\", expected \"Nein\""},
        {"wait 0.5\ntap Footer/btnHeart\n", "fail.play:2: no visible node matches Footer/btnHeart"},
        {"wait 1\nwiggle\n", "fail.play:2: unknown step 'wiggle'"},
    };
    for (const Case& c : cases) {
        const auto script = folder.path() / "fail.play";
        ASSERT_TRUE(engine::WriteFileAtomically(script, c.script));
        const Process p = Start({kGame, "--headless", "--play", "fail.play", "--data-dir", (folder.path() / "data").string()},
                                folder.path() / "output.txt", {}, folder.path());
        EXPECT_EQ(Wait(p), 1) << c.script;
        const std::string output = Output(p);
        EXPECT_NE(output.find(std::string("salvora2: ") + c.line + "\n"), std::string::npos) << output;
    }
}

// A script without steps ends a headless run at once (one frame, through the quit path);
// a folder or a file that cannot be read is refused before the game starts.
TEST(ScriptedPlay, AScriptWithoutStepsEndsAtOnceAndAFolderOrUnreadableFileIsRefused) {
    testsupport::TempDataFolder folder;
    const auto data = folder.path() / "data";
    for (const char* text : {"", "# nothing to do yet\n\n   # still nothing\n"}) {
        ASSERT_TRUE(engine::WriteFileAtomically(folder.path() / "empty.play", text));
        const Process p = Start({kGame, "--headless", "--play", "empty.play", "--data-dir", data.string()},
                                folder.path() / "output.txt", {}, folder.path());
        ASSERT_EQ(WaitAtMost(p, std::chrono::seconds(60)), 0) << "the run must end by itself\n" << Output(p);
        EXPECT_NE(Output(p).find("salvora2 ran 1 frames"), std::string::npos) << Output(p);
    }

    std::filesystem::create_directories(folder.path() / "scripts");
    struct Case {
        const char* script;
        const char* line;
    };
    const Case cases[] = {
        {"scripts", "salvora2: the script scripts is a folder, not a file\n"},
        {"missing.play", "salvora2: cannot read the script missing.play: No such file or directory\n"},
        {"empty.play/inner.play", "salvora2: cannot read the script empty.play/inner.play: Not a directory\n"},
    };
    for (const Case& c : cases) {
        const Process p = Start({kGame, "--headless", "--play", c.script, "--data-dir", data.string()},
                                folder.path() / "output.txt", {}, folder.path());
        EXPECT_EQ(WaitAtMost(p, std::chrono::seconds(60)), 1) << c.script;
        EXPECT_EQ(Output(p), c.line);
    }
}

// Headless, the local clock starts at --clock and moves on with the stepped time: an hour
// of play is an hour on the clock, and a pause adds its own length.
TEST(ScriptedPlay, TheLocalClockFollowsTheSteppedTime) {
    testsupport::TempDataFolder folder;
    const auto script = folder.path() / "clock.play";
    ASSERT_TRUE(engine::WriteFileAtomically(script, "dump start.json\nwait 3600\ndump hour.json\npause 600\nclock +60\ndump end.json\n"));
    const Process p = Start({kGame, "--headless", "--step", "0.25", "--clock", "2026-12-24 20:00:00", "--play",
                             script.string(), "--data-dir", (folder.path() / "data").string()},
                            folder.path() / "output.txt", {}, folder.path());
    ASSERT_EQ(Wait(p), 0) << Output(p);
    EXPECT_EQ(ReadDump(folder.path() / "start.json")["clock"], "2026-12-24 20:00:00");
    EXPECT_EQ(ReadDump(folder.path() / "hour.json")["clock"], "2026-12-24 21:00:00");
    // Ten minutes away, a minute jumped, and the two frames the pause takes.
    EXPECT_EQ(ReadDump(folder.path() / "end.json")["clock"], "2026-12-24 21:11:00");
}

// A new player taps through the opening story, types a name and arrives on the shop floor
// with the footer shown and the floor tutorial next.
TEST(ScriptedPlay, ANewPlayerPlaysTheIntroIntoTheShopFloor) {
    testsupport::TempDataFolder folder;
    const auto script = testsupport::SourceDir() / "tests" / "app" / "scripts" / "intro_new_player.play";
    const auto data = folder.path() / "data";
    const Process p = Start({kGame, "--headless", "--play", script.string(), "--data-dir", data.string()},
                            folder.path() / "output.txt", {}, folder.path());
    ASSERT_EQ(Wait(p), 0) << Output(p);

    const auto entry = ReadDump(folder.path() / "entry.json");
    const nlohmann::json* field = NodeAt(entry, "/InputFrame/InputName");
    ASSERT_TRUE(field) << entry.dump();
    EXPECT_EQ((*field)["text"], "Kaito");

    const auto floor = ReadDump(folder.path() / "floor.json");
    EXPECT_TRUE(HasNodeUnder(floor, "GameCanvas/GameLogic")) << floor.dump();
    EXPECT_FALSE(HasNodeUnder(floor, "IntroCanvas"));
    const auto prefs = engine::ReadWholeFile(data / "datas" / "preferences.txt");
    ASSERT_TRUE(prefs);
    EXPECT_NE(prefs->find("Key_TutorialScene\tGameIntro"), std::string::npos) << *prefs;
}
