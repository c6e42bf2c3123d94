/*
 * Breaks a text into lines, places them in a box and answers where a caret stands among them.
 * Setting a text reads its letters, settles the font size, breaks each paragraph and then aligns
 * the lines; each step rests on the one before, as widths depend on the size and the bounds on the
 * lines. Letters are stored in display order, so a paragraph that reads from the right is broken
 * from its end backwards, and its first line holds the highest indices. Fitting the size and
 * balancing the lines both work by bisection, laying the text out anew for each trial.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "support/Text.h"

namespace engine {
namespace {

// Keeps a box that was sized to its text from wrapping it over a rounding error.
constexpr float Tolerance = 0.01f;

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\t';
}

bool IsShapedPersian(char32_t code) {
    return code >= 0xFB50 && code <= 0xFEFC;
}

bool IsLatinLetter(char32_t code) {
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

// Measuring needs the size as it was asked for and every line counted.
TextSettings Unconstrained(TextSettings settings) {
    settings.bestFit = false;
    settings.truncate = false;
    return settings;
}

}  // namespace

float TextLayout::PreferredWidth(std::string_view text, const TextSettings& settings) {
    TextSettings unwrapped = Unconstrained(settings);
    unwrapped.wrap = false;
    const TextLayout layout(text, unwrapped);
    float widest = 0;
    // Measured to the line's end and not by its stored width, which leaves trailing blanks out. A
    // text of one blank would otherwise have no width.
    for (const Line& line : layout.lines_) widest = std::max(widest, layout.Width(line.begin, line.end));
    return widest;
}

float TextLayout::PreferredHeight(std::string_view text, const TextSettings& settings) {
    return TextLayout(text, Unconstrained(settings)).bounds_.height;
}

std::vector<std::string> TextLayout::BreakFromTheRight(std::string_view line, const TextSettings& settings) {
    return BreakWords(line, settings, true);
}

std::vector<std::string> TextLayout::BreakFromTheLeft(std::string_view line, const TextSettings& settings) {
    return BreakWords(line, settings, false);
}

// Every word is measured with one blank, so a line counts one blank more than it shows and breaks
// slightly early: words of 30 and 40 with a blank of 5 need a budget of 80, though they take 75.
std::vector<std::string> TextLayout::BreakWords(std::string_view line, const TextSettings& settings,
                                                bool fromTheRight) {
    const float blankWidth = PreferredWidth(" ", settings);
    const auto words = support::Split(line, ' ');
    std::vector<float> widths;
    widths.reserve(words.size());
    for (const auto& word : words) widths.push_back(blankWidth + PreferredWidth(word, settings));

    // Words are taken in reading order, and each line is written in display order.
    auto breakAt = [&](float budget) {
        std::vector<std::string> lines;
        float width = 0;
        for (std::size_t step = 0; step < words.size(); ++step) {
            const std::size_t index = fromTheRight ? words.size() - 1 - step : step;
            width += widths[index];
            // The first word opens a line whatever its width, and a word wider than the budget
            // gets a line to itself.
            if (lines.empty() || width > budget) {
                lines.emplace_back(words[index]);
                width = widths[index];
            } else if (fromTheRight) {
                lines.back().insert(0, std::string(words[index]) + " ");
            } else {
                lines.back().append(" ").append(words[index]);
            }
        }
        return lines;
    };
    // A width of 20 or less counts as no limit.
    const float budget = settings.extent.x > 20 ? settings.extent.x : 99999;
    auto lines = breakAt(budget);
    if (!settings.balance || lines.size() < 2) return lines;
    const float widest = widths.empty() ? 0 : std::ranges::max(widths);
    float enough = budget;
    // Bisects for the narrowest budget that gives the same number of lines, which evens their
    // lengths. No budget below the widest word is tried. The upper end has kept the count at every
    // step, so it is the one used at the end.
    for (float tight = std::max(widest, budget / static_cast<float>(lines.size())); enough - tight > 0.5f;) {
        const float middle = (tight + enough) / 2;
        (breakAt(middle).size() == lines.size() ? enough : tight) = middle;
    }
    return breakAt(enough);
}

bool TextLayout::Set(std::string_view text, const TextSettings& settings) {
    // Even an empty text has one line once it is set, so having no lines means that nothing was
    // laid out yet.
    if (!lines_.empty() && text == text_ && settings == settings_) return false;
    text_ = text;
    settings_ = settings;
    rasterSize_ = 0;
    lines_.clear();
    ReadLetters();
    size_ = settings.bestFit ? BestSize() : settings.fontSize;
    BreakLines();
    Align();
    return true;
}

// An extent of zero or less sets no limit in that direction. Lines that were cut off count as
// overflow, though what is left fits.
bool TextLayout::Overflows() const {
    // The topmost and lowest parts of a line are air, which may stick out.
    const float air = size_ * (TextSettings::LineHeight - 1);
    const Vec2 extent = settings_.extent;
    if (letters_.empty()) return false;
    return truncated_ || (extent.x > 0 && bounds_.width > extent.x + Tolerance) ||
           (extent.y > 0 && bounds_.height - air > extent.y + Tolerance);
}

std::u32string TextLayout::MissingGlyphs() const {
    std::u32string missing;
    for (const Letter& letter : letters_) {
        if (letter.glyph.missing && missing.find(letter.code) == missing.npos) missing += letter.code;
    }
    return missing;
}

Vec2 TextLayout::CaretPosition(std::size_t index) const {
    const Line* holder = nullptr;
    for (const Line& line : lines_) {
        // Lines of a paragraph read from the right begin at falling indices, so the nearest
        // beginning is sought among all lines. An index in the blanks dropped at a break is held
        // to that line's end.
        if (line.begin <= index && (!holder || line.begin > holder->begin)) holder = &line;
    }
    if (!holder) return {bounds_.x, bounds_.y};
    return {holder->left + Width(holder->begin, std::min(index, holder->end)), holder->bottom};
}

std::size_t TextLayout::CaretIndexAt(Vec2 point) const {
    if (lines_.empty()) return 0;
    // The search stops short of the last line, which thus takes a point below the whole text.
    const auto line =
        std::find_if(lines_.begin(), lines_.end() - 1, [&](const Line& l) { return point.y >= l.bottom; });
    std::size_t index = line->begin;
    for (float x = line->left; index < line->end;) {
        const std::size_t next = std::min(ClusterAt(index).end, line->end);
        const float advance = Width(index, next);
        // The nearer edge wins: for a cluster from 20 to 30, a point at 24 gives the index before
        // it, and one at 25 the index after.
        if (point.x < x + advance / 2) break;
        x += advance;
        index = next;
    }
    return index;
}

// Each trial overwrites the size, the lines and the bounds, so the caller must break and align
// again with the result. The smallest size is returned untested when nothing larger fits.
float TextLayout::BestSize() {
    auto fits = [this](float size) {
        size_ = size;
        BreakLines();
        Align();
        // Stricter than the overflow test: several lines must fit with their air included.
        const bool tooHigh = settings_.extent.y > 0 && lines_.size() > 1 && bounds_.height > settings_.extent.y;
        return !brokeWord_ && !tooHigh && !Overflows();
    };
    if (settings_.minSize >= settings_.maxSize || fits(settings_.maxSize)) return settings_.maxSize;

    float fitting = settings_.minSize;
    float tooLarge = settings_.maxSize;
    // Six halvings narrow the range to a 64th: from 10 to 42, the result is within half a unit.
    for (int step = 0; step < 6; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void TextLayout::BreakLines() {
    lines_.clear();
    brokeWord_ = false;
    std::size_t begin = 0;
    // Runs one past the last letter to close the last paragraph. An empty text thus gives one
    // empty line, and "a" with a line break after it gives two.
    for (std::size_t index = 0; index <= letters_.size(); ++index) {
        if (index < letters_.size() && letters_[index].code != '\n') continue;
        BreakParagraph(begin, index);
        begin = index + 1;
    }

    truncated_ = false;
    if (!settings_.truncate || settings_.extent.y <= 0) return;
    // Lines were added in reading order, so those read last go first. One line stays, however low
    // the box.
    for (; lines_.size() > 1 && Height(lines_.size()) > settings_.extent.y + Tolerance; lines_.pop_back()) {
        truncated_ = true;
    }
}

void TextLayout::BreakParagraph(std::size_t begin, std::size_t end) {
    const float room = settings_.extent.x + Tolerance;
    const std::size_t before = lines_.size();
    BreakParagraph(begin, end, room);
    const std::size_t count = lines_.size() - before;
    if (!settings_.balance || count < 2 || brokeWord_) return;

    // The narrowest room that takes no more lines, to half a unit.
    auto fits = [&](float width) {
        lines_.resize(before);
        BreakParagraph(begin, end, width);
        const bool same = lines_.size() - before == count && !brokeWord_;
        // The flag was clear before balancing began, and a trial that cut a word must not leave it
        // set.
        brokeWord_ = false;
        return same;
    };
    float enough = room;
    for (float tight = room / static_cast<float>(count); enough - tight > 0.5f;) {
        const float middle = (tight + enough) / 2;
        (fits(middle) ? enough : tight) = middle;
    }
    // The last trial may have been one that failed, so the lines are made again at the width that
    // is known to fit.
    fits(enough);
}

// Works in reading order: step 0 is the paragraph's first character, or its last where it is read from the right.
void TextLayout::BreakParagraph(std::size_t begin, std::size_t end, float room) {
    if (!settings_.wrap || settings_.extent.x <= 0 || Width(begin, end) <= room) return AddLine(begin, end);

    const bool backwards = ReadsFromTheRight(begin, end);
    const std::size_t count = end - begin;
    auto at = [&](std::size_t step) -> const Letter& { return letters_[backwards ? end - 1 - step : begin + step]; };
    auto skipBlanks = [&](std::size_t step) {
        while (step < count && IsBlank(at(step).code)) ++step;
        return step;
    };

    // A word is cut between the pictures that it is drawn as, never inside one.
    auto splits = [&](std::size_t step) { return SplitsCluster(backwards ? end - step : begin + step); };
    // Blanks at the start would push a line away from the right edge, while on the left they are
    // kept as an indent.
    std::size_t first = backwards ? skipBlanks(0) : 0;
    // Runs at least once, so a paragraph of blanks alone still gets its line.
    do {
        std::size_t last = first;
        std::size_t wordEnd = first;
        for (float width = 0; last < count; ++last) {
            width += at(last).glyph.advance * size_;
            if (!IsBlank(at(last).code)) {
                // A blank never ends a line by its width, and a line takes at least one character,
                // or the loop would not advance.
                if (width > room && last > first && !splits(last)) break;
            } else if (last > first && !IsBlank(at(last - 1).code)) {
                wordEnd = last;
            }
        }
        if (last < count && wordEnd == first) brokeWord_ = true;
        // Goes back to the end of the last whole word. With ten units a letter and room for 50,
        // "ab cd ef" stops at the e, step 6, and is cut at step 5; the next line then starts at
        // the e. Read from the right, blanks at the paragraph's end go too, as they would lie at
        // the line's left, where they count towards its width.
        if (wordEnd > first && (last < count || (backwards && IsBlank(at(last - 1).code)))) last = wordEnd;
        // Steps become indices again: with an end of 10, steps 0 to 4 are letters 6 to 9.
        backwards ? AddLine(end - last, end - first) : AddLine(begin + first, begin + last);
        first = skipBlanks(last);
    } while (first < count);
}

// Decided by the majority of letters; a tie reads from the left.
bool TextLayout::ReadsFromTheRight(std::size_t begin, std::size_t end) const {
    const auto paragraph = std::span(letters_).subspan(begin, end - begin);
    return std::ranges::count_if(paragraph, IsShapedPersian, &Letter::code) >
           std::ranges::count_if(paragraph, IsLatinLetter, &Letter::code);
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    // Blanks at the right end stay in the line, where a caret can reach them, but not in the width
    // that aligns it.
    std::size_t inked = end;
    while (inked > begin && IsBlank(letters_[inked - 1].code)) --inked;
    lines_.push_back({.begin = begin, .end = end, .width = Width(begin, inked)});
}

void TextLayout::Align() {
    const int anchor = static_cast<int>(settings_.alignment);
    const int column = anchor % 3;
    const int row = anchor / 3;
    // The anchors run row by row from the top left, and y grows upwards. Anchor 5 is column 2 of
    // row 1, a share of 1 and 0.5: right edge, middle height.
    const Vec2 share(static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2);
    const Vec2 size(std::ranges::max(lines_, {}, &Line::width).width, Height(lines_.size()));
    const Vec2 corner = (settings_.extent - size) * share;
    bounds_ = {corner.x, corner.y, size.x, size.y};
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        lines_[index].left = (settings_.extent.x - lines_[index].width) * share.x;
        lines_[index].bottom = corner.y + size.y - Height(index + 1);
    }
}

float TextLayout::Width(std::size_t begin, std::size_t end) const {
    float width = 0;
    for (std::size_t index = begin; index < end; ++index) width += letters_[index].glyph.advance;
    return width * size_;
}

// Needs a count of at least one, as the subtraction is unsigned. Spacing applies between lines:
// three lines of 20 at a spacing of 1.5 take 80.
float TextLayout::Height(std::size_t lineCount) const {
    return LineHeight() * (1 + static_cast<float>(lineCount - 1) * settings_.lineSpacing);
}

}  // namespace engine
