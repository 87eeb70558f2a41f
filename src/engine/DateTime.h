#pragma once
// Civil date-times on the local clock, counted in 100-nanosecond ticks from
// 0001-01-01 00:00:00, and the spans between them. No time zones: every value
// is local time, and the minimum date stands for "never".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    static TimeSpan FromMilliseconds(double ms);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return ticks_; }
    double TotalMilliseconds() const { return double(ticks_) / TicksPerMillisecond; }
    double TotalSeconds() const { return double(ticks_) / TicksPerSecond; }
    double TotalMinutes() const { return double(ticks_) / TicksPerMinute; }
    double TotalHours() const { return double(ticks_) / TicksPerHour; }
    double TotalDays() const { return double(ticks_) / TicksPerDay; }
    // Whole components, truncated toward zero like a clock face.
    int Days() const { return int(ticks_ / TicksPerDay); }
    int Hours() const { return int(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return int(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return int(ticks_ / TicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

class DateTime {
public:
    // The minimum date, 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue();
    static DateTime FromTicks(std::int64_t ticks);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
    int DayOfYear() const;  // 1 .. 366
    DateTime Date() const;  // midnight of the same day
    TimeSpan TimeOfDay() const;

    // Results are clamped to MinValue .. MaxValue.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddMonths(int months) const;  // the day is clamped to the month's length
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Custom pattern with the usual letters: yyyy yy MM M dd d HH H hh h mm m ss s fff.
    // Any other character is copied; text in single quotes is copied verbatim.
    std::string Format(std::string_view pattern) const;
    // The short date text of this desktop build: "yyyy/MM/dd".
    std::string ToShortDateString() const;
    // Reads "MM/dd/yyyy HH:mm:ss" exactly (two-digit fields, four-digit year).
    static std::optional<DateTime> ParseInvariant(std::string_view text);
    std::string ToInvariantString() const { return Format("MM/dd/yyyy HH:mm:ss"); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    constexpr explicit DateTime(std::int64_t ticks, int) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

}  // namespace engine
