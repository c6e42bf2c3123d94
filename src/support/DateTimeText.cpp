/*
 * Writes and reads DateTime as text. ToString splits the pattern into runs of one repeated
 * character and lets WriteField render each run. TryParse matches the whole text against one
 * regular expression, sorts the three date parts by their shape in ReadDate, and leaves the range
 * checks to the DateTime constructor, whose std::out_of_range becomes an empty result. Parse does
 * the same but throws FormatError instead.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "support/DateTime.h"
#include "support/Numbers.h"
#include "support/Regex.h"
#include "support/Text.h"

namespace support {
namespace {

constexpr std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> dayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

std::string WriteField(DateTime time, char letter, size_t count) {
    const auto padded = [&](int value) { return fmt::format("{:0{}}", value, count); };
    const auto named = [&](std::string_view name) { return std::string(count == 3 ? name.substr(0, 3) : name); };
    switch (letter) {
        case 'y': return padded(count <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return count <= 2 ? padded(time.Month()) : named(monthNames.at(time.Month() - 1));
        case 'd': return count <= 2 ? padded(time.Day()) : named(dayNames.at(time.DayOfWeek()));
        case 'H': return padded(time.Hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        // The fraction is written with all seven digits and then cut, which keeps leading zeros:
        // half a second is "5000000", and "ff" writes "50".
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, count);
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, count);
        default: return std::string(count, letter);
    }
}

// A number, or a name that may be cut to three letters; 0 for any other word.
int ReadMonth(std::string_view text) {
    for (int month = 1; const std::string_view name : monthNames) {
        if (EqualsIgnoreCase(text, name) || EqualsIgnoreCase(text, name.substr(0, 3))) return month;
        ++month;
    }
    return ToInt(text);
}

int ReadYear(std::string_view text) {
    const int year = ToInt(text);
    // Goes by the length and not the value: "26" is 2026 and "75" is 1975, but "0026" stays 26.
    if (text.size() > 2) return year;
    return year + (year < 50 ? 2000 : 1900);
}

// A first number of three or four digits is the year, as in "2026-12-17". Otherwise a number
// followed by a word is the day, as in "17 Dec 2026", and what remains is read as month, day,
// year.
CalendarDate ReadDate(const std::string& first, const std::string& second, const std::string& third) {
    const bool beginsWithNumber = TryParse<int>(first).has_value();
    if (beginsWithNumber && first.size() > 2) return {ReadYear(first), ReadMonth(second), ToInt(third)};
    if (beginsWithNumber && !TryParse<int>(second)) return {ReadYear(third), ReadMonth(second), ToInt(first)};
    return {ReadYear(third), ReadMonth(first), ToInt(second)};
}

// Gives an hour that no day has when the number contradicts the half of the day.
int ReadHour(std::string_view text, std::string_view half) {
    // With "AM", 12 becomes 0 and 15 becomes -1, which the DateTime constructor refuses. With
    // "PM", 3 becomes 15 and 12 stays. Without a half the hour is taken as it stands.
    const int hour = ToInt(text);
    if (EqualsIgnoreCase(half, "AM")) return hour <= 12 ? hour % 12 : -1;
    return EqualsIgnoreCase(half, "PM") && hour < 12 ? hour + 12 : hour;
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "M/d/yyyy h:mm:ss tt";
    std::string text;
    while (!pattern.empty()) {
        // At the last run no other character follows, and npos is cut down to the length that is
        // left.
        const size_t count = std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
        text += WriteField(*this, pattern[0], count);
        pattern.remove_prefix(count);
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // Numbers the capturing groups of the expression below by their opening brackets; a group
    // added there shifts those after it.
    enum Group {
        First = 1,
        Second,
        Third,
        Hours,
        Minutes,
        Seconds,
        Fraction,
        Half,
        Zone,
        Sign,
        ZoneHours,
        ZoneMinutes
    };
    static const Regex& form = *new Regex(R"(^(?:(?:mon|tue|wed|thu|fri|sat|sun)[a-z]*,?\s+)?)"
                                          R"(([0-9]{1,4}|[a-z]+)[-/. ]+([0-9]{1,2}|[a-z]+)[-/., ]+([0-9]{1,4}))"
                                          R"((?:(?:T|,?\s+)([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\.([0-9]+))?)?)"
                                          R"(\s*+(AM|PM)?\s*+(Z|GMT|([+-])([0-9]{2}):?([0-9]{2}))?)?$)",
                                          Regex::IgnoreCase);
    constexpr size_t longestForm = 100;
    const std::string trimmed = Trim(text);
    const auto match = trimmed.size() <= longestForm ? form.Find(trimmed) : std::nullopt;
    if (!match) return std::nullopt;

    const auto& part = match->groups;
    try {
        const CalendarDate date = ReadDate(part[First], part[Second], part[Third]);
        // Digits after the point become ticks: "5" is padded to "5000000", half a second, and
        // digits past the seventh are dropped.
        const TimeSpan fraction(ToInt(PadRight(part[Fraction], 7, '0').substr(0, 7)));
        const DateTime time = DateTime(date.year, date.month, date.day, ReadHour(part[Hours], part[Half]),
                                       ToInt(part[Minutes]), ToInt(part[Seconds])) +
                              fraction;
        if (part[Zone].empty()) return time;
        const int offset = ToInt(part[ZoneHours]) * 60 + ToInt(part[ZoneMinutes]);
        // Taking the offset away gives UTC: 15:55 at "+03:30" has the offset 210 and becomes 12:25
        // before the turn to local time.
        return time.AddMinutes(part[Sign] == "-" ? offset : -offset).ToLocalTime();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto time = TryParse(text)) return *time;
    throw FormatError("The text is not a date");
}

}  // namespace support
