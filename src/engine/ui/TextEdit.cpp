#include "engine/ui/TextEdit.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "engine/text/PersianShaper.h"
#include "support/Text.h"

namespace engine {
namespace {

constexpr char32_t NonJoiner = 0x200C;

int UnitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

bool IsPersianLetter(char32_t character) {
    return character >= 0x0600 && character <= 0x06FF && support::IsLetter(character);
}

bool IsPersian(std::u32string_view paragraph) {
    return std::ranges::any_of(paragraph, IsPersianLetter);
}

std::u32string Shaped(std::u32string_view typed) {
    std::u32string shaped(typed);
    if (IsPersian(typed)) shaped = support::ToUtf32(PersianShaper::Shape(support::ToUtf8(typed)));
    std::erase(shaped, NonJoiner);
    return shaped;
}

struct Paragraph {
    std::size_t begin;
    std::u32string_view text;
};

Paragraph ParagraphAt(std::u32string_view text, std::size_t index) {
    const std::size_t begin = text.substr(0, index).rfind('\n') + 1;
    return {begin, text.substr(begin, text.find('\n', begin) - begin)};
}

// The number or Latin phrase, which keeps its own direction, that a caret stands inside; else an empty range at it.
std::pair<std::size_t, std::size_t> RunAround(std::u32string_view paragraph, std::size_t caret) {
    const auto grow = [&](auto belongs) {
        std::size_t begin = caret;
        std::size_t end = caret;
        while (begin > 0 && belongs(paragraph[begin - 1])) --begin;
        while (end < paragraph.size() && belongs(paragraph[end])) ++end;
        return std::pair(begin, end);
    };
    auto [begin, end] = grow(std::not_fn(IsPersianLetter));
    if (std::ranges::none_of(paragraph.substr(begin, end - begin), support::IsLetter)) {
        std::tie(begin, end) = grow(support::IsDigit);
    }
    while (begin < caret && !support::IsLetterOrDigit(paragraph[begin])) ++begin;
    while (end > caret && !support::IsLetterOrDigit(paragraph[end - 1])) --end;
    return begin < caret && caret < end ? std::pair(begin, end) : std::pair(caret, caret);
}

}  // namespace

std::string TextEdit::Selection() const {
    return support::ToUtf8(characters_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void TextEdit::MoveCaret(std::size_t index, bool extend) {
    caret_ = std::min(index, characters_.size());
    if (!extend) anchor_ = caret_;
}

void TextEdit::SelectAll() {
    anchor_ = 0;
    caret_ = characters_.size();
}

void TextEdit::Insert(std::string_view text) {
    characters_.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    int units = 0;
    for (const char32_t character : characters_) units += UnitsOf(character);

    std::u32string added;
    for (const char32_t character : support::ToUtf32(text)) {
        const bool isControl = character < ' ' || character == 0x7F;
        if (isControl && !(character == '\n' && multiline)) continue;
        units += UnitsOf(character);
        if (limit > 0 && units > limit) break;
        added += character;
    }
    characters_.insert(SelectionBegin(), added);
    MoveCaret(SelectionBegin() + added.size(), false);
}

void TextEdit::Erase(bool before) {
    if (!HasSelection()) MoveCaret(before ? std::max<std::size_t>(caret_, 1) - 1 : caret_ + 1, true);
    Insert("");
}

DisplayText::DisplayText(std::u32string_view typed) : typed_(typed), shown_(support::ToUtf8(Shaped(typed))) {}

std::size_t DisplayText::ShownIndex(std::size_t index) const {
    const auto [begin, paragraph] = ParagraphAt(typed_, index);
    const std::size_t start = Shaped(std::u32string_view(typed_).substr(0, begin)).size();
    const std::size_t caret = index - begin;
    if (!IsPersian(paragraph)) return start + Shaped(paragraph.substr(0, caret)).size();

    const auto [runBegin, runEnd] = RunAround(paragraph, caret);
    const std::size_t length = Shaped(paragraph).size();
    const std::size_t passed = std::min(Shaped(paragraph.substr(0, runEnd)).size(), length);
    return start + length - passed + (caret - runBegin);
}

bool DisplayText::RunsBackwardsAt(std::size_t index) const {
    return IsPersian(ParagraphAt(typed_, index).text);
}

}  // namespace engine
