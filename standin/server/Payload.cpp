/*
 * Writes bilingual fields and checks the text and numbers that clients send. The readers refuse
 * through Require, so a handler can use their results without checking the format again.
 */
#include "standin/server/Payload.h"

#include <algorithm>

#include "standin/server/Request.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace standin {

std::string FieldText(const Bilingual& text) {
    return text.fa.empty() && text.en.empty() ? "" : text.fa + "--" + text.en;
}

bool IsPlainText(std::string_view text) {
    // The byte must be unsigned: with a signed char, the bytes of Persian letters in UTF-8 would
    // be negative and count as control characters.
    const auto isControl = [](unsigned char byte) { return byte < ' ' && byte != '\n'; };
    return text.find_first_of("#$@^*~|'") == text.npos && !support::Contains(text, "--") &&
           std::ranges::none_of(text, isControl);
}

int ReadNumber(std::string_view text) {
    const std::optional<int> number = support::TryParse<int>(text);
    Require(number.has_value(), Error::FormatError);
    return *number;
}

int ReadNumber(std::string_view text, std::size_t position, std::size_t width) {
    // Checked first because substr would silently shorten the piece: "1234" from position 2 in
    // width 3 would read as 34.
    Require(position + width <= text.size(), Error::FormatError);
    return ReadNumber(text.substr(position, width));
}

std::vector<std::string> ReadFields(std::string_view text, char separator, std::size_t count) {
    std::vector<std::string> fields = support::Split(text, separator);
    Require(fields.size() >= count, Error::FormatError);
    return fields;
}

}  // namespace standin
