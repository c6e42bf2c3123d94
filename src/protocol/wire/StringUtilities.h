#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "protocol/wire/MessageRecord.h"

// The text side of the message layer. The parsers of payloads share this namespace.
namespace Lumo::Tarvelund::GameClient::StringUtilities {

// 1, 2, 3 and so on, for as long as the process lives.
int GetNewMessageNumber();
// Makes the numbers to come larger than `number`, which a request of an earlier run bears as it goes again.
void PassMessageNumber(int number);

// The body of a frame: each field that is present as tag, length and value.
std::string CreateString(const MessageRecord& record);

// The fields of a whole frame, whose length and MAC are passed over. Nothing when they cannot be read.
std::optional<MessageRecord> ExtractMessageData(std::string_view frame);

inline constexpr int PasswordMinLength = 6;
inline constexpr int UserNameMinLength = 1;

bool UsernameIsValid(std::string_view name);
bool PasswordStringIsValid(std::string_view password);
bool UsernameAndPasswordStringsAreValid(std::string_view name, std::string_view password);

// Digits of any script count. The names of automatic accounts are all digits.
bool IsAllDigits(std::string_view text);
std::string KeepDigitsOnly(std::string_view text);
bool IsEmail(std::string_view text);

// `maxLength` characters from `start`, or the whole of a text that is no longer than that.
std::string GetSubset(std::string_view text, int start, int maxLength);

// What is left over after the last full group is joined to it.
std::string SplitStringIntoGroups(std::string_view text, int size, std::string_view separator);

// "12345 - 67890"
std::string FormatAsAllDigitUsername(std::string_view name);

}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
