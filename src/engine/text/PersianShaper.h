#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Prepares Persian for a renderer that draws code points from left to right and joins nothing.
namespace engine::PersianShaper {

// Turns each line into display order, with its letters in their joined forms and its brackets mirrored. Numbers and
// Latin phrases keep their own order, and a line whose letters are all Latin stays as it is. Zero-width non-joiners are
// kept for the caller to drop.
//
// With `persianDigits`, digits become Persian unless they belong to a word with Latin letters.
//
// The markup tags <b>, <i> and <color> stay on the characters they enclosed. They are closed and opened again
// around every blank, so the result stays well-formed wherever it is wrapped and in whichever order its lines are put.
//
// The game's own texts read from the right. What a player typed takes its direction, line by line, from its first
// letter with one (Unicode's rule for a paragraph): a line that starts in Latin reads from the left, and one with no
// Persian at all stays as it is, digits included.
enum class Paragraph { RightToLeft, FirstStrong };
std::string Shape(std::string_view text, bool persianDigits = true, Paragraph paragraph = Paragraph::RightToLeft);

// One typed line, without markup, as Shape shows it with Paragraph::FirstStrong, zero-width non-joiners left out; for
// an editor, each shown character tells which typed one it comes from and which way its run reads.
struct Placed {
    char32_t code;
    std::size_t source;
    bool backwards;
};
struct Arranged {
    std::vector<Placed> shown;
    bool rightToLeft = false;  // The line's own direction.
};
Arranged Arrange(std::u32string_view line, bool persianDigits);

// Whether a typed line, before shaping, reads from the right with Paragraph::FirstStrong.
bool StartsFromTheRight(std::string_view typed);

// Whether the reading of a line, shaped or not, starts at its right end. A line with letters of one direction only
// starts where they do, as Shape leaves a Latin one. A line with both, or with none (numbers and signs), starts where
// its language does: at the right end when it was shaped.
bool ReadsFromTheRight(std::string_view line, bool wasShaped);

}  // namespace engine::PersianShaper
