// The "#,0" amounts and the "{0}" items of localized patterns.
#include <gtest/gtest.h>

#include <limits>

#include "core/Utilities/TextFormat.h"

namespace {

using namespace Utilities::TextFormat;

TEST(TextFormat, AmountsGroupThousandsWithCommas) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {5000000000, "5,000,000,000"},  // above the 32-bit range
        {-1234, "-1,234"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Amount(value), text) << value;
}

TEST(TextFormat, ItemsAreFilledAndAnythingElseStaysAsTyped) {
    const struct {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    } cases[] = {
        {"Charm level {0} (Max10)", {"3"}, "Charm level 3 (Max10)"},
        {"{1}/{0}", {"a", "b"}, "b/a"},
        {"{0}{0}", {"x"}, "xx"},
        {"{1} missing", {"a"}, "{1} missing"},
        {"{ 0} {x} {} {", {"a"}, "{ 0} {x} {} {"},
        {"no items", {}, "no items"},
    };
    for (const auto& c : cases) EXPECT_EQ(Items(c.pattern, c.args), c.expected) << c.pattern;
}

}  // namespace
