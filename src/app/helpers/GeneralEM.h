#pragma once

#include <memory>
#include <span>

#include "app/Tarvelund.h"
#include "support/DateTime.h"

namespace engine {
class Canvas;
struct TextSettings;
}  // namespace engine

// The game's helpers for texts and UI controls. The general ones (ToInt, ToFloat, Trim, Dump ...) are in support/.
namespace Lumo::Tarvelund::GeneralEM {

bool HasContent(std::string_view text, int minLength = 1);
// A number of fixed width inside a text; 0 if it is none. Throws unless the range lies inside the text.
int ReadNumber(std::string_view text, int index, int length);
// The index of the first digit of any script, or -1.
int FindDigit(std::string_view text);
std::string BuildPath(std::string_view path);
std::string ComputeMD5(std::string_view text, std::string_view salt);
// The number of lines.
int GetBreakCount(std::string_view text);
// Both are false for an empty text or list.
bool ContainsAny(std::string_view text, std::span<const std::string> items);
bool ContainsAll(std::string_view text, std::span<const std::string> items);
// "1403/12/30 9:5", in the Persian calendar and not shaped.
std::string GetPersianDateTime(support::DateTime dateTime);

template <class T>
bool Between(T x, T a, T b) {
    return a <= x && x <= b;
}

// Use this for every text that may be Persian and long enough to wrap.
void SetText(Label& label, std::string text);
// What a player typed, shaped as Base::PlayerName does it. Where it is to be broken, each line is broken from the end
// where its own reading starts, in either interface.
void SetTypedText(Label& label, std::string_view typed);
// Breaks every line to the label's width, from the end where its reading starts (PersianShaper::ReadsFromTheRight).
void SetTextAndWrap(Label& label, std::string_view text);
// Breaks a shaped line from its right end, where the reading starts. Every line of the result ends with a blank.
std::string WrapLine(std::string_view line, const TextSettings& settings);
// What the text would take in the label's width.
float GetTextHeight(Label& label, std::string_view text);

void SetCaption(Button& button, std::string text);
// A disabled button turns grey with all that is on it; its caption may be given a colour of its own.
void SetEnable(Button& button, bool value);
void SetEnable(Button& button, bool value, Color textDisabledColor);
// Also takes over the sprite's pivot.
void SetSprite(Image& image, std::shared_ptr<Sprite> sprite);
// The part of a sprite between its borders, in canvas units.
float GetTileWidth(const Sprite& sprite);
float GetTileHeight(const Sprite& sprite);
bool IsOverlay(const Canvas& canvas);
bool IsScreenSpace(const Canvas& canvas);

}  // namespace Lumo::Tarvelund::GeneralEM
