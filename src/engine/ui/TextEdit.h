#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A text being edited, in the order it was typed, with a caret and a selection. Indices count code points.
class TextEdit {
public:
    int limit = 0;  // In UTF-16 units; 0 for none.
    bool multiline = false;

    const std::u32string& Characters() const { return characters_; }
    std::size_t Caret() const { return caret_; }
    std::size_t SelectionBegin() const { return std::min(caret_, anchor_); }
    std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }
    bool HasSelection() const { return caret_ != anchor_; }
    std::string Selection() const;

    // With `extend`, the selection runs from where it began to the new place.
    void MoveCaret(std::size_t index, bool extend);
    void SelectAll();
    // Replaces the selection by as much of `text` as the limit leaves room for, less its control characters.
    void Insert(std::string_view text);
    // Removes the selection, or else the character before or after the caret, as a reader counts characters: a flag
    // or a joined family goes as one.
    void Erase(bool before);
    // Removes the characters from `begin` to `end`, wherever they are; the caret stays between the same neighbours.
    void Remove(std::size_t begin, std::size_t end);

private:
    std::u32string characters_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

// How an edited text looks: each line is shaped, and reads from the side of its first letter with a direction. Shown
// indices count the code points of Text(). A caret is drawn at a shown place beside the typed character before it or
// the one after it; where the two lie apart, as where a Latin run meets a Persian one, the place tells which.
class DisplayText {
public:
    struct Caret {
        std::size_t index = 0;  // Typed.
        std::size_t shown = 0;
    };

    // With `persianDigits`, as in the Persian interface, digits in Persian lines are Persian.
    DisplayText(std::u32string_view typed, bool persianDigits);

    const std::string& Text() const { return shown_; }
    // Where a caret before the typed character `index` is drawn: beside what was typed before it.
    std::size_t ShownIndex(std::size_t index) const;
    // Whether a caret before the typed character `index` may be drawn at `shown`.
    bool Fits(std::size_t index, std::size_t shown) const;
    // The caret one character to the right or left as drawn, into the next or previous line past the end of one.
    Caret Step(Caret from, bool right) const;
    // Whether the line of the typed character `index` reads from the right.
    bool ReadsFromTheRight(std::size_t index) const { return LineOf(index).rightToLeft; }
    // The caret drawn at a shown place.
    Caret At(std::size_t shown) const;
    // The caret at the start of the first line, on the side where its reading starts.
    Caret Start() const;
    // The typed characters that Backspace (`before`) or Delete removes at a caret: those drawn beside it on the side
    // that its run reads from, or onto. An empty range where nothing lies on that side, and nothing where that is
    // simply the character before or after it, or the line feed.
    std::optional<std::pair<std::size_t, std::size_t>> Beside(Caret caret, bool before) const;
    // Where the typed characters from `begin` to `end` are drawn, in runs of shown indices.
    std::vector<std::pair<std::size_t, std::size_t>> ShownRanges(std::size_t begin, std::size_t end) const;

private:
    // What is drawn of one character as a reader counts them.
    struct Unit {
        std::size_t begin, end;            // Typed, in the line.
        std::size_t shownBegin, shownEnd;  // In the line.
        bool backwards;
    };
    struct Line {
        std::size_t begin, end;  // Typed, in the whole text; the line feed follows at `end`.
        std::size_t shownBegin, shownSize;
        bool rightToLeft;
        std::vector<Unit> units;  // As drawn, from the left.
    };

    const Line& LineOf(std::size_t index) const;
    const Line& LineShowing(std::size_t shown) const;
    std::size_t Slot(const Line& line, std::size_t shown) const;
    std::size_t Edge(const Line& line, std::size_t slot) const;
    std::size_t StartEdge(const Line& line) const;
    std::size_t EndEdge(const Line& line) const;
    const Unit* UnitHolding(const Line& line, std::size_t index) const;

    std::vector<Line> lines_;
    std::string shown_;
};

}  // namespace engine
