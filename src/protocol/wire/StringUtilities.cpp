/*
 * Turns a MessageRecord into the body of a frame and back, numbers messages, and checks and
 * formats names and passwords. CreateString and ExtractMessageData are a pair: both take their
 * tags from the description of Field, and both measure values in characters, whereas the length of
 * the frame counts bytes. ExtractMessageData does not check the MAC; ReadFrame does so before
 * calling it.
 */
#include "protocol/wire/StringUtilities.h"

#include <fmt/format.h>

#include "protocol/wire/Frame.h"
#include "protocol/wire/TextCursor.h"
#include "support/FormatError.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::GameClient::StringUtilities {
namespace {

constexpr int TagWidth = 4;

Field ReadTag(TextCursor& cursor) {
    const std::string tag = cursor.Text(TagWidth);
    for (const support::EnumMember& member : DescribeEnum(Field{})) {
        if (support::EqualsIgnoreCase(tag, member.name)) return static_cast<Field>(member.value);
    }
    throw support::FormatError("A tag names no field");
}

// A negative length announces the long form.
std::string ReadValue(TextCursor& cursor) {
    // The "-001" that WriteLength puts before a long value reads as -1 here. This differs from the
    // "0001" of a long frame.
    const int length = cursor.Number(4);
    return length < 0 ? cursor.Prefixed(8) : cursor.Text(length);
}

// A length of 12 gives "0012", and 12000 gives "-00100012000".
std::string WriteLength(int length) {
    return std::cmp_less_equal(length, MaxShortLength) ? fmt::format("{:04}", length)
                                                       : fmt::format("-001{:08}", length);
}

}  // namespace

namespace {
std::atomic<int> _messageNumber = 1;
}

int GetNewMessageNumber() {
    // One atomic step, so two threads never get the same number.
    return _messageNumber++;
}

void PassMessageNumber(int number) {
    int next = _messageNumber.load();
    // A failed exchange reloads next, so a number drawn meanwhile is taken into account. With the
    // counter at 5, passing 7 moves it to 8, while passing 3 leaves it alone.
    while (next <= number && !_messageNumber.compare_exchange_weak(next, number + 1)) {
    }
}

std::string CreateString(const MessageRecord& record) {
    std::string body;
    for (const support::EnumMember& member : DescribeEnum(Field{})) {
        const auto field = static_cast<Field>(member.value);
        if (!record.Has(field)) continue;
        // A Code of "12" becomes "CODE000212".
        body += support::ToUpper(member.name) + WriteLength(support::Length(*record[field])) + *record[field];
    }
    return body;
}

std::optional<MessageRecord> ExtractMessageData(std::string_view frame) try {
    // The limit on the offset matters for a frame of under four bytes, where substr would
    // otherwise throw.
    TextCursor cursor(frame.substr(std::min(frame.size(), FrameLengthSize)));
    MessageRecord record;
    // The 16 characters of the MAC always stay behind. "CODE000212" and a MAC make 26; reading the
    // field leaves 16, and the loop ends. If a tag comes twice, the later value wins.
    while (std::cmp_greater(cursor.Remaining(), FrameMacSize + TagWidth)) {
        const Field field = ReadTag(cursor);
        record[field] = ReadValue(cursor);
    }
    return record;
} catch (const support::FormatError&) {
    return std::nullopt;
}

bool UsernameIsValid(std::string_view name) {
    return support::Length(name) >= UserNameMinLength;
}

bool PasswordStringIsValid(std::string_view password) {
    return support::Length(password) >= PasswordMinLength;
}

bool UsernameAndPasswordStringsAreValid(std::string_view name, std::string_view password) {
    return UsernameIsValid(name) && PasswordStringIsValid(password);
}

bool IsAllDigits(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);  // One final line feed is tolerated.
    // A line feed alone is empty by now and does not count as digits.
    return !text.empty() && std::ranges::all_of(support::ToUtf32(text), support::IsDigit);
}

std::string KeepDigitsOnly(std::string_view text) {
    // Whole code points are compared, so a digit that takes several bytes in UTF-8 is kept or
    // dropped as one.
    std::u32string characters = support::ToUtf32(text);
    std::erase_if(characters, std::not_fn(support::IsDigit));
    return support::ToUtf8(characters);
}

bool IsEmail(std::string_view text) {
    return support::Contains(text, "@");
}

std::string GetSubset(std::string_view text, int start, int maxLength) {
    return support::Length(text) > maxLength ? support::Substring(text, start, maxLength) : std::string(text);
}

// With groups of 5, ten digits become "12345 - 67890", and twelve become "12345 - 6789012".
// Testing the size first avoids a division by zero; a size of 0 or less returns the text as it
// was.
std::string SplitStringIntoGroups(std::string_view text, int size, std::string_view separator) {
    TextCursor cursor(text);
    std::string grouped;
    while (size > 0 && cursor.Remaining() / size >= 2) grouped.append(cursor.Text(size)).append(separator);
    return grouped + cursor.Rest();
}

std::string FormatAsAllDigitUsername(std::string_view name) {
    return SplitStringIntoGroups(name, 5, " - ");
}

}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
