// The platforms' form escaping of query texts and file:// addresses of local paths.
#include <gtest/gtest.h>

#include "engine/Url.h"

namespace {

TEST(EscapeURL, BlanksBecomePlusAndReservedOrNonAsciiBytesLowerCaseHex) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"a b", "a+b"},
        {"a+b", "a%2bb"},
        {"line\nnext\ttab", "line%0anext%09tab"},
        {"ようこそ", "%e3%82%88%e3%81%86%e3%81%93%e3%81%9d"},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`", "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"keep-these_.~*()AZaz09", "keep-these_.~*()AZaz09"},
        {"\x7f", "%7f"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::EscapeURL(c.text), c.escaped) << c.text;
}

TEST(FileUrl, EscapesBlanksAndNonAsciiButKeepsTheSlashes) {
    EXPECT_EQ(engine::FileUrl("/tmp/my data/ダイヤ.png"), "file:///tmp/my%20data/%E3%83%80%E3%82%A4%E3%83%A4.png");
    EXPECT_EQ(engine::FileUrl("/a/b.png"), "file:///a/b.png");
}

}  // namespace
