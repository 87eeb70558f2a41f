// The information document as the start-up reads it, the page address built from it, and
// where the page sits on screens of any size.
#include <gtest/gtest.h>

#include "ui/info/InformationDocument.h"

namespace {

using ui::info::InformationInsets;
using ui::info::ParseInformationDocument;

TEST(InformationDocument, ReadsWholeNumbersWrittenAsText) {
    // The unknown "other" key holds a bare number, a form that would get "show_splash" refused,
    // and the document still parses. Keys the parser has no use for don't count against it.
    const auto document = ParseInformationDocument(
        R"({"url": "http://www.example.com/a.html", "show_splash": "1", "close": "0", "review": "1", "other": 5})");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->url, "http://www.example.com/a.html");
    EXPECT_EQ(document->showSplash, 1);
    EXPECT_EQ(document->close, 0);
    EXPECT_EQ(document->review, 1);

    const auto withoutReview = ParseInformationDocument(R"({"url": "a.html", "show_splash": "2", "close": "-1"})");
    ASSERT_TRUE(withoutReview);
    // A missing "review" is not an error and stays distinguishable from "0": the field is empty,
    // so callers must test it before reading its value.
    EXPECT_FALSE(withoutReview->review);
    EXPECT_EQ(withoutReview->showSplash, 2);
    EXPECT_EQ(withoutReview->close, -1);
}

TEST(InformationDocument, RefusesWhatItCannotReadSafely) {
    // Each object below departs from a valid document in one point, so a refusal can be traced to
    // that point.
    const char* refused[] = {
        "",
        "not json",
        R"(["url", "show_splash"])",
        R"("just text")",
        R"({"show_splash": "1", "close": "1"})",                          // no url
        R"({"url": "", "show_splash": "1", "close": "1"})",               // empty url
        R"({"url": 7, "show_splash": "1", "close": "1"})",
        R"({"url": "a.html", "close": "1"})",                             // no show_splash
        R"({"url": "a.html", "show_splash": "1"})",                       // no close
        R"({"url": "a.html", "show_splash": 1, "close": "1"})",           // a number, not text
        R"({"url": "a.html", "show_splash": "1.0", "close": "1"})",
        R"({"url": "a.html", "show_splash": " 1", "close": "1"})",
        R"({"url": "a.html", "show_splash": "1", "close": "yes"})",
        R"({"url": "a.html", "show_splash": "1", "close": "99999999999"})",
        R"({"url": "a.html", "show_splash": "1", "close": "1", "review": true})",
        R"({"url": "a.html", "show_splash": "1", "close": "1", "review": ""})",
    };
    for (const char* text : refused) {
        // Declared inside the loop so that a reason left over from the previous text can't satisfy
        // the check; each refusal has to write its own.
        std::string why;
        EXPECT_FALSE(ParseInformationDocument(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}

TEST(InformationDocument, PageAddressGetsItsTimeStampAndTheSecureScheme) {
    struct Case {
        const char* url;
        const char* expected;
    };
    const char* documentAddress = "file:///content/web/info_aoveth/information.json?ts=261229030405";
    // The stamp joins with "?" or, after an existing query, with "&", and goes before a "#"
    // fragment. The change to https also reaches an address inside the query. A bare file name
    // takes the folder of the document's address, without that address's own query, and keeps the
    // file scheme.
    const Case cases[] = {
        {"http://www.example.com/info.html", "https://www.example.com/info.html?ts=261229030405"},
        {"http://www.example.com/info.html?lang=ja", "https://www.example.com/info.html?lang=ja&ts=261229030405"},
        {"https://www.example.com/i.html#top", "https://www.example.com/i.html?ts=261229030405#top"},
        {"https://a.example/?next=http://b.example/", "https://a.example/?next=https://b.example/&ts=261229030405"},
        {"information.html", "file:///content/web/info_aoveth/information.html?ts=261229030405"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::info::PageAddress(documentAddress, c.url, "261229030405"), c.expected) << c.url;
}

TEST(InformationDocument, InsetsFollowTheScreenAndNeverGoNegative) {
    struct Case {
        int width, height;
        ui::info::Insets expected;
    };
    // At height 1920 the page is 900 wide and the sides share the rest: (1080 - 900) / 2 = 90 and
    // (1440 - 900) / 2 = 270. At height 960 everything halves, so (540 - 450) / 2 = 45. A width of
    // 700 would give -100, which is held at 0.
    const Case cases[] = {
        {1080, 1920, {485, 685, 90, 90}},
        {540, 960, {242, 343, 45, 45}},
        {1440, 1920, {485, 685, 270, 270}},  // wider: more room on the sides
        {700, 1920, {485, 685, 0, 0}},       // narrower than the page: the page fills the width
        {0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InformationInsets(c.width, c.height, 1920), c.expected) << c.width << " x " << c.height;
}

TEST(InformationDocument, LogExcerptIsOneShortLine) {
    // Each control character becomes one space, with no trimming or merging, hence the two spaces
    // at the end.
    EXPECT_EQ(ui::info::LogExcerpt("line one\nline two\r\x01"), "line one line two  ");
    const std::string longBody(500, 'x');
    // The limit counts the kept text only; the three dots come on top, 83 characters in all.
    const std::string excerpt = ui::info::LogExcerpt(longBody, 80);
    EXPECT_EQ(excerpt, std::string(80, 'x') + "...");
    // A cut never splits a character in two.
    EXPECT_EQ(ui::info::LogExcerpt("ab\xE3\x81\x82", 3), "ab...");
}

}  // namespace
