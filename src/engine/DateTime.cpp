#include "engine/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31 23:59:59.9999999

std::int64_t ToTicks(double value, std::int64_t scale) {
    const double ticks = std::round(value * double(scale));
    if (ticks >= 9.2e18) return INT64_MAX;
    if (ticks <= -9.2e18) return INT64_MIN;
    return std::int64_t(ticks);
}

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int year, int month, int day) {
    static const int kCumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
    days += kCumulative[month - 1] + (day - 1);
    if (month > 2 && DateTime::IsLeapYear(year)) days += 1;
    return days;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t days) {
    // 400-year cycles of 146097 days, then centuries, 4-year cycles and years.
    std::int64_t n = days;
    const std::int64_t y400 = n / 146097;
    n -= y400 * 146097;
    std::int64_t y100 = n / 36524;
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const std::int64_t y4 = n / 1461;
    n -= y4 * 1461;
    std::int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    const int year = int(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    int month = 1;
    while (true) {
        const int length = DateTime::DaysInMonth(year, month);
        if (n < length) break;
        n -= length;
        ++month;
    }
    return {year, month, int(n) + 1};
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double ms) { return TimeSpan(ToTicks(ms, TicksPerMillisecond)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(ToTicks(seconds, TicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(ToTicks(minutes, TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(ToTicks(hours, TicksPerHour)); }
TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(ToTicks(days, TicksPerDay)); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return kLengths[std::clamp(month, 1, 12) - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             std::int64_t(millisecond) * TimeSpan::TicksPerMillisecond;
    ticks_ = std::clamp<std::int64_t>(ticks_, 0, kMaxTicks);
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks, 0); }

DateTime DateTime::FromTicks(std::int64_t ticks) { return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks), 0); }

int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day; }
int DateTime::Hour() const { return int(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return int(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return int(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const { return int(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return int((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }

int DateTime::DayOfYear() const {
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    return int(ticks_ / TimeSpan::TicksPerDay - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, 0); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    if (ticks > 0 && ticks_ > kMaxTicks - ticks) return MaxValue();
    if (ticks < 0 && ticks_ < -ticks) return MinValue();
    return DateTime(ticks_ + ticks, 0);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    std::int64_t index = std::int64_t(c.year) * 12 + (c.month - 1) + months;
    index = std::clamp<std::int64_t>(index, 12, 9999LL * 12 + 11);
    const int year = int(index / 12);
    const int month = int(index % 12) + 1;
    const int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, 0);
}

std::string DateTime::Format(std::string_view pattern) const {
    const Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    std::string out;
    char buffer[16];
    auto put = [&](int value, int width) {
        std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
        out += buffer;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        const char ch = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
        switch (ch) {
            case 'y':
                if (run >= 4) put(c.year, int(run));
                else put(c.year % 100, run == 1 ? 1 : 2);
                break;
            case 'M': put(c.month, run >= 2 ? 2 : 1); break;
            case 'd': put(c.day, run >= 2 ? 2 : 1); break;
            case 'H': put(Hour(), run >= 2 ? 2 : 1); break;
            case 'h': put(Hour() % 12 == 0 ? 12 : Hour() % 12, run >= 2 ? 2 : 1); break;
            case 'm': put(Minute(), run >= 2 ? 2 : 1); break;
            case 's': put(Second(), run >= 2 ? 2 : 1); break;
            case 'f': {
                const int digits = int(std::min<std::size_t>(run, 7));
                std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
                for (int k = digits; k < 7; ++k) fraction /= 10;
                put(int(fraction), digits);
                break;
            }
            case '\'': {
                std::size_t end = pattern.find('\'', i + 1);
                if (end == std::string_view::npos) end = pattern.size();
                out.append(pattern.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
            default: out.append(run, ch); break;
        }
        i += run;
    }
    return out;
}

std::string DateTime::ToShortDateString() const { return Format("yyyy/MM/dd"); }

std::optional<DateTime> DateTime::ParseInvariant(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    auto number = [&](std::size_t at, std::size_t width, int& value) {
        value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const char ch = text[at + k];
            if (ch < '0' || ch > '9') return false;
            value = value * 10 + (ch - '0');
        }
        return true;
    };
    int month, day, year, hour, minute, second;
    if (!number(0, 2, month) || !number(3, 2, day) || !number(6, 4, year) || !number(11, 2, hour) ||
        !number(14, 2, minute) || !number(17, 2, second))
        return std::nullopt;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

}  // namespace engine
