#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "protocol/payloads/PayloadText.h"
#include "protocol/wire/TextCursor.h"
#include "support/DateTime.h"
#include "support/FormatError.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

// What the parsers are written with. Anything malformed throws support::FormatError.
namespace Lumo::Tarvelund::GameClient {

inline constexpr auto KeepEmpty = support::EmptyPieces::Keep;
inline constexpr auto DropEmpty = support::EmptyPieces::Drop;

inline void Require(bool condition, const char* complaint) {
    if (!condition) throw support::FormatError(complaint);
}

// One field, by the type it fills: a flag is true for "1", and an enumeration takes any number.
template <class T>
std::optional<T> TryReadValue(std::string_view text) {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::same_as<T, bool>) {
        return text == "1";
    } else if constexpr (std::same_as<T, BilingualText>) {
        return StringUtilities::GetBilingualDescription(text);
    } else if constexpr (std::same_as<T, support::DateTime>) {
        return support::DateTime::TryParse(text);
    } else if constexpr (std::is_enum_v<T>) {
        const auto number = support::TryParse<int>(text);
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    } else {
        return support::TryParse<T>(text);
    }
}

template <class T>
T ReadValue(std::string_view text) {
    auto value = TryReadValue<T>(text);
    Require(value.has_value(), "A field does not have the expected form");
    return std::move(*value);
}

// A member's name in its exact case, or any number.
template <class Enum>
Enum ReadNameOrNumber(std::string_view text) {
    const auto value = support::ParseEnum<Enum>(text);
    Require(value.has_value(), "A field is neither a known name nor a number");
    return *value;
}

// The pieces of a text between separators, read in order. Those that are not read are ignored.
class Fields {
public:
    Fields(std::string_view text, std::string_view separator, support::EmptyPieces empty = KeepEmpty)
        : pieces_(support::Split(text, separator, empty)) {}

    std::size_t Count() const { return pieces_.size(); }
    bool AtEnd() const { return next_ == pieces_.size(); }
    const std::string& Last() const { return pieces_.at(pieces_.size() - 1); }

    template <class T = std::string>
    T Next() {
        Require(!AtEnd(), "A field is missing");
        return ReadValue<T>(pieces_[next_++]);
    }

    // Nothing for an empty field.
    template <class T = std::string>
    std::optional<T> NextUnlessEmpty() {
        const std::string text = Next();
        return text.empty() ? std::nullopt : std::optional(ReadValue<T>(text));
    }

    template <class... T>
    void Read(T&... values) {
        ((values = Next<T>()), ...);
    }

    // As far as the text reaches; the other values stay as they are.
    template <class... T>
    void ReadOptional(T&... values) {
        ((AtEnd() ? void() : Read(values)), ...);
    }

    // Up to the first field that is missing or malformed, and whether there was no such field. Does not throw.
    template <class... T>
    bool TryRead(T&... values) {
        return (TryReadOne(values) && ...);
    }

private:
    template <class T>
    bool TryReadOne(T& value) {
        auto read = AtEnd() ? std::nullopt : TryReadValue<T>(pieces_[next_++]);
        if (read) value = std::move(*read);
        return read.has_value();
    }

    std::vector<std::string> pieces_;
    std::size_t next_ = 0;
};

// Says that the entry at `at` of a list is left out, and why.
inline void LeaveOut(const char* what, std::size_t at, const support::FormatError& failure) {
    support::Log::Warning(
        fmt::format("[Parser] Left out {} at {} of its list, which cannot be read: {}", what, at, failure.what()));
}

// What `readItem` makes of each piece. One piece that cannot be read spoils the whole list: for lists whose entries
// stand for their places, or go with the entries of another list.
template <class Reader>
auto ReadEach(std::string_view text, std::string_view separator, Reader readItem,
              support::EmptyPieces empty = KeepEmpty) {
    std::vector<decltype(readItem(text))> items;
    for (const std::string& piece : support::Split(text, separator, empty)) items.push_back(readItem(piece));
    return items;
}

// A list whose entries are each a thing of their own: one that cannot be read is left out and logged, and costs the
// others nothing. Only where there were entries and none of them could be read is the list malformed as a whole.
// An empty text is an empty list, even where empty pieces are kept: its one empty piece is no entry that cannot be
// read, and is not logged as one. A layout by which an empty text is no list refuses it before it comes here. `what`
// names an entry in the log; the entry's text is not logged, for it may hold a player's name.
template <class Reader>
auto ReadEntries(std::string_view text, std::string_view separator, Reader readItem, const char* what,
                 support::EmptyPieces empty = KeepEmpty) {
    std::vector<decltype(readItem(text))> items;
    if (text.empty()) return items;
    const std::vector<std::string> pieces = support::Split(text, separator, empty);
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        try {
            items.push_back(readItem(pieces[at]));
        } catch (const support::FormatError& failure) {
            LeaveOut(what, at, failure);
        }
    }
    Require(pieces.empty() || !items.empty(), "No entry of a list can be read");
    return items;
}

template <class T>
std::vector<T> ReadList(std::string_view text, std::string_view separator, support::EmptyPieces empty = KeepEmpty) {
    return ReadEach(text, separator, ReadValue<T>, empty);
}

// An empty text gives no list.
template <class T>
std::optional<std::vector<T>> ReadListUnlessEmpty(std::string_view text, std::string_view separator,
                                                  support::EmptyPieces empty = KeepEmpty) {
    return text.empty() ? std::nullopt : std::optional(ReadList<T>(text, separator, empty));
}

template <class T>
std::optional<std::vector<T>> NonEmpty(std::vector<T> items) {
    return items.empty() ? std::nullopt : std::optional(std::move(items));
}

// Pieces of one width; a remainder is dropped.
template <class T = std::string>
std::vector<T> Cut(std::string_view text, int width) {
    std::vector<T> pieces;
    for (TextCursor cursor(text); cursor.Remaining() >= width;) pieces.push_back(ReadValue<T>(cursor.Text(width)));
    return pieces;
}

// The value behind the first occurrence of a tag, in any case, and its length of four digits.
inline std::string ReadSubTag(std::string_view text, std::string_view tag) {
    const int at = support::IndexOfIgnoreCase(text, tag);
    Require(at >= 0, "A tag is missing");
    return TextCursor(support::Substring(text, at + support::Length(tag))).Prefixed(4);
}

// What the parser gives, or nothing where it finds its input malformed.
template <class Parser, class Input>
auto Attempt(Parser parse, const Input& input) -> std::optional<decltype(parse(input))> {
    try {
        return parse(input);
    } catch (const support::FormatError&) {
        return std::nullopt;
    }
}

}  // namespace Lumo::Tarvelund::GameClient
