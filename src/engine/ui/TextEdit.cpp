/*
 * Edits a text held as code points, and works out where its characters lie once shaped and drawn.
 * Erase selects what is to go and lets Insert delete it. DisplayText maps between typed and shown
 * indices through lines of units, which its constructor builds and its other methods only read, so
 * an edited text needs a new DisplayText. Beside answers with a range that Remove can take.
 */
#include "engine/ui/TextEdit.h"

#include <algorithm>

#include "engine/text/PersianShaper.h"
#include "support/Text.h"

namespace engine {
namespace {

int UnitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

// As much of `added` as `room` UTF-16 units hold (all of it when `room` is negative), in whole characters: a limit that
// falls inside a flag or a keycap keeps none of it, rather than a letter or a digit that was never typed alone.
std::u32string KeptWithin(const std::u32string& added, int room) {
    if (room < 0) return added;
    std::size_t fits = 0;
    for (int units = 0; fits < added.size(); ++fits) {
        units += UnitsOf(added[fits]);
        if (units > room) break;
    }
    const auto bounds = support::CharacterBounds(added);
    // The last character boundary at or before `fits`. With room for 3 units, a letter and a flag
    // of two 2-unit code points give `fits` = 2 and bounds 0, 1 and 3, so only the letter is kept.
    const auto whole = std::ranges::upper_bound(bounds, fits);
    return added.substr(0, whole == bounds.begin() ? 0 : *std::prev(whole));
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
    // The selection goes first, so that its units count as room. Until MoveCaret runs below,
    // SelectionBegin() still marks the gap it left.
    characters_.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    int units = 0;
    for (const char32_t character : characters_) units += UnitsOf(character);

    std::u32string added;
    for (const char32_t character : support::ToUtf32(text)) {
        const bool isControl = character < ' ' || character == 0x7F;
        // A pasted "a\r\nb" becomes "a\nb" when multiline, else "ab".
        if (isControl && !(character == '\n' && multiline)) continue;
        added += character;
    }
    // A text already over the limit gets a room of 0, since a negative one would mean no limit.
    const std::u32string kept = KeptWithin(added, limit > 0 ? std::max(0, limit - units) : -1);
    characters_.insert(SelectionBegin(), kept);
    MoveCaret(SelectionBegin() + kept.size(), false);
}

// A vowel mark typed last goes alone, as a Persian keyboard's user expects; the rest of a character goes whole.
void TextEdit::Erase(bool before) {
    if (!HasSelection()) {
        const auto bounds = support::CharacterBounds(characters_);
        std::size_t to = characters_.size();
        if (before && caret_ > 0 && support::IsCombiningMark(characters_[caret_ - 1])) {
            to = caret_ - 1;
        } else if (before) {
            // The last boundary before the caret, so from inside a character it reaches that
            // character's start. At 0 nothing gets selected, and Insert changes nothing.
            const auto at = std::ranges::lower_bound(bounds, caret_);
            to = at == bounds.begin() ? 0 : *std::prev(at);
        } else if (const auto after = std::ranges::upper_bound(bounds, caret_); after != bounds.end()) {
            to = *after;
        }
        MoveCaret(to, true);
    }
    Insert("");
}

void TextEdit::Remove(std::size_t begin, std::size_t end) {
    end = std::min(end, characters_.size());
    if (begin >= end) return;
    // Removing 2 to 5 takes a caret at 7 to 4, and one at 3 to 2.
    const std::size_t caret = caret_ <= begin ? caret_ : caret_ >= end ? caret_ - (end - begin) : begin;
    characters_.erase(begin, end - begin);
    MoveCaret(caret, false);
}

DisplayText::DisplayText(std::u32string_view typed, bool persianDigits) {
    std::u32string shown;
    for (std::size_t begin = 0;;) {
        const std::size_t end = std::min(typed.find(U'\n', begin), typed.size());
        const std::u32string_view text = typed.substr(begin, end - begin);
        const PersianShaper::Arranged arranged = PersianShaper::Arrange(text, persianDigits);

        // Each shown character belongs to a character as a reader counts them, which also takes in those after it
        // that show nothing of their own, such as the alef that a ligature with lam swallows.
        const auto bounds = support::CharacterBounds(text);
        std::vector<std::size_t> cluster(text.size());
        std::vector<bool> drawn(bounds.size(), false);
        for (std::size_t each = 0; each + 1 < bounds.size(); ++each) {
            std::fill(cluster.begin() + static_cast<std::ptrdiff_t>(bounds[each]),
                      cluster.begin() + static_cast<std::ptrdiff_t>(bounds[each + 1]), each);
        }
        for (const PersianShaper::Placed& placed : arranged.shown) drawn[cluster[placed.source]] = true;

        Line line{begin, end, shown.size(), arranged.shown.size(), arranged.rightToLeft, {}};
        for (std::size_t at = 0; at < arranged.shown.size(); ++at) {
            const PersianShaper::Placed& placed = arranged.shown[at];
            const std::size_t first = cluster[placed.source];
            // Undrawn characters join the unit of the drawn one before them: a lam at 0 and its
            // swallowed alef at 1 make a unit from 0 to 2. Those before the first drawn character
            // belong to no unit, so UnitHolding can return null for them.
            std::size_t last = first + 1;
            while (last + 1 < bounds.size() && !drawn[last]) ++last;
            if (!line.units.empty() && line.units.back().begin == bounds[first] && line.units.back().shownEnd == at) {
                ++line.units.back().shownEnd;
            } else {
                line.units.push_back({bounds[first], bounds[last], at, at + 1, placed.backwards});
            }
            shown += placed.code;
        }
        lines_.push_back(std::move(line));
        if (end == typed.size()) break;
        // The line feed takes up a shown index, so the end of a line and the start of the next are
        // different places to LineShowing.
        shown += U'\n';
        begin = end + 1;
    }
    shown_ = support::ToUtf8(shown);
}

const DisplayText::Line& DisplayText::LineOf(std::size_t index) const {
    // The last line that begins at or before `index`. The place before a line feed belongs to the
    // line that it closes, as the next begins one further on.
    const auto after = std::ranges::upper_bound(lines_, index, {}, &Line::begin);
    return after == lines_.begin() ? lines_.front() : *std::prev(after);
}

const DisplayText::Line& DisplayText::LineShowing(std::size_t shown) const {
    const auto after = std::ranges::upper_bound(lines_, shown, {}, &Line::shownBegin);
    return after == lines_.begin() ? lines_.front() : *std::prev(after);
}

// Slots are the gaps around units, counted from the left: slot n is the left side of unit n, and
// the one past the last unit is the line's right end.
std::size_t DisplayText::Edge(const Line& line, std::size_t slot) const {
    return line.shownBegin + (slot < line.units.size() ? line.units[slot].shownBegin : line.shownSize);
}

// The inverse of Edge, where a place inside a unit goes to its right side: with edges 0, 1 and 3,
// shown 2 gives slot 2.
std::size_t DisplayText::Slot(const Line& line, std::size_t shown) const {
    std::size_t slot = 0;
    while (slot < line.units.size() && Edge(line, slot) < shown) ++slot;
    return slot;
}

std::size_t DisplayText::StartEdge(const Line& line) const {
    return Edge(line, line.rightToLeft ? line.units.size() : 0);
}

std::size_t DisplayText::EndEdge(const Line& line) const {
    return Edge(line, line.rightToLeft ? 0 : line.units.size());
}

const DisplayText::Unit* DisplayText::UnitHolding(const Line& line, std::size_t index) const {
    const auto found =
        std::ranges::find_if(line.units, [&](const Unit& unit) { return unit.begin <= index && index < unit.end; });
    return found == line.units.end() ? nullptr : &*found;
}

namespace {

// Where a character stands among those of its line, as drawn from the left.
template <typename Unit>
std::size_t SlotOf(const std::vector<Unit>& units, const Unit& unit) {
    // `unit` must be an element of `units` itself, not a copy, as its address gives its place.
    return static_cast<std::size_t>(&unit - units.data());
}

}  // namespace

std::size_t DisplayText::ShownIndex(std::size_t index) const {
    const Line& line = LineOf(index);
    const std::size_t at = index - line.begin;
    const Unit* before = at > 0 ? UnitHolding(line, at - 1) : nullptr;
    if (!before) return StartEdge(line);
    const std::size_t slot = SlotOf(line.units, *before);
    return Edge(line, before->backwards ? slot : slot + 1);
}

// One index can fit two places. When "abc" and three Persian letters share a left-to-right line,
// one code each, the letters typed at 3, 4 and 5 are drawn in slots 5, 4 and 3. Index 3 then fits
// at 3, after the c, and at 6, before the first Persian letter.
bool DisplayText::Fits(std::size_t index, std::size_t shown) const {
    const Line& line = LineOf(index);
    const std::size_t at = index - line.begin;
    if (at == 0 && shown == StartEdge(line)) return true;
    if (index == line.end && shown == EndEdge(line)) return true;
    if (const Unit* before = at > 0 ? UnitHolding(line, at - 1) : nullptr) {
        const std::size_t slot = SlotOf(line.units, *before);
        if (shown == Edge(line, before->backwards ? slot : slot + 1)) return true;
    }
    const Unit* after = UnitHolding(line, at);
    // Inside a unit, as within a ligature, no character starts that the caret could stand before.
    if (!after || after->begin != at) return false;
    const std::size_t slot = SlotOf(line.units, *after);
    return shown == Edge(line, after->backwards ? slot + 1 : slot);
}

DisplayText::Caret DisplayText::Step(Caret from, bool right) const {
    const Line& line = LineOf(from.index);
    // A shown place that does not go with the index gives way to the default one.
    const std::size_t shown = Fits(from.index, from.shown) ? from.shown : ShownIndex(from.index);
    const std::size_t slot = Slot(line, shown);
    if (right && slot < line.units.size()) {
        // Going right over a backwards unit leads to its typed beginning, so the index falls while
        // the shown place rises.
        const Unit& passed = line.units[slot];
        return {line.begin + (passed.backwards ? passed.begin : passed.end), Edge(line, slot + 1)};
    }
    if (!right && slot > 0) {
        const Unit& passed = line.units[slot - 1];
        return {line.begin + (passed.backwards ? passed.end : passed.begin), Edge(line, slot - 1)};
    }
    const auto number = static_cast<std::size_t>(&line - lines_.data());
    // The next line lies past the right end of a left-to-right line and past the left end of a
    // right-to-left one. At the ends of the text the caret stays put.
    const bool onwards = right != line.rightToLeft;
    if (onwards && number + 1 < lines_.size()) return {lines_[number + 1].begin, StartEdge(lines_[number + 1])};
    if (!onwards && number > 0) return {lines_[number - 1].end, EndEdge(lines_[number - 1])};
    return {from.index, shown};
}

DisplayText::Caret DisplayText::At(std::size_t shown) const {
    const Line& line = LineShowing(shown);
    const std::size_t slot = Slot(line, shown);
    if (slot > 0) {
        const Unit& left = line.units[slot - 1];
        return {line.begin + (left.backwards ? left.begin : left.end), Edge(line, slot)};
    }
    if (line.units.empty()) return {line.begin, Edge(line, 0)};
    const Unit& right = line.units.front();
    return {line.begin + (right.backwards ? right.end : right.begin), Edge(line, 0)};
}

DisplayText::Caret DisplayText::Start() const {
    return {lines_.front().begin, StartEdge(lines_.front())};
}

std::optional<std::pair<std::size_t, std::size_t>> DisplayText::Beside(Caret caret, bool before) const {
    const Line& line = LineOf(caret.index);
    const std::size_t at = caret.index - line.begin;
    const std::size_t shown = Fits(caret.index, caret.shown) ? caret.shown : ShownIndex(caret.index);
    const std::size_t slot = Slot(line, shown);

    // The run that the caret stands in: that of the character it was put beside; at either end of the line, the
    // line's own.
    bool readsFromTheRight = line.rightToLeft;
    const Unit* previous = at > 0 ? UnitHolding(line, at - 1) : nullptr;
    const Unit* next = UnitHolding(line, at);
    const auto edge = [&](const Unit& unit, bool trailing) {
        const std::size_t own = SlotOf(line.units, unit);
        return Edge(line, unit.backwards == trailing ? own : own + 1);
    };
    const bool atAnEnd = slot == 0 || slot == line.units.size();
    // Where two runs meet, the caret belongs to the character whose facing side is drawn at its
    // place; the one typed before it is asked first.
    if (!atAnEnd && previous && edge(*previous, true) == shown) {
        readsFromTheRight = previous->backwards;
    } else if (!atAnEnd && next && next->begin == at && edge(*next, false) == shown) {
        readsFromTheRight = next->backwards;
    }

    // Backspace takes from the right in a right-to-left run and from the left otherwise; Delete
    // takes from the opposite side.
    const bool onTheRight = before == readsFromTheRight;
    const Unit* beside = nullptr;
    if (onTheRight && slot < line.units.size()) beside = &line.units[slot];
    if (!onTheRight && slot > 0) beside = &line.units[slot - 1];
    if (!beside) {
        // Beyond the end of a line there is the line feed, which joins it to the next line when it goes.
        const bool isTheLineFeed = before ? at == 0 : caret.index == line.end;
        if (isTheLineFeed) return std::nullopt;
        return std::pair(caret.index, caret.index);
    }
    // In the line described at Fits, Backspace at index 3 and shown 6 finds the first Persian
    // letter on its left. That is typed after the caret, so the range 3 to 4 is returned; the
    // typed neighbour, the c, is drawn elsewhere.
    const bool isTheNeighbour =
        before ? at > 0 && beside->begin < at && at <= beside->end : beside->begin <= at && at < beside->end;
    if (isTheNeighbour) return std::nullopt;
    return std::pair(line.begin + beside->begin, line.begin + beside->end);
}

// Units come in drawn order, so only those that touch on screen merge. In the line described at
// Fits, typed 2 to 4 gives the runs 2 to 3 and 5 to 6.
std::vector<std::pair<std::size_t, std::size_t>> DisplayText::ShownRanges(std::size_t begin, std::size_t end) const {
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (const Line& line : lines_) {
        for (const Unit& unit : line.units) {
            if (line.begin + unit.end <= begin || line.begin + unit.begin >= end) continue;
            const std::size_t from = line.shownBegin + unit.shownBegin;
            const std::size_t to = line.shownBegin + unit.shownEnd;
            if (!ranges.empty() && ranges.back().second == from) {
                ranges.back().second = to;
            } else {
                ranges.emplace_back(from, to);
            }
        }
    }
    return ranges;
}

}  // namespace engine
