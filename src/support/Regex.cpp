/*
 * Wraps ICU regular expressions for UTF-8 text. The constructor compiles the pattern once, and
 * copies of a Regex share it unchanged. Find, FindAll and both forms of Replace go through Search,
 * which makes a matcher of its own for each call, so threads share no matching state. ICU reports
 * errors through a status, which is turned into exceptions here.
 */
#include "support/Regex.h"

#include <unicode/regex.h>

#include "support/Text.h"

namespace support {
namespace {

// In the matcher's own steps, each about a millisecond's work, so that the outcome does not depend on the load.
constexpr int stepLimit = 500;

icu::UnicodeString ToIcu(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    return {units.data(), static_cast<int>(units.size())};
}

Regex::Match ReadMatch(const icu::RegexMatcher& matcher, UErrorCode& status) {
    Regex::Match match{matcher.start(status), matcher.end(status) - matcher.start(status)};
    // The group count leaves out group 0, the whole match, hence `<=`.
    for (int group = 0; group <= matcher.groupCount(); ++group) {
        matcher.group(group, status).toUTF8String(match.groups.emplace_back());
    }
    return match;
}

}  // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

Regex::Regex(std::string_view pattern, int options) {
    // Only "\n" counts as a line end for '.', '^' and '$'.
    std::uint32_t flags = UREGEX_UNIX_LINES;
    if (options & IgnoreCase) flags |= UREGEX_CASE_INSENSITIVE;
    if (options & Multiline) flags |= UREGEX_MULTILINE;
    if (options & DotMatchesAll) flags |= UREGEX_DOTALL;

    UErrorCode status = U_ZERO_ERROR;
    // Filled while still mutable, then stored as a pointer to const.
    const auto compiled = std::make_shared<Compiled>();
    compiled->pattern.reset(icu::RegexPattern::compile(ToIcu(pattern), flags, status));
    if (U_FAILURE(status)) throw FormatError(std::string("Malformed regular expression: ") + u_errorName(status));
    compiled_ = compiled;
}

std::string Regex::Escape(std::string_view text) {
    constexpr std::string_view special = R"(\^$.|?*+()[]{}-&#: )";
    std::string pattern;
    for (const char c : text) {
        // "a.b" becomes "a\.b". The listed characters are ASCII, so no byte of a longer UTF-8
        // character is mistaken for one.
        if (special.find(c) != std::string_view::npos) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

std::vector<Regex::Match> Regex::Search(std::string_view text, size_t limit) const {
    // The matcher refers to this string without copying it, so it must be declared first and
    // outlive the matcher.
    const icu::UnicodeString input = ToIcu(text);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(input, status));
    std::vector<Match> matches;
    if (U_SUCCESS(status)) {
        matcher->setTimeLimit(stepLimit, status);
        while (matches.size() < limit && matcher->find(status)) matches.push_back(ReadMatch(*matcher, status));
    }
    // A failed `find` also ends the loop, so this test tells an error from the end of the matches.
    // Matches found before a failure are discarded.
    if (U_FAILURE(status)) throw std::runtime_error(std::string("A search was given up: ") + u_errorName(status));
    return matches;
}

std::optional<Regex::Match> Regex::Find(std::string_view text) const {
    std::vector<Match> matches = Search(text, 1);
    if (matches.empty()) return std::nullopt;
    return std::move(matches.front());
}

std::vector<Regex::Match> Regex::FindAll(std::string_view text) const {
    return Search(text, SIZE_MAX);
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    // The callback form inserts its result as it is, so "$1" in the replacement has no special
    // meaning.
    return Replace(text, [&](const Match&) { return std::string(replacement); });
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const Match&)>& replacement) const {
    // Matches count in UTF-16 units, so the text is cut in units too: in "é1" the digit is at unit
    // 1 but byte 2.
    const std::u16string units = ToUtf16(text);
    std::string result;
    size_t copied = 0;
    for (const Match& match : FindAll(text)) {
        result += ToUtf8(units.substr(copied, match.index - copied)) + replacement(match);
        // An empty match leaves this at its index, so its replacement is inserted and no text is
        // lost.
        copied = match.index + match.length;
    }
    return result + ToUtf8(units.substr(copied));
}

}  // namespace support
