// The built salvora2 program, started as a player or a script would start it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/AtomicFile.h"
#include "engine/render/PixelBuffer.h"
#include "support/TempDataFolder.h"

extern char** environ;

namespace {

struct Process {
    pid_t pid = -1;
    std::filesystem::path output;  // stdout and stderr together
};

// Starts argv[0] (searched in PATH) with env changes ("NAME=value" sets, "NAME=" unsets).
Process Start(const std::vector<std::string>& args, const std::filesystem::path& output,
              const std::vector<std::string>& envChanges = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& change : envChanges) {
        const std::string name = change.substr(0, change.find('=') + 1);
        std::erase_if(env, [&](const std::string& entry) { return entry.rfind(name, 0) == 0; });
        if (change.size() > name.size()) env.push_back(change);
    }
    std::vector<char*> argv, envp;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    Process p;
    p.output = output;
    if (posix_spawnp(&p.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) p.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return p;
}

int Wait(const Process& p) {
    int status = 0;
    if (p.pid < 0 || waitpid(p.pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Output(const Process& p) { return engine::ReadWholeFile(p.output).value_or(""); }

const std::string kGame = SALVORA2_EXECUTABLE;

bool HasXvfbRun() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (::access((dirs.substr(start, end - start) + "/xvfb-run").c_str(), X_OK) == 0) return true;
        start = end + 1;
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

TEST(Runner, TerminationSignalEndsTheRunThroughTheQuitPath) {
    testsupport::TempDataFolder folder;
    const auto shot = folder.path() / "at-quit.png";
    const Process p = Start({kGame, "--headless", "--screenshot", shot.string(), "--data-dir",
                             (folder.path() / "data").string()},
                            folder.path() / "output.txt");
    ASSERT_GT(p.pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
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
