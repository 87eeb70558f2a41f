// The runner's command line.
#include <gtest/gtest.h>

#include "app/RunnerOptions.h"

namespace {

app::ParseResult Parse(std::vector<std::string> args) { return app::ParseArguments(args); }

}  // namespace

TEST(RunnerOptions, AcceptsEveryOptionInBothSpellings) {
    const auto r = Parse({"--headless", "--frames", "30", "--step=0.02", "--screenshot", "out.png",
                          "--screenshot-frame=10", "--data-dir", "/tmp/x", "--lang", "zh_TW", "--play", "run.play",
                          "--clock=2026-12-31 23:59:30"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_DOUBLE_EQ(r.options.step.value(), 0.02);
    EXPECT_EQ(r.options.screenshot, std::filesystem::path("out.png"));
    EXPECT_EQ(r.options.screenshotFrame, 10);
    EXPECT_EQ(r.options.dataDir, std::filesystem::path("/tmp/x"));
    EXPECT_EQ(r.options.lang, "zh_TW");
    EXPECT_EQ(r.options.play, std::filesystem::path("run.play"));
    EXPECT_EQ(r.options.clock, engine::DateTime(2026, 12, 31, 23, 59, 30));
    EXPECT_FALSE(r.options.help);

    const auto none = Parse({});
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none.options.headless);
    EXPECT_FALSE(none.options.frames);
    EXPECT_TRUE(Parse({"--frames", "5", "--help"}).options.help);
    EXPECT_TRUE(Parse({"-h"}).options.help);
    EXPECT_TRUE(Parse({"--version"}).options.version);
}

TEST(RunnerOptions, RejectsBadArgumentsWithAClearMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-h", "-h"}, "--help is given more than once"},
        {{"game"}, "unexpected argument 'game'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames expects a whole number of at least 1, not '0'"},
        {{"--frames", "-3"}, "--frames expects a whole number of at least 1, not '-3'"},
        {{"--frames", "12x"}, "--frames expects a whole number of at least 1, not '12x'"},
        {{"--frames", "99999999999"}, "--frames expects a whole number"},
        {{"--step", "0"}, "--step expects seconds above 0 and at most 0.333, not '0'"},
        {{"--step", "1"}, "--step expects seconds above 0 and at most 0.333, not '1'"},
        {{"--step", "nan"}, "--step expects seconds"},
        {{"--step", "0.1s"}, "--step expects seconds"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot-frame", "3"}, "--screenshot-frame needs --screenshot"},
        {{"--frames", "5", "--screenshot", "a.png", "--screenshot-frame", "6"}, "is after the last frame (5)"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--lang", "english please"}, "--lang expects a language code"},
        {{"--lang", "e"}, "--lang expects a language code"},
        {{"--headless", "--headless"}, "--headless is given more than once"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--play", ""}, "--play needs a script file"},
        {{"--clock", "2026-02-30 10:00:00"}, "--clock expects \"YYYY-MM-DD HH:MM:SS\", not '2026-02-30 10:00:00'"},
        {{"--clock", "2026-01-01"}, "--clock expects"},
    };
    for (const Case& c : cases) {
        const auto r = Parse(c.args);
        EXPECT_FALSE(r.ok()) << c.message;
        EXPECT_NE(r.error.find(c.message), std::string::npos) << "got: " << r.error;
    }
}

TEST(RunnerOptions, UsageNamesEveryOption) {
    const std::string usage = app::Usage();
    for (const char* option : {"--headless", "--frames N", "--step SECONDS", "--screenshot PATH", "--screenshot-frame N",
                               "--data-dir DIR", "--lang CODE", "--play SCRIPT", "--clock", "-h, --help", "--version"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    EXPECT_EQ(app::UsageError("--frames needs a value"),
              "salvora2: --frames needs a value\nTry 'salvora2 --help' for more information.\n");
    EXPECT_EQ(app::VersionLine(), "salvora2 1.1.0\n");
}
