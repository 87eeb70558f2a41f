// A window run says once, in its log, when its first start-up frame was shown and how much
// processor time that took: the cold-start figure the benchmark reads. Headless runs show
// no window and say nothing of it.
#include <gtest/gtest.h>

#include <string>

#include "app/ProcessSupport.h"
#include "support/TempDataFolder.h"

using namespace apptest;

namespace {

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(FirstFrameLog, AWindowRunSaysOnceWhenItsFirstFrameWasShown) {
    if (!HasXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
    testsupport::TempDataFolder folder;
    const Process p = Start({"xvfb-run", "-a", kGame, "--frames", "5", "--data-dir", (folder.path() / "data").string()},
                            folder.path() / "output.txt", {"SDL_VIDEODRIVER=x11", "DISPLAY=", "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(Wait(p), 0) << Output(p);
    const std::string output = Output(p);
    EXPECT_EQ(Count(output, "First frame shown "), 1u) << output;
    EXPECT_NE(output.find(" ms after the start, after "), std::string::npos) << output;
    EXPECT_NE(output.find(" ms of processor time"), std::string::npos) << output;
}

TEST(FirstFrameLog, AHeadlessRunSaysNothingOfIt) {
    testsupport::TempDataFolder folder;
    const Process p = Start({kGame, "--headless", "--frames", "5", "--data-dir", (folder.path() / "data").string()},
                            folder.path() / "output.txt");
    ASSERT_EQ(Wait(p), 0) << Output(p);
    EXPECT_EQ(Output(p).find("First frame shown"), std::string::npos) << Output(p);
}

}  // namespace
