#include "protocol/link/Message.h"

#include <fmt/format.h>

#include "protocol/payloads/HandleMessage.h"
#include "protocol/wire/Frame.h"
#include "protocol/wire/HexString.h"
#include "protocol/wire/KolvaneCustomEncoder.h"
#include "protocol/wire/StringUtilities.h"
#include "support/DateTime.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::GameClient::Message {
namespace {

// The date and number go in with the secret, so that no two messages carry it alike.
std::string GenerateEncryptedPin(const MessageRecord& record, std::string_view secret) {
    const std::string plain =
        fmt::format("{}{}{:03}{}", record.Text(Field::Date), record.Text(Field::Numb), support::Length(secret), secret);
    return HexString::OfBytes(CryptographicAlgorithm::_3Des(plain, EncryptDecrypt::Encrypt)).HexStr();
}

// A request that goes again under the stamp that it first went out under, perhaps in an earlier run, is the same
// frame, so that a server which has carried it out knows it. No request of this run is given its number after it.
bool KeepsItsStamp(const MessageRecord& record) {
    if (!record.Has(Field::Date) || !record.Has(Field::Numb)) return false;
    if (const auto number = support::TryParse<int>(record.Text(Field::Numb)))
        StringUtilities::PassMessageNumber(*number);
    return true;
}

void Stamp(MessageRecord& record) {
    record[Field::Vers] = ApplicationVersion.empty() ? GameClientVersion : std::string_view(ApplicationVersion);
    record[Field::Cver] = GameClientVersion;
    if (KeepsItsStamp(record)) return;
    const RequestStamp stamp = NewStamp();
    record[Field::Date] = stamp.date;
    record[Field::Numb] = stamp.number;
}

void ProtectPassword(MessageRecord& record) {
    if (!record.Has(Field::Pass)) return;
    const std::string password = record.Text(Field::Pass);
    const bool automatic = StringUtilities::IsAllDigits(record.Text(Field::User));
    record[Field::Pass] = automatic ? KolvaneCustomEncoder::Encode(password) : GenerateEncryptedPin(record, password);
}

}  // namespace

RequestStamp NewStamp() {
    return {.date = support::DateTime::Now().ToString("yyMMddHHmmss"),
            .number = fmt::format("{:06}", StringUtilities::GetNewMessageNumber())};
}

std::optional<std::string> CreateMessage(MessageRecord& record) {
    const ProcessCode code = HandleMessage::CheckProcessCode(record.Text(Field::Code));
    if (code == ProcessCode::InvalidProcessCode) return std::nullopt;
    Stamp(record);
    ProtectPassword(record);
    if (code == ProcessCode::ChangePassword) {
        if (!record[Field::Desc]) return std::nullopt;
        record[Field::Desc] = GenerateEncryptedPin(record, record.Text(Field::Desc));
    }

    std::string frame = WriteFrame(record, CryptographicAlgorithm::MasterKey());
    if (frame.size() <= FrameLengthSize + MaxShortLength) return frame;
    support::Log::Error(fmt::format("The request {} is too long to be sent", support::EnumName(code)));
    return std::nullopt;
}

ParseResult ParseMessage(std::string_view frame, bool handleMessage, bool checkMac) try {
    const auto record =
        checkMac ? ReadFrame(frame, CryptographicAlgorithm::MasterKey()) : StringUtilities::ExtractMessageData(frame);
    if (!record) return {{}, std::nullopt, Error::FormatError};
    if (handleMessage) return HandleMessage::HandleReceiveMessage(*record);

    const auto& code = (*record)[Field::Code];
    return {*record, std::nullopt, Error::NoError, code ? MakePayload(*code) : nullptr};
} catch (const std::exception&) {
    return {{}, std::nullopt, Error::ProcessError};
}

}  // namespace Lumo::Tarvelund::GameClient::Message
