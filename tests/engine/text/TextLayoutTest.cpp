// Line layout with a font whose numbers are easy to follow: Latin characters are half
// the size wide, CJK characters the full size; ascent 0.8 and line height 1.2 of the size.
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using namespace engine::text;

namespace {

class GridMetrics : public TextMetrics {
public:
    int Width(std::string_view text, int size) override {
        int width = 0;
        for (char32_t c : engine::utf8::Decode(text)) width += IsWideCharacter(c) ? size : size / 2;
        return width;
    }
    int Ascent(int size) override { return size * 8 / 10; }
    int LineHeight(int size) override { return size * 12 / 10; }
};

std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines(layout.lines.size());
    for (const auto& run : layout.runs) {
        for (std::size_t i = 0; i < layout.lines.size(); ++i) {
            const auto& line = layout.lines[i];
            if (run.baseline > line.top && run.baseline <= line.top + line.height) lines[i] += run.text;
        }
    }
    return lines;
}

TextLayout Layout(const std::string& markup, float width, bool wrap = true, TextAnchor anchor = TextAnchor::UpperLeft) {
    GridMetrics metrics;
    LayoutSettings settings;
    settings.width = width;
    settings.height = 200;
    settings.wrap = wrap;
    settings.alignment = anchor;
    return LayoutText(ParseRichText(markup, 20), settings, metrics);
}

struct WrapCase {
    const char* name;
    std::string text;
    float width;
    std::vector<std::string> lines;
    friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereAReaderExpects) {
    EXPECT_EQ(Lines(Layout(GetParam().text, GetParam().width)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Wrapping,
    testing::Values(
        WrapCase{"LatinAtBlanks", "hello world again", 120, {"hello world", "again"}},
        WrapCase{"TrailingBlankMayHang", "abc def", 30, {"abc", "def"}},
        WrapCase{"LongWordCut", "abcdefghij", 50, {"abcde", "fghij"}},
        WrapCase{"CjkBetweenCharacters", "あいうえおかきくけこ", 100, {"あいうえお", "かきくけこ"}},
        WrapCase{"ClosingPunctuationStaysBehind", "あいうえ。かき", 80, {"あいう", "え。かき"}},
        WrapCase{"OpeningBracketGoesAhead", "あいう「えお」", 80, {"あいう", "「えお」"}},
        WrapCase{"MixedScripts", "Aoveth的特殊道具", 100, {"Aoveth的特", "殊道具"}},
        WrapCase{"HardBreaksAndEmptyLine", "a\n\nb", 500, {"a", "", "b"}},
        WrapCase{"FullWidthSymbolsBreak", "♡♡♡♡▼", 60, {"♡♡♡", "♡▼"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, ATabIsLaidOutAsBlanksNotAsAMissingGlyph) {
    const auto layout = Layout("a\tb", 500, false);
    EXPECT_EQ(Lines(layout), std::vector<std::string>{"a    b"});
}

TEST(TextLayout, NoWrapKeepsOneLinePastTheEdge) {
    const auto layout = Layout("hello world again", 40, false);
    EXPECT_EQ(Lines(layout), std::vector<std::string>{"hello world again"});
    EXPECT_FLOAT_EQ(layout.width, 170);
}

TEST(TextLayout, MixedSizesShareOneBaseline) {
    const auto layout = Layout("ab<size=40>CD</size>ef", 500);
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.runs.size(), 3u);
    for (const auto& run : layout.runs) EXPECT_FLOAT_EQ(run.baseline, 32) << run.text;
    EXPECT_FLOAT_EQ(layout.lines[0].height, 48);
    EXPECT_FLOAT_EQ(layout.runs[1].x, 20);
    EXPECT_FLOAT_EQ(layout.runs[2].x, 60);
    EXPECT_EQ(layout.runs[1].size, 40);
}

TEST(TextLayout, SizeTagAcrossLineBreakSetsEmptyLineHeight) {
    // "<size=40>\n..." : the empty first line ends inside the tag, so it is 40 high.
    const auto layout = Layout("<size=40>\nab</size>", 500);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 48);
    EXPECT_FLOAT_EQ(layout.lines[1].top, 48);
    EXPECT_FLOAT_EQ(layout.height, 96);
}

TEST(TextLayout, LineSpacingMultipliesTheGapBetweenLines) {
    GridMetrics metrics;
    LayoutSettings settings;
    settings.width = 500;
    settings.lineSpacing = 1.5f;
    const auto layout = LayoutText(ParseRichText("a\nb\nc", 20), settings, metrics);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_FLOAT_EQ(layout.lines[1].top, 36);
    EXPECT_FLOAT_EQ(layout.lines[2].top, 72);
    EXPECT_FLOAT_EQ(layout.height, 96);
}

struct AlignCase {
    const char* name;
    TextAnchor anchor;
    float x;
    float top;
    friend void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }
};

class Alignment : public testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, PlacesTheBlockInTheRectangle) {
    // One line 40 wide and 24 high in a 200 x 200 rectangle.
    const auto layout = Layout("abcd", 200, true, GetParam().anchor);
    ASSERT_EQ(layout.runs.size(), 1u);
    EXPECT_FLOAT_EQ(layout.runs[0].x, GetParam().x);
    EXPECT_FLOAT_EQ(layout.lines[0].top, GetParam().top);
}

INSTANTIATE_TEST_SUITE_P(Anchors, Alignment,
                         testing::Values(AlignCase{"UpperLeft", TextAnchor::UpperLeft, 0, 0},
                                         AlignCase{"UpperCenter", TextAnchor::UpperCenter, 80, 0},
                                         AlignCase{"MiddleCenter", TextAnchor::MiddleCenter, 80, 88},
                                         AlignCase{"MiddleRight", TextAnchor::MiddleRight, 160, 88},
                                         AlignCase{"LowerLeft", TextAnchor::LowerLeft, 0, 176},
                                         AlignCase{"LowerRight", TextAnchor::LowerRight, 160, 176}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, CentredLinesAlignEachOnItsOwn) {
    const auto layout = Layout("ab\nabcdef", 100, true, TextAnchor::UpperCenter);
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_FLOAT_EQ(layout.runs[0].x, 40);
    EXPECT_FLOAT_EQ(layout.runs[1].x, 20);
}

}  // namespace
