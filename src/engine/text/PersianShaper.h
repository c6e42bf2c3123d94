#pragma once

#include <string>
#include <string_view>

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
std::string Shape(std::string_view text, bool persianDigits = true);

}  // namespace engine::PersianShaper
