#include "framework/text/BadWordsFinder.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/templates/DescribeComponent.h"
#include "support/Format.h"
#include "support/Log.h"
#include "support/Regex.h"
#include "support/Text.h"

namespace Quorix {
namespace {

using support::Regex;

constexpr std::string_view patternStart = R"(\b()";
constexpr std::string_view patternBody = R"(+)([\W|\d|_]*)()";
constexpr std::string_view patternEnd = R"(+)\b)";

// A word's pattern has a group for each letter and one between each two. A match begins and ends at a word boundary,
// which never falls inside a run of one character, so it takes each run of the text whole, shared out among some of
// these groups, each of which may take any number beyond the one that a letter needs. A run longer than the number of
// groups therefore matches just as one of that length does, and the matcher is given it cut short: the engine would
// otherwise try every way of sharing out a long run, as "a" and thousands of "s" make it do for a doubled "s".
struct Matcher {
    Regex regex;
    int longestRun;
};

std::vector<Matcher> badWordMatchers;

bool IsSameLetter(char32_t a, char32_t b) {
    if (a == b) return true;
    if (a < 0x80 && b < 0x80) return std::tolower(static_cast<int>(a)) == std::tolower(static_cast<int>(b));
    const std::string first = support::ToUtf8(a);
    const std::string second = support::ToUtf8(b);
    return support::ToLower(first) == support::ToLower(second) || support::ToUpper(first) == support::ToUpper(second);
}

// The text with each run cut to `longest` characters, and where in the text each of its UTF-16 units begins and ends:
// the last unit that is kept of a run stands for the rest of it too.
struct Shortened {
    std::u16string units;
    std::vector<int> begins;
    std::vector<int> ends;
};

Shortened Shorten(std::string_view text, int longest) {
    const std::u32string characters = support::ToUtf32(text);
    Shortened shortened;
    int at = 0;  // In the text's UTF-16 units.
    int run = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        const std::u16string unit = support::ToUtf16(support::ToUtf8(characters[i]));
        run = i > 0 && IsSameLetter(characters[i - 1], characters[i]) ? run + 1 : 1;
        if (run > longest) {
            at += static_cast<int>(unit.size());
            shortened.ends.back() = at;
            continue;
        }
        for (const char16_t part : unit) {
            shortened.units.push_back(part);
            shortened.begins.push_back(at);
            shortened.ends.push_back(++at);
        }
    }
    return shortened;
}

int LongestRun(std::string_view text) {
    const std::u32string characters = support::ToUtf32(text);
    int longest = characters.empty() ? 0 : 1;
    for (size_t i = 1, run = 1; i < characters.size(); ++i) {
        run = IsSameLetter(characters[i - 1], characters[i]) ? run + 1 : 1;
        longest = std::max(longest, static_cast<int>(run));
    }
    return longest;
}

// A text and how long its longest run is.
struct Subject {
    std::string_view text;
    int longestRun;
};

bool Finds(const Matcher& matcher, const Subject& subject) {
    if (subject.longestRun <= matcher.longestRun) return matcher.regex.IsMatch(subject.text);
    return matcher.regex.IsMatch(support::ToUtf8(Shorten(subject.text, matcher.longestRun).units));
}

// Where the matches lie in the text itself, as the UTF-16 index and length of each.
std::vector<std::pair<int, int>> FindAll(const Matcher& matcher, const Subject& subject) {
    std::vector<std::pair<int, int>> spans;
    if (subject.longestRun <= matcher.longestRun) {
        for (const Regex::Match& match : matcher.regex.FindAll(subject.text)) {
            spans.emplace_back(match.index, match.length);
        }
        return spans;
    }
    const Shortened shortened = Shorten(subject.text, matcher.longestRun);
    for (const Regex::Match& match : matcher.regex.FindAll(support::ToUtf8(shortened.units))) {
        const int begin = shortened.begins.at(match.index);
        spans.emplace_back(begin, shortened.ends.at(match.index + match.length - 1) - begin);
    }
    return spans;
}

// What the engine still cannot search in time counts as forbidden: a crafted line must not slip through.
template <class Result, class Search>
Result Judge(std::string_view text, Search search, Result refusal) {
    try {
        return search();
    } catch (const std::runtime_error&) {
        support::Log::Warning(
            support::Format("The bad words filter gave up on a text of {0} characters", support::Length(text)));
        return refusal;
    }
}

}  // namespace

DESCRIBE_COMPONENT(Quorix::BadWordsFinder, engine::Component) {
    FIELDS(badWords);
}

void BadWordsFinder::OnCreate() {
    const std::string list = engine::Assets::ReadFile(badWords, ".txt").value_or("");
    const auto words = support::SplitAny(list, "\r\n", support::EmptyPieces::Drop);
    if (!words.empty()) Initialize(words);
}

void BadWordsFinder::Initialize(std::span<const std::string> words) {
    badWordMatchers.clear();
    for (const std::string& word : words) AddBadWord(support::Trim(word));
}

void BadWordsFinder::AddBadWord(std::string_view word) {
    if (word.empty()) return;
    std::vector<std::string> letters;
    for (const char32_t letter : support::ToUtf32(word)) letters.push_back(Regex::Escape(support::ToUtf8(letter)));
    const std::string pattern =
        std::string(patternStart).append(support::Join(letters, patternBody)).append(patternEnd);
    const auto groups = static_cast<int>(2 * letters.size() - 1);
    badWordMatchers.push_back({Regex(pattern, Regex::IgnoreCase | Regex::Multiline), groups});
}

bool BadWordsFinder::HasBadWord(std::string_view text) {
    const Subject subject{text, LongestRun(text)};
    return std::ranges::any_of(badWordMatchers, [&](const Matcher& matcher) {
        return Judge(text, [&] { return Finds(matcher, subject); }, true);
    });
}

std::string BadWordsFinder::Censore(std::string text, std::string_view replaceWith) {
    for (const Matcher& matcher : badWordMatchers) {
        const Subject subject{text, LongestRun(text)};
        const std::vector whole{std::pair(0, support::Length(text))};
        const auto spans = Judge(text, [&] { return FindAll(matcher, subject); }, whole);
        const std::u16string units = support::ToUtf16(text);
        std::string result;
        int copied = 0;
        for (const auto& [begin, length] : spans) {
            result += support::ToUtf8(units.substr(copied, begin - copied)) + std::string(replaceWith);
            copied = begin + length;
        }
        text = result + support::ToUtf8(units.substr(copied));
    }
    return text;
}

}  // namespace Quorix
