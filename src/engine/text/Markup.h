#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// The tags that a text may hold: <b>, <i> and <color=#rrggbb>, <color=#rrggbbaa> or <color=red>, each with its closing
// tag. Anything else between angle brackets is ordinary text.
namespace engine::Markup {

struct Character {
    char32_t code = 0;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

std::vector<Character> Parse(std::string_view text, bool readTags = true);

// For texts from outside, such as names and chat: the result shows exactly as `text` reads, whatever tags it spells.
// It keeps its length in characters, and may be shaped afterwards.
std::string Escape(std::string_view text);
char32_t Unescape(char32_t character);

// What the player reads: without tags, and with escaping undone.
std::string Strip(std::string_view text);

}  // namespace engine::Markup
