// Rich-text markup: which pieces of a text get which size and colour.
#include <gtest/gtest.h>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

using engine::text::RgbColour;
using engine::text::RichSpan;

namespace {

struct MarkupCase {
    const char* name;
    std::string markup;
    std::vector<RichSpan> spans;
    friend void PrintTo(const MarkupCase& c, std::ostream* os) { *os << c.name; }
};

const RgbColour kOrange{0xff, 0x66, 0x00};
const RgbColour kPink{0xff, 0xaa, 0x99};

class RichTextParse : public testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextParse, GivesSpans) {
    EXPECT_EQ(engine::text::ParseRichText(GetParam().markup, 30), GetParam().spans);
}

INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    testing::Values(
        MarkupCase{"Plain", "plain", {{"plain", 30, {}}}},
        MarkupCase{"SizeInTheMiddle", "a<size=40>b</size>c", {{"a", 30, {}}, {"b", 40, {}}, {"c", 30, {}}}},
        MarkupCase{"NestedColourAndSize", "x<color=#ff6600><size=42>y</size>z</color>",
                   {{"x", 30, {}}, {"y", 42, kOrange}, {"z", 30, kOrange}}},
        MarkupCase{"NestedSizesRestoreOuter", "<size=52>a<size=40>b</size>c</size>",
                   {{"a", 52, {}}, {"b", 40, {}}, {"c", 52, {}}}},
        MarkupCase{"AcrossLineBreaks", "T<size=40>\nA\nB</size>。", {{"T", 30, {}}, {"\nA\nB", 40, {}}, {"。", 30, {}}}},
        MarkupCase{"UpperCaseHex", "<color=#FFAA99>p</color>", {{"p", 30, kPink}}},
        MarkupCase{"UnknownTagAsTyped", "<b>bold</b>", {{"<b>bold</b>", 30, {}}}},
        MarkupCase{"BadSizeAsTyped", "<size=abc>x<size=0>y<size=2000>z",
                   {{"<size=abc>x<size=0>y<size=2000>z", 30, {}}}},
        MarkupCase{"ShortHexAsTyped", "<color=#fff>x", {{"<color=#fff>x", 30, {}}}},
        MarkupCase{"CloseWithoutOpenAsTyped", "x</size></color>", {{"x</size></color>", 30, {}}}},
        MarkupCase{"UnclosedRunsToEnd", "a<size=40>b", {{"a", 30, {}}, {"b", 40, {}}}},
        MarkupCase{"SameStyleMerges", "<size=30>a</size>b", {{"ab", 30, {}}}},
        MarkupCase{"LoneLessThan", "1 < 2 <size=40>", {{"1 < 2 ", 30, {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, EscapedTextShowsAsTyped) {
    const std::string name = "<size=99>Bob</size>";
    const auto spans = engine::text::ParseRichText("<size=40>Hi " + engine::text::EscapeMarkup(name) + "</size>", 30);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "Hi <size=99>Bob</size>");
    EXPECT_EQ(spans[0].size, 40);
    EXPECT_EQ(engine::text::PlainSpans(engine::text::EscapeMarkup("<b>"), 30)[0].text, "<b>");
}

TEST(RichText, StripTagsKeepsVisibleText) {
    EXPECT_EQ(engine::text::StripTags("<size=54>Level up</size><size=48>\nChat</size> <i>"), "Level up\nChat <i>");
}

TEST(Utf8, CountsAndCutsWholeCodePoints) {
    const std::string text = "名前😀é";
    EXPECT_EQ(engine::utf8::CodePointCount(text), 4u);
    EXPECT_EQ(engine::utf8::Truncate(text, 3), "名前😀");
    EXPECT_EQ(engine::utf8::Truncate(text, 10), text);
    EXPECT_EQ(engine::utf8::Encode(engine::utf8::Decode(text)), text);
    // Malformed bytes become one replacement character each, never a crash.
    const auto broken = engine::utf8::Decode(std::string("a\xE3\x81") + "b");
    EXPECT_EQ(broken, (std::vector<char32_t>{U'a', 0xFFFD, 0xFFFD, U'b'}));
}

}  // namespace
