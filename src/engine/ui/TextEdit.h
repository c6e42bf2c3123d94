#pragma once

#include <string>
#include <string_view>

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
    // Removes the selection, or else the character before or after the caret.
    void Erase(bool before);

private:
    std::u32string characters_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
};

// How an edited text looks: Persian paragraphs are shaped, and so read from their right end.
class DisplayText {
public:
    explicit DisplayText(std::u32string_view typed);

    const std::string& Text() const { return shown_; }
    // The place in the shown text of a caret before the typed character `index`.
    std::size_t ShownIndex(std::size_t index) const;
    bool RunsBackwardsAt(std::size_t index) const;

private:
    std::u32string typed_;
    std::string shown_;
};

}  // namespace engine
