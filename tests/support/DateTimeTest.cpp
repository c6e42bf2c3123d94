/*
 * Checks DateTime's arithmetic, its text forms, its zone and clock handling and its Persian dates.
 * The zone and the wall clock belong to the whole process, so a test that depends on them sets
 * them itself first.
 */
#include <cmath>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "support/DateTime.h"

namespace {

using namespace support;

// The zone stays in force for later tests; tzset makes the C library read the changed variable.
void UseZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

TEST(DateTime, CountsTicksFromYearOne) {
    // A tick is 100 nanoseconds, so this is 62,135,596,800 seconds times ten million.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621355968000000000);
    EXPECT_EQ(DateTime::FromUnixSeconds(1646141462), DateTime(2022, 3, 1, 13, 31, 2));
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(1.5), DateTime(2024, 2, 29, 0, 30));
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 3, 2, 3, 7, 9)).ToString(), "-1.03:07:09");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // A default DateTime is the earliest one, so a single second back is out of range.
    EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime().AddSeconds(NAN), std::out_of_range);
    EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), std::out_of_range);
}

TEST(DateTime, WritesWhatItReads) {
    const std::pair<DateTime, std::string_view> cases[]{
        {DateTime(), "1/1/0001 12:00:00 AM"},
        {DateTime(2026, 12, 17, 15, 55, 25), "12/17/2026 3:55:25 PM"},
        {DateTime(9999, 12, 31, 12, 0, 1), "12/31/9999 12:00:01 PM"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(time.ToString(), text);
        EXPECT_EQ(DateTime::TryParse(text), time) << text;
    }
    EXPECT_EQ(DateTime(2024, 3, 15, 9, 30).ToString("yyMMddHHmmss dddd MMM"), "240315093000 Friday Mar");
}

TEST(DateTime, ReadsTheUsualFormsAndNoOthers) {
    // POSIX zone strings count westward, so this is 3:30 ahead of UTC: 11:35 GMT and 10:35-01:00
    // both become 15:05 local time. Texts without a zone are taken as they stand.
    UseZone("UTC-3:30");
    for (const char* text :
         {"2026-12-07T15:05:00", "2026/12/7 15:05", " 12/07/26 3:05 pm ", "December 7, 2026 3:05:00 PM",
          "Mon, 07 Dec 2026 11:35:00 GMT", "2026-12-07T10:35:00.000-01:00"}) {
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2026, 12, 7, 15, 5)) << text;
    }
    EXPECT_EQ(DateTime::Parse("2026-12-07 00:00:00.25").Millisecond(), 250);
    for (const char* text : {"", "12", "13/1/2026", "2/30/2026", "1/1/2026 24:00", "1/1/2026 13:00 AM", "Foo 1 2026"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
}

TEST(DateTime, FollowsTheHandedInClockAndTheLocalZone) {
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const DateTime lastWinterMinute(2026, 3, 29, 0, 59);
    SetWallClock([=] { return lastWinterMinute; });
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 3, 29, 1, 59));
    EXPECT_EQ(DateTime::Now().ToUniversalTime(), lastWinterMinute);
    // Summer time starts at 01:00 UTC, so local time jumps from 1:59 to 3:00.
    EXPECT_EQ(lastWinterMinute.AddMinutes(1).ToLocalTime(), DateTime(2026, 3, 29, 3));
    // Takes the fixed clock out again, or later tests would still be told it is 2026.
    SetWallClock({});
}

TEST(DateTime, KnowsThePersianCalendar) {
    // 1402 ends with day 29 of its last month, while the leap year 1403 has a day 30.
    const std::pair<DateTime, CalendarDate> cases[]{
        {DateTime(2024, 3, 19, 23, 59, 59), {1402, 12, 29}},
        {DateTime(2024, 3, 20), {1403, 1, 1}},
        {DateTime(2025, 3, 20), {1403, 12, 30}},
        {DateTime(1969, 9, 23), {1348, 7, 1}},
    };
    for (const auto& [time, persian] : cases) EXPECT_EQ(time.PersianDate(), persian) << time.ToString();
    EXPECT_THROW(DateTime().PersianDate(), std::out_of_range);
}

}  // namespace
