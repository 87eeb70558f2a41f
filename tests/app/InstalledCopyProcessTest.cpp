// The game outside its build folder: installed with cmake --install and moved elsewhere it
// finds its content beside itself and plays; without content it says where it looked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ProcessSupport.h"
#include "engine/AtomicFile.h"
#include "engine/render/PixelBuffer.h"
#include "support/TempDataFolder.h"

using namespace apptest;

namespace {

// Comes from a macro the build has to define; the test starts this program as argv[0].
const std::string kCMake = SALVORA_CMAKE_COMMAND;

std::string ScriptPath(const std::string& name) {
    return (testsupport::SourceDir() / "tests" / "app" / "scripts" / name).string();
}

}  // namespace

// Each stage feeds the next: the install fills prefix, the checks read it, the rename carries it
// off, and the run starts from the new place. A stage the later ones need is an ASSERT, so its
// failure ends the test there.
TEST(InstalledCopy, AMovedInstallFindsItsContentAndPlaysIntoTheFloor) {
    testsupport::TempDataFolder folder;
    const auto prefix = folder.path() / "prefix";
    const Process install = Start({kCMake, "--install", testsupport::BinaryDir().string(), "--prefix", prefix.string()},
                                  folder.path() / "install.txt");
    // WaitAtMost answers -2 after killing a process at the limit and 128 plus the signal for one
    // that died of it, so 0 means a normal, successful end.
    ASSERT_EQ(WaitAtMost(install, std::chrono::minutes(3)), 0) << Output(install);

    // What a desktop finds: the program, its menu entry and the icon at each size.
    EXPECT_TRUE(std::filesystem::exists(prefix / "bin/salvora2"));
    EXPECT_FALSE(std::filesystem::exists(prefix / "share/salvora2/staging")) << "the packer's input stays in the build";
    // A missing file reads as empty text, which then fails every search below.
    const std::string entry = engine::ReadWholeFile(prefix / "share/applications/salvora2.desktop").value_or("");
    // The leading newline ties a key to the start of its line; Categories has no closing newline,
    // so more categories may follow.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Salvora\xEF\xBC\x92\n",
                             "\nExec=salvora2\n", "\nIcon=salvora2\n", "\nCategories=Game;"})
        EXPECT_NE(entry.find(line), std::string::npos) << line << " in\n" << entry;
    for (const int size : {48, 128, 256}) {
        // For 48 this is share/icons/hicolor/48x48/apps/salvora2.png.
        const auto icon = engine::LoadPng(prefix / "share/icons/hicolor" /
                                          (std::to_string(size) + "x" + std::to_string(size)) / "apps/salvora2.png");
        ASSERT_TRUE(icon) << size;
        EXPECT_EQ(icon->width, size);
        EXPECT_EQ(icon->height, size);
    }

    // Moved after installing: nothing points back at the build or the first prefix.
    const auto moved = folder.path() / "elsewhere";
    // The first prefix is gone after this, so a path still naming it would find nothing.
    std::filesystem::rename(prefix, moved);
    const auto data = folder.path() / "data";
    // Runs in the temporary folder, where floor.json is looked for afterwards.
    const Process play = Start({(moved / "bin/salvora2").string(), "--headless", "--play",
                                ScriptPath("intro_new_player.play"), "--data-dir", data.string()},
                               folder.path() / "play.txt", {}, folder.path());
    ASSERT_EQ(WaitAtMost(play, std::chrono::minutes(3)), 0) << Output(play);
    EXPECT_NE(Output(play).find("Content from " + (moved / "share/salvora2").string() + "\n"), std::string::npos)
        << Output(play);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "floor.json")) << "the script reached the floor";
}

TEST(InstalledCopy, WithoutItsContentTheGameSaysWhereItLookedInsteadOfBlamingTheNetwork) {
    testsupport::TempDataFolder folder;
    const auto bin = folder.path() / "opt/bin";
    std::filesystem::create_directories(bin);
    // Only the program is copied, so neither opt/share/salvora2 nor opt/content exists.
    std::filesystem::copy_file(kGame, bin / "salvora2");
    std::filesystem::permissions(bin / "salvora2", std::filesystem::perms::owner_all);
    const auto data = (folder.path() / "data").string();

    const Process lonely = Start({(bin / "salvora2").string(), "--headless", "--frames", "5", "--data-dir", data},
                                 folder.path() / "lonely.txt");
    // Exactly 1 is wanted: a hang would give -2 and a crash 128 or more.
    EXPECT_EQ(WaitAtMost(lonely, std::chrono::minutes(1)), 1);
    const std::string opt = (folder.path() / "opt").string();
    // rfind from position 0 matches only at the very start; what follows the bracket is left open.
    EXPECT_EQ(Output(lonely).rfind("salvora2: the game's content was not found: looked in " + opt +
                                       "/share/salvora2 or " + opt + "/content (",
                                   0),
              0u)
        << Output(lonely);

    // Start drops an inherited value of this variable before adding the new one.
    const Process setting = Start({kGame, "--headless", "--frames", "5", "--data-dir", data},
                                  folder.path() / "setting.txt", {"SALVORA2_CONTENT_DIR=/nowhere/salvora2"});
    EXPECT_EQ(WaitAtMost(setting, std::chrono::minutes(1)), 1);
    // Compares stdout and stderr together and whole, so one extra line fails it.
    EXPECT_EQ(Output(setting), "salvora2: the game's content is not in /nowhere/salvora2 (the setting content.dir)\n");
}
