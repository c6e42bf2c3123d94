/*
 * Implements time spans and calendar times as counts of 100-nanosecond ticks, the latter from the
 * start of year 1. The DateTime constructors and operator+ refuse results outside the years 1 to
 * 9999, and the conversions to Unix time, local time and calendar fields work from the tick count.
 * UtcNow is the source of the current time: it asks the clock handed in through SetWallClock,
 * which a mutex guards, or else the system.
 */
#include "support/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include <fmt/format.h>
#include <unicode/ucal.h>

namespace support {
namespace {

// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t unixEpochDay = 719'162;
constexpr std::int64_t unixEpochTicks = unixEpochDay * TimeSpan::TicksPerDay;
constexpr std::int64_t endTicks = 3'652'059 * TimeSpan::TicksPerDay;

void RequireInRange(bool condition) {
    if (!condition) throw std::out_of_range("The date or time is out of range");
}

struct WallClock {
    std::mutex mutex;
    std::function<DateTime()> utcNow;
};

// Never destroyed, for threads may ask the time while the program ends.
WallClock& TheWallClock() {
    static auto& clock = *new WallClock;
    return clock;
}

TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = utc.ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Also refuses NaN, since a comparison with it is false, before llround would have to convert
    // it.
    RequireInRange(std::abs(milliseconds) <= TimeSpan(endTicks).TotalMilliseconds());
    return TimeSpan(std::llround(milliseconds) * TicksPerMillisecond);
}

// Division truncates towards zero, so the parts of a negative span are negative too; each is made
// positive and one sign is written in front. Minus 90 minutes gives "-01:30:00".
std::string TimeSpan::ToString() const {
    const std::int64_t fraction = std::abs(ticks_ % TicksPerSecond);
    return fmt::format("{}{}{:02}:{:02}:{:02}{}", ticks_ < 0 ? "-" : "",
                       Days() != 0 ? fmt::format("{}.", std::abs(Days())) : "", std::abs(Hours()), std::abs(Minutes()),
                       std::abs(Seconds()), fraction != 0 ? fmt::format(".{:07}", fraction) : "");
}

DateTime::DateTime(std::int64_t ticks) : ticks_(ticks) {
    RequireInRange(ticks >= 0 && ticks < endTicks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    RequireInRange(year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= 31);
    RequireInRange(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    const auto date = std::chrono::year(year) / month / day;
    RequireInRange(date.ok());
    const std::int64_t days = unixEpochDay + std::chrono::sys_days(date).time_since_epoch().count();
    ticks_ = (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    WallClock& clock = TheWallClock();
    // The lock is held during the call, so the function must not itself call Now, UtcNow or
    // SetWallClock.
    if (const std::lock_guard lock(clock.mutex); clock.utcNow) return clock.utcNow();
    return FromSystemTime(std::chrono::system_clock::now());
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return DateTime(unixEpochTicks + std::chrono::floor<Ticks>(time.time_since_epoch()).count());
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(unixEpochTicks).AddSeconds(static_cast<double>(seconds));
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Divides before subtracting, so times before 1970 round down: half a second before the epoch
    // gives -1.
    return ticks_ / TimeSpan::TicksPerSecond - unixEpochTicks / TimeSpan::TicksPerSecond;
}

DateTime DateTime::ToLocalTime() const {
    return *this + ZoneOffsetAt(*this);
}

// Take a zone that goes from +1 to +2 hours at 01:00 UTC, and 01:30 local time that day. Read as
// UTC, it yields +2 and a guess of 23:30 the day before; the offset there is +1, which gives the
// right 00:30.
DateTime DateTime::ToUniversalTime() const {
    // The first guess may lie on the wrong side of a change to or from summer time.
    return *this - ZoneOffsetAt(*this - ZoneOffsetAt(*this));
}

CalendarDate DateTime::GregorianDate() const {
    using namespace std::chrono;
    const year_month_day date{sys_days(days(ticks_ / TimeSpan::TicksPerDay - unixEpochDay))};
    return {int{date.year()}, static_cast<int>(unsigned{date.month()}), static_cast<int>(unsigned{date.day()})};
}

CalendarDate DateTime::PersianDate() const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUCalendarPointer calendar(ucal_open(u"UTC", -1, "en@calendar=persian", UCAL_DEFAULT, &status));
    if (U_FAILURE(status)) throw std::runtime_error("The Persian calendar is not available");
    ucal_setMillis(calendar.getAlias(), static_cast<double>(ToUnixSeconds()) * 1000, &status);
    const auto field = [&](UCalendarDateFields which) { return ucal_get(calendar.getAlias(), which, &status); };
    // ICU counts months from 0, hence the + 1. Its calls do nothing once `status` reports a
    // failure, so one check after them covers all three.
    const CalendarDate date{field(UCAL_EXTENDED_YEAR), field(UCAL_MONTH) + 1, field(UCAL_DATE)};
    RequireInRange(U_SUCCESS(status) && date.year >= 1);
    return date;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Checked before adding: two values below `endTicks` sum without overflowing 64 bits.
    RequireInRange(span.Ticks() < endTicks);
    return DateTime(ticks_ + span.Ticks());
}

void SetWallClock(std::function<DateTime()> utcNow) {
    const std::lock_guard lock(TheWallClock().mutex);
    TheWallClock().utcNow = std::move(utcNow);
}

}  // namespace support
