#pragma once

#include <string>
#include <string_view>

#include "support/DateTime.h"

// The framework's own Persian shaper, for a renderer that draws from left to right and joins nothing. Its rules are
// simpler than Unicode's: whatever it does not know, Arabic letters outside Persian included, runs from the left.
// It keeps no state, so any thread may use it.
namespace Quorix::PersianTextUI {

// Joins the letters, makes ASCII digits Persian, and puts each line into display order.
std::string ShapeText(std::string_view text, bool rightToLeft);

// In the order of the Persian alphabet, which comes before everything else. Negative when `text` is first.
int Compare(std::string_view text, std::string_view other);
int CovertCode(char32_t character);

// "1403/12/30 9:5"; empty for a date that the Persian calendar lacks.
std::string GetPersianDateTime(support::DateTime date);

}  // namespace Quorix::PersianTextUI

// For a renderer that itself runs from right to left: it only joins the letters, and turns Latin words round.
namespace Quorix::PersianRichLabel {

std::string Fix(std::string_view text);
bool IsFarsi(char32_t character);
char32_t ConvertChar(char32_t previous, char32_t current, char32_t next);

}  // namespace Quorix::PersianRichLabel
