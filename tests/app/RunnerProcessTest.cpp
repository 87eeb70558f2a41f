// The built salvora2 program, started as a player or a script would start it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "app/ProcessSupport.h"
#include "engine/AtomicFile.h"
#include "engine/render/PixelBuffer.h"
#include "support/TempDataFolder.h"

using namespace apptest;

namespace {

enum class Catching { Yes, NotYet, Ended };

// Whether the process has its own handler for signal in place, as the kernel reports it
// (the caught-signals mask of /proc/PID/status).
Catching CatchesSignal(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    if (!status) return Catching::Ended;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("State:", 0) == 0 && line.find('Z') != std::string::npos) return Catching::Ended;
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1 ? Catching::Yes : Catching::NotYet;
    }
    return Catching::NotYet;
}

// Waits until the process catches signal; false if it ended or a minute went by first.
bool WaitUntilItCatches(pid_t pid, int signal) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (Catching now; (now = CatchesSignal(pid, signal)) != Catching::Ended;) {
        if (now == Catching::Yes) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

TEST(Runner, HeadlessRunWritesAFullSizeScreenshotThatIsNotBlank) {
    testsupport::TempDataFolder folder;
    const auto shot = folder.path() / "out.png";
    const auto data = folder.path() / "data";
    const Process p = Start({kGame, "--headless", "--frames", "30", "--screenshot", shot.string(), "--data-dir",
                             data.string()},
                            folder.path() / "output.txt");
    ASSERT_EQ(Wait(p), 0) << Output(p);
    const auto image = engine::LoadPng(shot);
    ASSERT_TRUE(image) << Output(p);
    EXPECT_EQ(image->width, 1080);
    EXPECT_EQ(image->height, 1920);
    EXPECT_GT(image->CountColors(), 3u) << "the title card has several colours";
    EXPECT_TRUE(std::filesystem::exists(data / "salvora2.log")) << "the log lives in the data folder";
}

TEST(Runner, BadArgumentsPrintTheProblemAndTheUsage) {
    testsupport::TempDataFolder folder;
    const Process bad = Start({kGame, "--frames", "zero"}, folder.path() / "bad.txt");
    EXPECT_EQ(Wait(bad), 2);
    EXPECT_NE(Output(bad).find("--frames expects a whole number"), std::string::npos) << Output(bad);
    EXPECT_NE(Output(bad).find("Usage: salvora2"), std::string::npos);

    const Process help = Start({kGame, "--help"}, folder.path() / "help.txt");
    EXPECT_EQ(Wait(help), 0);
    EXPECT_NE(Output(help).find("Usage: salvora2"), std::string::npos);
}

// A cipher setting that is no key, or a data folder that takes no files: one line that says
// which and why, exit code 1 at once, and the player's save as it was.
TEST(Runner, ABadCipherSettingOrAFolderThatTakesNoFilesStopsWithOneLine) {
    testsupport::TempDataFolder folder;
    const auto data = folder.path() / "data";
    ASSERT_EQ(Wait(Start({kGame, "--headless", "--frames", "30", "--data-dir", data.string()}, folder.path() / "first.txt")), 0);
    const auto save = engine::ReadWholeFile(data / "datas" / "savedata.bin");
    ASSERT_TRUE(save);
    const auto blocked = folder.path() / "blocked";
    std::filesystem::create_directories(blocked);
    std::ofstream(blocked / "datas") << "a file where the save folder goes";
    const struct {
        const char* what;
        std::filesystem::path dataDir;
        std::vector<std::string> env;
        std::string settings;
        std::string line;
    } cases[] = {
        {"a key too short", data, {"SALVORA2_SAVE_CIPHER_KEY=short"}, "",
         "salvora2: the setting save.cipher-key (from the environment variable SALVORA2_SAVE_CIPHER_KEY) must be 32 "
         "characters long, not 5; the save file is left as it is"},
        {"a vector too long", data, {}, "save.cipher-iv = " + std::string(33, 'v') + "\n",
         "salvora2: the setting save.cipher-iv (from " + (data / "settings.conf").string() +
             ") must be 32 characters long, not 33; the save file is left as it is"},
        {"a file where the save folder goes", blocked, {}, "",
         "salvora2: cannot use the data folder " + blocked.string() + ": " + (blocked / "datas").string() +
             " cannot be made (a file is in the way)"},
    };
    for (const auto& c : cases) {
        if (!c.settings.empty()) std::ofstream(c.dataDir / "settings.conf") << c.settings;
        const Process p = Start({kGame, "--headless", "--frames", "300", "--data-dir", c.dataDir.string()},
                                folder.path() / "out.txt", c.env);
        EXPECT_EQ(Wait(p), 1) << c.what;
        EXPECT_EQ(Output(p), c.line + "\n") << c.what;
        EXPECT_EQ(engine::ReadWholeFile(data / "datas" / "savedata.bin"), save) << c.what;
        std::filesystem::remove(c.dataDir / "settings.conf");
    }
}

// A data folder that exists but is read-only (as its owner without the rights that pass over
// permissions: root's are dropped for the run).
TEST(Runner, AReadOnlyDataFolderStopsWithOneLine) {
    testsupport::TempDataFolder folder;
    const auto data = folder.path() / "read-only";
    std::filesystem::create_directories(data);
    std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::vector<std::string> args = {kGame, "--headless", "--frames", "300", "--data-dir", data.string()};
    if (::geteuid() == 0) {
        const Process probe = Start({"setpriv", "--bounding-set=-all", "--inh-caps=-all", "--", "touch",
                                     (data / "probe").string()}, folder.path() / "probe.txt");
        if (Wait(probe) == 0 || Output(probe).find("Permission denied") == std::string::npos)
            GTEST_SKIP() << "root's rights over permissions cannot be dropped here: " << Output(probe);
        args.insert(args.begin(), {"setpriv", "--bounding-set=-all", "--inh-caps=-all", "--"});
    }
    const Process p = Start(args, folder.path() / "out.txt");
    EXPECT_EQ(Wait(p), 1);
    EXPECT_EQ(Output(p), "salvora2: cannot use the data folder " + data.string() + ": " + data.string() +
                             " cannot be written (Permission denied)\n");
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
}

TEST(Runner, TerminationSignalEndsTheRunThroughTheQuitPath) {
    testsupport::TempDataFolder folder;
    const auto shot = folder.path() / "at-quit.png";
    const Process p = Start({kGame, "--headless", "--screenshot", shot.string(), "--data-dir",
                             (folder.path() / "data").string()},
                            folder.path() / "output.txt");
    ASSERT_GT(p.pid, 0);
    // A signal that came before the game's handlers would end it the default way.
    if (!WaitUntilItCatches(p.pid, SIGTERM)) {
        ::kill(p.pid, SIGKILL);
        Wait(p);
        FAIL() << "the game never took over SIGTERM\n" << Output(p);
    }
    ::kill(p.pid, SIGTERM);
    EXPECT_EQ(Wait(p), 0) << "a clean exit, not death by signal\n" << Output(p);
    EXPECT_TRUE(engine::LoadPng(shot)) << "the screenshot of the last frame was still written";
}

TEST(Runner, OpensAWindowUnderAVirtualDisplayAndClosesCleanly) {
    if (!HasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    testsupport::TempDataFolder folder;
    const auto shot = folder.path() / "window.png";
    const Process p = Start({"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", kGame, "--frames", "20",
                             "--screenshot", shot.string(), "--data-dir", (folder.path() / "data").string()},
                            folder.path() / "output.txt",
                            // The display and bus libraries keep a few allocations to the end of
                            // the process; the headless runs above still check our own leaks.
                            {"SDL_VIDEODRIVER=x11", "DISPLAY=", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(Wait(p), 0) << Output(p);
    EXPECT_NE(Output(p).find("Window opened at 540 x 960"), std::string::npos) << Output(p);
    const auto image = engine::LoadPng(shot);
    ASSERT_TRUE(image) << Output(p);
    EXPECT_EQ(image->width, 1080);
    EXPECT_GT(image->CountColors(), 3u);
}

TEST(Runner, TheEndOfTheFramesLeavesThroughTheQuitPath) {
    testsupport::TempDataFolder folder;
    const auto data = folder.path() / "data";
    const Process p = Start({kGame, "--headless", "--frames", "5", "--data-dir", data.string()}, folder.path() / "output.txt");
    ASSERT_EQ(Wait(p), 0) << Output(p);
    const std::string log = engine::ReadWholeFile(data / "salvora2.log").value_or("");
    EXPECT_NE(log.find("Quitting: every active component is told"), std::string::npos) << log;
}
