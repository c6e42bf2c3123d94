/*
 * Holds the text as UTF-16 and moves a position through it. Every read goes through Text, which
 * checks the width.
 */
#include "protocol/wire/TextCursor.h"

#include "support/FormatError.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::GameClient {

TextCursor::TextCursor(std::string_view text) : text_(support::ToUtf16(text)) {}

std::string TextCursor::Text(int width) {
    // This comes before the position moves, so a refused read leaves the cursor where it was.
    if (width < 0 || width > Remaining()) throw support::FormatError("A field runs past the end of the text");
    const auto field = std::u16string_view(text_).substr(position_, static_cast<std::size_t>(width));
    position_ += field.size();
    return support::ToUtf8(field);
}

int TextCursor::Number(int width) {
    // Text has already moved on when the digits turn out to be bad, so a failed Number leaves the
    // cursor behind the field.
    return support::ParseInt(Text(width));
}

int TextCursor::Hex(int width) {
    if (const auto value = support::TryParseHex(Text(width))) return *value;
    throw support::FormatError("A field is not hexadecimal");
}

}  // namespace Lumo::Tarvelund::GameClient
