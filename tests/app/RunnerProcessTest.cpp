// The built salvora2 program, started as a player or a script would start it.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/ProcessSupport.h"
#include "engine/AtomicFile.h"
#include "engine/render/PixelBuffer.h"
#include "support/TempDataFolder.h"
#include "support/WaitUntil.h"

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
    Catching now = Catching::NotYet;
    const auto decided = [&] { return (now = CatchesSignal(pid, signal)) != Catching::NotYet; };
    return testsupport::WaitUntil(decided, std::chrono::minutes(1), {}, std::chrono::milliseconds(10)) &&
           now == Catching::Yes;
}

}  // namespace

// The surface is the game's 1080 x 1920 frame, with the test-mode banner's band below it
// (the default stand-in) or without one when the ads are off.
TEST(Runner, HeadlessRunWritesAFullSizeScreenshotThatIsNotBlank) {
    struct Case {
        const char* ads;
        int height;
    };
    for (const Case& c : {Case{"test", 1920 + 110}, Case{"none", 1920}}) {
        SCOPED_TRACE(c.ads);
        testsupport::TempDataFolder folder;
        const auto shot = folder.path() / "out.png";
        const auto data = folder.path() / "data";
        const Process p = Start({kGame, "--headless", "--frames", "30", "--screenshot", shot.string(), "--data-dir",
                                 data.string()},
                                folder.path() / "output.txt", {std::string("SALVORA2_PLATFORM_ADS=") + c.ads});
        ASSERT_EQ(Wait(p), 0) << Output(p);
        const auto image = engine::LoadPng(shot);
        ASSERT_TRUE(image) << Output(p);
        EXPECT_EQ(image->width, 1080);
        EXPECT_EQ(image->height, c.height);
        EXPECT_GT(image->CountColors(), 3u) << "the title card has several colours";
        EXPECT_TRUE(std::filesystem::exists(data / "salvora2.log")) << "the log lives in the data folder";
    }
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(Runner, BadArgumentsSayTheOneProblemAndPointAtTheHelp) {
    testsupport::TempDataFolder folder;
    const Process bad = Start({kGame, "--frames", "zero"}, folder.path() / "bad.txt");
    EXPECT_EQ(Wait(bad), 2);
    EXPECT_EQ(Output(bad), "salvora2: --frames expects a whole number of at least 1, not 'zero'\n"
                           "Try 'salvora2 --help' for more information.\n");

    for (const char* option : {"--help", "-h"}) {
        const Process help = Start({kGame, option}, folder.path() / "help.txt");
        EXPECT_EQ(Wait(help), 0) << option;
        EXPECT_EQ(Output(help).rfind("Usage: salvora2", 0), 0u) << option << ": " << Output(help);
    }
    const Process version = Start({kGame, "--version"}, folder.path() / "version.txt");
    EXPECT_EQ(Wait(version), 0);
    EXPECT_EQ(Output(version), "salvora2 1.1.0\n");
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

// A language without texts and a setting the game does not know are each said once, with
// the name the player wrote, and the game still runs.
TEST(Runner, AFallbackLanguageAndUnknownSettingsAreEachSaidOnce) {
    testsupport::TempDataFolder folder;
    const auto data = folder.path() / "data";
    std::filesystem::create_directories(data);
    ASSERT_TRUE(engine::WriteFileAtomically(data / "settings.conf",
                                            "url.banner = https://example.com\naudio.output = pulse\nplatform.ads = yes\n"));
    const Process p = Start({kGame, "--headless", "--frames", "5", "--lang", "de", "--data-dir", data.string()},
                            folder.path() / "output.txt", {"SALVORA2_CONTENT_DIRECTORY=/tmp"});
    ASSERT_EQ(Wait(p), 0) << Output(p);
    const std::string output = Output(p);
    for (const char* said : {"salvora2: the game has no texts in German; it is shown in Japanese",
                             "SALVORA2_CONTENT_DIRECTORY names no setting", "\"url.banner\" is not a setting",
                             "audio.output: unknown value \"pulse\"", "platform.ads: unknown value \"yes\""})
        EXPECT_EQ(Occurrences(output, said), 1u) << said << "\n" << output;
    for (const char* quiet : {"platform.store", "content.dir", "Try 'salvora2 --help'"})
        EXPECT_EQ(output.find(quiet), std::string::npos) << quiet << "\n" << output;

    const Process english = Start({kGame, "--headless", "--frames", "1", "--lang", "en_GB", "--data-dir", data.string()},
                                  folder.path() / "english.txt");
    ASSERT_EQ(Wait(english), 0);
    EXPECT_EQ(Output(english).find("no texts in"), std::string::npos) << Output(english);
}

// Ctrl+C and SIGTERM leave through the quit path (the game saves, the last frame is still
// captured), then the process ends as interrupted: 130 and 143 in a shell.
TEST(Runner, QuitSignalsEndTheRunThroughTheQuitPathAndReportTheSignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        testsupport::TempDataFolder folder;
        const auto shot = folder.path() / "at-quit.png";
        const auto data = folder.path() / "data";
        const Process p = Start({kGame, "--headless", "--screenshot", shot.string(), "--data-dir", data.string()},
                                folder.path() / "output.txt");
        ASSERT_GT(p.pid, 0);
        // A signal that came before the game's handlers would end it the default way.
        if (!WaitUntilItCatches(p.pid, signal)) {
            ::kill(p.pid, SIGKILL);
            Wait(p);
            FAIL() << "the game never took over signal " << signal << "\n" << Output(p);
        }
        ::kill(p.pid, signal);
        EXPECT_EQ(Wait(p), 128 + signal) << Output(p);
        EXPECT_TRUE(engine::LoadPng(shot)) << "the screenshot of the last frame was still written";
        const std::string log = engine::ReadWholeFile(data / "salvora2.log").value_or("");
        EXPECT_NE(log.find("Quitting: every active component is told"), std::string::npos) << log;
    }
}

// The window opens as large as fits the screen (whole, with room for a title bar), in the
// surface's shape, and closes cleanly.
TEST(Runner, OpensAWindowThatFitsTheVirtualDisplayAndClosesCleanly) {
    if (!HasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    struct Case {
        const char* screen;
        const char* ads;
        const char* opened;
    };
    // With the test-mode banner the frame has its band below it (1080 x 2030).
    for (const Case c : {Case{"1280x1024x24", "none", "Window opened at 540 x 960"},
                         Case{"1366x768x24", "none", "Window opened at 405 x 720"},
                         Case{"1280x1024x24", "test", "Window opened at 510 x 960"},
                         Case{"1366x768x24", "test", "Window opened at 383 x 720"}}) {
        testsupport::TempDataFolder folder;
        const auto shot = folder.path() / "window.png";
        const Process p = Start({"xvfb-run", "-a", "-s", std::string("-screen 0 ") + c.screen, kGame, "--frames", "20",
                                 "--screenshot", shot.string(), "--data-dir", (folder.path() / "data").string()},
                                folder.path() / "output.txt",
                                // The display and bus libraries keep a few allocations to the end of
                                // the process; the headless runs above still check our own leaks.
                                {"SDL_VIDEODRIVER=x11", "DISPLAY=", "ASAN_OPTIONS=detect_leaks=0",
                                 std::string("SALVORA2_PLATFORM_ADS=") + c.ads});
        ASSERT_EQ(Wait(p), 0) << Output(p);
        EXPECT_NE(Output(p).find(c.opened), std::string::npos) << c.screen << "\n" << Output(p);
        const auto image = engine::LoadPng(shot);
        ASSERT_TRUE(image) << Output(p);
        EXPECT_EQ(image->width, 1080);
        EXPECT_GT(image->CountColors(), 3u);
    }
}

// The window manager gets the game's icon (what the title bar and the task switcher show).
TEST(Runner, TheWindowCarriesTheGamesIcon) {
    if (!HasXvfbRun() || !HasProgram("xprop") || !HasProgram("xwininfo"))
        GTEST_SKIP() << "xvfb-run, xprop or xwininfo is not installed";
    testsupport::TempDataFolder folder;
    const std::string script =
        "\"$0\" --data-dir \"$1\" & game=$!\n"
        "for i in $(seq 600); do\n"
        "  id=$(xwininfo -root -tree | awk '/\"Salvora/ {print $1; exit}')\n"
        "  [ -n \"$id\" ] && xprop -id \"$id\" -notype 32c _NET_WM_ICON | cut -c1-40 && break\n"
        "  sleep 0.1\n"
        "done\n"
        "kill $game; wait $game\n";
    const Process p = Start({"xvfb-run", "-a", "sh", "-c", script, kGame, (folder.path() / "data").string()},
                            folder.path() / "output.txt", {"SDL_VIDEODRIVER=x11", "DISPLAY=", "ASAN_OPTIONS=detect_leaks=0"});
    EXPECT_EQ(WaitAtMost(p, std::chrono::minutes(2)), 128 + SIGTERM) << Output(p);
    EXPECT_NE(Output(p).find("_NET_WM_ICON = 256, 256,"), std::string::npos) << Output(p);
}

TEST(Runner, TheEndOfTheFramesLeavesThroughTheQuitPath) {
    testsupport::TempDataFolder folder;
    const auto data = folder.path() / "data";
    const Process p = Start({kGame, "--headless", "--frames", "5", "--data-dir", data.string()}, folder.path() / "output.txt");
    ASSERT_EQ(Wait(p), 0) << Output(p);
    const std::string log = engine::ReadWholeFile(data / "salvora2.log").value_or("");
    EXPECT_NE(log.find("Quitting: every active component is told"), std::string::npos) << log;
}
