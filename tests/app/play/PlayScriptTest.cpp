// Reading scripted-play files: every step, comments and quotes, and the lines refused.
#include <gtest/gtest.h>

#include "app/play/PlayScript.h"

namespace {

using app::play::ReadScript;
using app::play::Step;
using Kind = Step::Kind;

Step One(const std::string& line) {
    const auto read = ReadScript(line);
    EXPECT_TRUE(read.ok()) << line << ": " << read.error;
    EXPECT_EQ(read.steps.size(), 1u) << line;
    return read.steps.empty() ? Step{} : read.steps[0];
}

TEST(PlayScript, ReadsEveryStep) {
    struct Case {
        const char* line;
        Kind kind;
        const char* node = "";
        const char* text = "";
        double seconds = 0;
    };
    const Case cases[] = {
        {"wait 2.5", Kind::Wait, "", "", 2.5},
        {"until Footer/btnHeart", Kind::Until, "Footer/btnHeart", "", 30},
        {"until Footer/btnHeart 4", Kind::Until, "Footer/btnHeart", "", 4},
        {"tap YesNoButton/No", Kind::TapNode, "YesNoButton/No"},
        {"tap \"Shop Button\"", Kind::TapNode, "Shop Button"},
        {"type Ren", Kind::Type, "", "Ren"},
        {"type  two  words  ", Kind::Type, "", "two  words"},
        {"type \" padded \\\"name\\\" \"", Kind::Type, "", " padded \"name\" "},
        {"key back", Kind::KeyBack},
        {"pause 3600", Kind::Pause, "", "", 3600},
        {"clock +90", Kind::ClockAdvance, "", "", 90},
        {"expect Header", Kind::Expect, "Header"},
        {"expect-text Title 「Salvora２」を終了しますか？", Kind::ExpectText, "Title", "「Salvora２」を終了しますか？"},
        {"expect-text Title \"two\\nlines\"", Kind::ExpectText, "Title", "two\nlines"},
        {"expect-text Amount \"#,0 yen\"", Kind::ExpectText, "Amount", "#,0 yen"},  // a bare # would start a comment
        {"quit", Kind::Quit},
    };
    for (const Case& c : cases) {
        const Step step = One(c.line);
        EXPECT_EQ(step.kind, c.kind) << c.line;
        EXPECT_EQ(step.node, c.node) << c.line;
        EXPECT_EQ(step.text, c.text) << c.line;
        EXPECT_DOUBLE_EQ(step.seconds, c.seconds) << c.line;
    }
}

TEST(PlayScript, ReadsPointsFilesAndClockTimes) {
    const Step tap = One("tap 540 960.5");
    EXPECT_EQ(tap.kind, Kind::TapPoint);
    EXPECT_EQ(tap.from, (engine::Vec2{540, 960.5f}));

    const Step swipe = One("swipe 100 200 900 200");
    EXPECT_EQ(swipe.kind, Kind::Swipe);
    EXPECT_EQ(swipe.from, (engine::Vec2{100, 200}));
    EXPECT_EQ(swipe.to, (engine::Vec2{900, 200}));
    EXPECT_DOUBLE_EQ(swipe.seconds, app::play::kDefaultSwipeSeconds);
    EXPECT_DOUBLE_EQ(One("swipe 0 0 1080 1920 1.5").seconds, 1.5);

    EXPECT_EQ(One("shot out/floor.png").file, std::filesystem::path("out/floor.png"));
    EXPECT_EQ(One("shot out/floor.png").kind, Kind::Shot);
    EXPECT_EQ(One("dump tree.json").kind, Kind::Dump);

    const Step clock = One("clock 2027-01-01 00:00:05");
    EXPECT_EQ(clock.kind, Kind::ClockSet);
    EXPECT_EQ(clock.when, engine::DateTime(2027, 1, 1, 0, 0, 5));
    EXPECT_EQ(One("clock \"2024-02-29 23:59:59\"").when, engine::DateTime(2024, 2, 29, 23, 59, 59));
}

TEST(PlayScript, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    const auto read = ReadScript("# opening\n\n   \nkey back   # the quit question\r\ntap a#b\n  # indented comment\nquit");
    ASSERT_TRUE(read.ok()) << read.error;
    ASSERT_EQ(read.steps.size(), 3u);
    EXPECT_EQ(read.steps[0].line, 4);
    EXPECT_EQ(read.steps[1].node, "a#b") << "a # inside a word is no comment";
    EXPECT_EQ(read.steps[1].line, 5);
    EXPECT_EQ(read.steps[2].line, 7);
    EXPECT_TRUE(ReadScript("").ok());
}

TEST(PlayScript, RefusesMalformedLinesNamingTheLine) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"jump 3", "unknown step 'jump'"},
        {"wait", "expected 'wait SECONDS'"},
        {"wait -1", "'-1' is not a number of seconds"},
        {"wait soon", "'soon' is not a number of seconds"},
        {"wait 1 2", "expected 'wait SECONDS'"},
        {"until", "expected 'until NODE [SECONDS]'"},
        {"until Node ever", "'ever' is not a number of seconds"},
        {"tap", "expected 'tap NODE' or 'tap X Y'"},
        {"tap 1 2 3", "expected 'tap NODE' or 'tap X Y'"},
        {"tap 540 x", "'540 x' is not a point"},
        {"tap 1081 10", "the point 1081 10 is off the 1080 x 1920 screen"},
        {"tap 10 -1", "is off the 1080 x 1920 screen"},
        {"swipe 1 2 3", "expected 'swipe X1 Y1 X2 Y2 [SECONDS]'"},
        {"type", "expected 'type TEXT'"},
        {"type \"unclosed", "a quote is not closed"},
        {"key home", "expected 'key back'"},
        {"pause", "expected 'pause SECONDS'"},
        {"clock +", "'+' is not +SECONDS"},
        {"clock -5", "expected 'clock +SECONDS' or 'clock YYYY-MM-DD HH:MM:SS'"},
        {"clock 2026-02-29 10:00:00", "expected 'clock +SECONDS'"},
        {"clock 2026-01-01 24:00:00", "expected 'clock +SECONDS'"},
        {"clock 2026-1-01 10:00:00", "expected 'clock +SECONDS'"},
        {"shot", "expected 'shot FILE'"},
        {"dump a b", "expected 'dump FILE'"},
        {"expect", "expected 'expect NODE'"},
        {"expect-text Title", "expected 'expect-text NODE TEXT'"},
        {"quit now", "expected 'quit'"},
    };
    for (const Case& c : cases) {
        const auto read = ReadScript(std::string("wait 1\n# fine so far\n") + c.line + "\nquit\n");
        EXPECT_FALSE(read.ok()) << c.line;
        EXPECT_EQ(read.errorLine, 3) << c.line;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << c.line << " -> " << read.error;
        EXPECT_TRUE(read.steps.empty()) << "nothing of a bad script is played";
    }
}

}  // namespace
