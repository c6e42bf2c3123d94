/*
 * Translates between the frames on the wire and the server's requests and replies. An incoming
 * frame goes through Open and then Unpack, while one that Open refuses goes to Rejection, which
 * answers it through Seal. A single key serves both the frames and the secrets inside them. The
 * request's code must be set before Unpack, because it decides how the payload is read.
 */
#include "standin/server/net/Envelope.h"

#include "protocol/wire/KolvaneCustomEncoder.h"
#include "protocol/wire/StringUtilities.h"
#include "standin/server/Payload.h"
#include "support/Bytes.h"
#include "support/DateTime.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace standin {

using wire::Field;

namespace {

// The deciphered text is the stamp, then this many digits of length, then the secret.
constexpr std::size_t secretLengthDigits = 3;

// Whatever the decoder throws becomes a Refusal, so the client is told SecurityError; Sessions
// would answer another exception with ServerInternalError.
std::string Undisguise(const std::string& text) try {
    return wire::KolvaneCustomEncoder::Decode(text);
} catch (const std::exception&) {
    throw Refusal(Error::SecurityError);
}

}  // namespace

Envelope::Envelope(std::string_view masterKey) {
    const std::optional<wire::CipherKey> key = wire::ParseCipherKey(masterKey);
    if (!key) throw std::invalid_argument("masterKey: expected 32 hexadecimal digits");
    key_ = *key;
}

std::optional<wire::MessageRecord> Envelope::Open(std::string_view frame) const {
    return wire::ReadFrame(frame, key_);
}

void Envelope::Unpack(const wire::MessageRecord& record, Request& request) const {
    // The caller casts the code straight from the frame's text, with -1 as the fallback, so it may
    // be no member of the enum until this has passed.
    Require(record.Has(Field::Numb) && support::IsEnumMember(request.code), Error::FormatError);
    request.payload =
        request.code == ProcessCode::ChangePassword ? Decipher(record, Field::Desc) : record.Text(Field::Desc);
    request.round = support::ToInt(record.Text(Field::Rund));
    request.stamp = record.Text(Field::Date) + record.Text(Field::Numb);

    Credentials& credentials = request.credentials;
    credentials.user = record.Text(Field::User);
    credentials.externalId = record.Text(Field::Oaut);
    credentials.device = record.Text(Field::Devi);
    // Without a password field the password stays as it was; the user, external id and device are
    // already filled in.
    if (!record.Has(Field::Pass)) return;
    // The form of the user name selects the encoding: all digits means the custom encoder,
    // anything else a block like the one of a changed password.
    credentials.password = wire::StringUtilities::IsAllDigits(credentials.user) ? Undisguise(record.Text(Field::Pass))
                                                                                : Decipher(record, Field::Pass);
}

// A secret is enciphered behind the frame's date and number, so that it cannot be moved to another frame.
std::string Envelope::Decipher(const wire::MessageRecord& record, Field field) const {
    const std::optional<support::Bytes> block = support::FromHex(record.Text(field));
    Require(block.has_value(), Error::SecurityError);
    const std::string plain =
        wire::CryptographicAlgorithm::_3Des(support::AsText(*block), wire::EncryptDecrypt::Decrypt, key_);
    const std::string stamp = record.Text(Field::Date) + record.Text(Field::Numb);
    // A block copied from another frame deciphers well, but begins with that frame's stamp and is
    // refused here.
    Require(plain.starts_with(stamp), Error::SecurityError);

    // With a stamp of 18 characters, the digits stand at 18 to 20 and the secret starts at 21. If
    // "005hello" and some filler follow the stamp, the length 5 cuts the filler off and leaves
    // "hello".
    const int length = ReadNumber(plain, stamp.size(), secretLengthDigits);
    const std::string secret = plain.substr(stamp.size() + secretLengthDigits);
    Require(length >= 0 && length <= support::Length(secret), Error::SecurityError);
    return support::Substring(secret, 0, length);
}

std::string Envelope::Seal(const Reply& reply, Time now, const std::string& number) const {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now).time_since_epoch().count();
    wire::MessageRecord record;
    record[Field::Code] = FieldText(reply.code);
    record[Field::Numb] = number;
    record[Field::Desc] = reply.payload;
    record[Field::Date] = support::DateTime::FromUnixSeconds(seconds).ToString("yyMMddHHmmss");
    record[Field::Erro] = FieldText(reply.error);
    return wire::WriteFrame(record, key_);
}

std::string Envelope::Rejection(std::string_view frame, Time now) const {
    // These fields come from a frame that Open refused, so they serve only to address the answer.
    // If none can be extracted, an empty record takes their place.
    const wire::MessageRecord claimed =
        wire::StringUtilities::ExtractMessageData(frame).value_or(wire::MessageRecord());
    const auto code = static_cast<ProcessCode>(support::ToInt(claimed.Text(Field::Code), -1));
    // A frame that is authentic and still could not be opened is malformed; any other is a matter
    // of security.
    const Error error = wire::FrameIsAuthentic(frame, key_) ? Error::FormatError : Error::SecurityError;
    return Seal({.code = AnswerCode(code), .error = error}, now, claimed.Text(Field::Numb));
}

}  // namespace standin
