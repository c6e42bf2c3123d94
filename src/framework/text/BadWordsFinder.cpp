#include "framework/text/BadWordsFinder.h"

#include <algorithm>

#include "engine/templates/DescribeComponent.h"
#include "support/Regex.h"
#include "support/Text.h"

namespace Quorix {
namespace {

using support::Regex;

constexpr std::string_view patternStart = R"(\b()";
constexpr std::string_view patternBody = R"(+)([\W|\d|_]*)()";
constexpr std::string_view patternEnd = R"(+)\b)";

std::vector<Regex> badWordMatchers;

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
    badWordMatchers.emplace_back(pattern, Regex::IgnoreCase | Regex::Multiline);
}

bool BadWordsFinder::HasBadWord(std::string_view text) {
    return std::ranges::any_of(badWordMatchers, [text](const Regex& matcher) { return matcher.IsMatch(text); });
}

std::string BadWordsFinder::Censore(std::string text, std::string_view replaceWith) {
    for (const Regex& matcher : badWordMatchers) text = matcher.Replace(text, replaceWith);
    return text;
}

}  // namespace Quorix
