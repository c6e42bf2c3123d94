#include "engine/ui/TextEdit.h"

#include <algorithm>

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

// Inside a number or a Latin phrase in a Persian paragraph, the caret still moves from right to left.
std::size_t DisplayText::ShownIndex(std::size_t index) const {
    const auto [begin, paragraph] = ParagraphAt(typed_, index);
    const std::size_t start = Shaped(std::u32string_view(typed_).substr(0, begin)).size();
    const std::size_t length = Shaped(paragraph).size();
    const std::size_t passed = std::min(Shaped(paragraph.substr(0, index - begin)).size(), length);
    return start + (IsPersian(paragraph) ? length - passed : passed);
}

bool DisplayText::RunsBackwardsAt(std::size_t index) const {
    return IsPersian(ParagraphAt(typed_, index).text);
}

}  // namespace engine
