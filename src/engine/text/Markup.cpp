/*
 * Splits a text into characters that each carry the bold, italic and colour in force where they
 * stand. A scan over code points hands what follows each "<" to a small record of open tags, which
 * either takes it as a tag or leaves it to be shown as text. Escaping swaps the brackets so that
 * this scan finds no tag, and stripping runs the same scan before it swaps them back.
 */
#include "engine/text/Markup.h"

#include <algorithm>
#include <utility>

#include "support/Bytes.h"
#include "support/Text.h"

namespace engine::Markup {
namespace {

// The full-width brackets stand in for the real ones: they are no tags, and mirror the same way in Persian.
constexpr char32_t EscapedLess = 0xFF1C;
constexpr char32_t EscapedGreater = 0xFF1E;
// Counted in code points after the "<", with the ">" among them. It bounds the search that each
// "<" starts.
constexpr std::size_t LongestTag = 24;

std::optional<Color> ReadColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> Names[]{
        {"black", "#000000"},  {"blue", "#0000ff"}, {"cyan", "#00ffff"},  {"green", "#008000"},  {"grey", "#808080"},
        {"orange", "#ffa500"}, {"red", "#ff0000"},  {"white", "#ffffff"}, {"yellow", "#ffff00"},
    };
    for (const auto& [name, digits] : Names) {
        if (name == text) text = digits;
    }
    auto bytes = text.starts_with('#') ? support::FromHex(text.substr(1)) : std::nullopt;
    if (!bytes || bytes->size() < 3 || bytes->size() > 4) return std::nullopt;
    // Three bytes leave the alpha out, which then counts as 1: "red" becomes "#ff0000" and so 1,
    // 0, 0, 1.
    auto channel = [&](std::size_t index) { return index < bytes->size() ? std::uint8_t((*bytes)[index]) / 255.f : 1; };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

// The tags that are open. One that closes nothing is passed over.
struct OpenTags {
    // Depths and not flags, so in "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;

    // Expects lower case and no brackets. False leaves the "<" to be shown as text, while a stray
    // closing tag counts as read and vanishes.
    bool Read(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        if (tag == "b" || tag == "i") {
            int& depth = tag == "b" ? bold : italic;
            depth = std::max(0, depth + (closes ? -1 : 1));
            return true;
        }
        if (closes && tag == "color") {
            if (!colors.empty()) colors.pop_back();
            return true;
        }
        const auto color = !closes && tag.starts_with("color=") ? ReadColor(tag.substr(6)) : std::nullopt;
        if (color) colors.push_back(*color);
        return color.has_value();
    }
};

}  // namespace

std::vector<Character> Parse(std::string_view text, bool readTags) {
    const std::u32string codes = support::ToUtf32(text);
    std::vector<Character> characters;
    characters.reserve(codes.size());
    OpenTags open;
    for (std::size_t index = 0; index < codes.size(); ++index) {
        if (readTags && codes[index] == '<') {
            const auto rest = std::u32string_view(codes).substr(index + 1, LongestTag);
            const std::size_t length = rest.find('>');
            if (length != rest.npos && open.Read(support::ToLower(support::ToUtf8(rest.substr(0, length))))) {
                // This lands on the ">", and the loop's own step passes it: for "<b>" the length
                // is 1, and the index moves by 2.
                index += length + 1;
                continue;
            }
        }
        characters.push_back({codes[index], open.bold > 0, open.italic > 0});
        if (!open.colors.empty()) characters.back().color = open.colors.back();
    }
    return characters;
}

std::string Escape(std::string_view text) {
    std::u32string codes = support::ToUtf32(text);
    std::ranges::replace(codes, U'<', EscapedLess);
    std::ranges::replace(codes, U'>', EscapedGreater);
    return support::ToUtf8(codes);
}

char32_t Unescape(char32_t character) {
    if (character == EscapedLess) return '<';
    return character == EscapedGreater ? '>' : character;
}

std::string Strip(std::string_view text) {
    std::u32string codes;
    // Brackets are restored after the tags are read, so an escaped "<b>" comes out as text.
    for (const Character& character : Parse(text)) codes += Unescape(character.code);
    return support::ToUtf8(codes);
}

}  // namespace engine::Markup
