#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "support/FormatError.h"

namespace support {

// A signed length of time, in ticks of 100 nanoseconds.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

    // Rounded to milliseconds. These throw std::out_of_range beyond ten thousand years.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    TimeSpan operator-() const { return TimeSpan(-ticks_); }
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const CalendarDate&) const = default;
};

// What a clock and a calendar show, as ticks since the start of year 1. It does not know its time zone.
// Whatever would leave the years 1 to 9999 throws std::out_of_range.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime UtcNow();
    // These three in UTC.
    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    std::int64_t ToUnixSeconds() const;
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // Reads "12/17/2026", "2026-12-17", "2026/12/17", "December 17, 2026" or "17 Dec 2026", and then an optional time
    // such as "3:55:25 PM" or "T15:55:25.5". A time that names its zone ("Z", "+03:30") is turned into local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    int Year() const { return GregorianDate().year; }
    int Month() const { return GregorianDate().month; }
    int Day() const { return GregorianDate().day; }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    // Sunday is 0.
    int DayOfWeek() const { return (TimeSpan(ticks_).Days() + 1) % 7; }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }

    CalendarDate GregorianDate() const;
    // In the Solar Hijri calendar. Throws std::out_of_range before its year 1.
    CalendarDate PersianDate() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // A pattern is made of runs of y, M, d, H, h, m, s, f and t; other characters stand for themselves.
    // Without one: "12/17/2026 3:55:25 PM".
    std::string ToString(std::string_view pattern = {}) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

// Hands in the clock behind Now and UtcNow; an empty function restores the device's. It is called on any thread.
void SetWallClock(std::function<DateTime()> utcNow);

}  // namespace support
