// Links as the web view resolves them, and page-to-app messages.
#include <gtest/gtest.h>

#include "platform/web/PageAddress.h"

namespace {

using platform::web::ParseAppMessage;
using platform::web::ResolveAddress;

TEST(PageAddress, ResolvesLinksAgainstThePage) {
    struct Case {
        const char* base;
        const char* ref;
        const char* expected;
    };
    // A relative name replaces what follows the last slash of the base's path, query included:
    // /info/index.html?ts=1 with news.html gives /info/news.html. A fragment alone keeps the
    // query, and a base without a path gains a slash.
    const Case cases[] = {
        {"https://a.example/info/index.html?ts=1", "news.html", "https://a.example/info/news.html"},
        {"https://a.example/info/index.html", "/top.html", "https://a.example/top.html"},
        {"https://a.example/info/index.html", "//cdn.example/p.png", "https://cdn.example/p.png"},
        {"https://a.example/info/index.html", "https://b.example/", "https://b.example/"},
        {"https://a.example/info/index.html?ts=1", "#part", "https://a.example/info/index.html?ts=1#part"},
        {"https://a.example", "x.html", "https://a.example/x.html"},
        {"file:///srv/content/web/info/information.json?ts=2", "information.html",
         "file:///srv/content/web/info/information.html"},
        {"https://a.example/info/", "salvora2://open_url?url=x", "salvora2://open_url?url=x"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveAddress(c.base, c.ref), c.expected) << c.base << " + " << c.ref;
}

TEST(PageAddress, AppSchemeLinksBecomeMessagesWithDecodedArguments) {
    // The escaped ? and = belong to the url value: %2Fa%3Fb%3D1 has to come out as /a?b=1, not as
    // a further argument.
    const auto message =
        ParseAppMessage("salvora2://open_url?url=https%3A%2F%2Fwww.example.com%2Fa%3Fb%3D1&from=top&url=second", "salvora2");
    // Stops the test here on an empty result, which the lines below would dereference.
    ASSERT_TRUE(message);
    EXPECT_EQ(message->path, "open_url");
    EXPECT_EQ(message->args.at("url"), "https://www.example.com/a?b=1");  // the first value of a name is kept
    EXPECT_EQ(message->args.at("from"), "top");

    // The scheme matches whatever its case, and an address without a query still gives a message.
    const auto bare = ParseAppMessage("SALVORA2://close", "salvora2");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->path, "close");
    EXPECT_TRUE(bare->args.empty());

    // Sharing the first letters is not enough: salvora2x is another scheme.
    EXPECT_FALSE(ParseAppMessage("https://www.example.com/?url=x", "salvora2"));
    EXPECT_FALSE(ParseAppMessage("salvora2x://open_url", "salvora2"));
    EXPECT_FALSE(ParseAppMessage("open_url?url=x", "salvora2"));
}

TEST(PageAddress, BrokenEscapesStayAsTyped) {
    EXPECT_EQ(platform::web::PercentDecode("100%"), "100%");
    // zz are not hex digits and %4 is one digit short, so both keep their percent sign.
    EXPECT_EQ(platform::web::PercentDecode("%zz%4"), "%zz%4");
    EXPECT_EQ(platform::web::PercentDecode("a+b%20c"), "a b c");
}

}  // namespace
