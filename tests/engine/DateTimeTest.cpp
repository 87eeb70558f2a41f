#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include "engine/WallClock.h"

using engine::DateTime;
using engine::TimeSpan;

TEST(DateTime, CivilFieldsRoundTripAcrossLeapDaysAndCenturies) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    for (const Case c : {Case{1, 1, 1, 0, 0, 0}, Case{2000, 2, 29, 23, 59, 59}, Case{1900, 3, 1, 12, 0, 0},
                         Case{2024, 12, 31, 6, 7, 8}, Case{9999, 12, 31, 23, 59, 59}, Case{2026, 12, 26, 9, 46, 0}}) {
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
    }
}

TEST(DateTime, MinimumDateIsTickZeroAndArithmeticClamps) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(DateTime().ToInvariantString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime::MinValue().AddHours(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
}

TEST(DateTime, DifferencesAndWeekdays) {
    const DateTime a(2026, 12, 26, 10, 0, 0);
    EXPECT_DOUBLE_EQ((a.AddHours(24) - a).TotalHours(), 24.0);
    EXPECT_DOUBLE_EQ((a - a.AddSeconds(90)).TotalSeconds(), -90.0);
    EXPECT_EQ(a.DayOfWeek(), 6);  // a Saturday
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(a.Date(), DateTime(2026, 12, 26));
}

TEST(DateTime, FormatAndParse) {
    const DateTime t(2026, 3, 4, 17, 5, 9);
    EXPECT_EQ(t.Format("yyMMddhhmmss"), "260304050509");
    EXPECT_EQ(t.Format("yyyy/MM/dd HH:mm:ss"), "2026/03/04 17:05:09");
    EXPECT_EQ(t.ToShortDateString(), "2026/03/04");
    EXPECT_EQ(DateTime::ParseInvariant(t.ToInvariantString()), t);
    for (const char* bad : {"", "3/4/2026 17:05:09", "13/01/2026 00:00:00", "02/30/2026 00:00:00",
                            "01/01/2026 24:00:00", "01/01/2026T00:00:00"})
        EXPECT_FALSE(DateTime::ParseInvariant(bad).has_value()) << bad;
}

TEST(WallClock, FixedClockJumpsAndReleases) {
    engine::WallClock::Set(DateTime(2026, 1, 1, 23, 59, 0));
    engine::WallClock::Advance(TimeSpan::FromMinutes(2));
    EXPECT_EQ(engine::WallClock::Now(), DateTime(2026, 1, 2, 0, 1, 0));
    EXPECT_EQ(engine::WallClock::Today(), DateTime(2026, 1, 2));
    engine::WallClock::UseSystemClock();
    EXPECT_FALSE(engine::WallClock::IsFixed());
    EXPECT_GT(engine::WallClock::Now().Year(), 2000);
}
