/*
 * Checks the text protocol from both ends: how requests become frames, how frames are cut out of a
 * byte stream and read back, and how passwords are hidden on the way. The Frames fixture fixes the
 * master key and the clock, so dates and blocks can be predicted, while message numbers run on
 * from test to test. Its tests build a record, pass it to CreateMessage or WriteFrame, and compare
 * the text or read it back with the same key. The splitter, encoder and credential suites need
 * none of that shared state.
 */
#include <gmock/gmock.h>

#include "protocol/link/GameClient.h"
#include "protocol/wire/Frame.h"
#include "protocol/wire/HexString.h"
#include "protocol/wire/KolvaneCustomEncoder.h"
#include "protocol/wire/StringUtilities.h"
#include "support/DateTime.h"
#include "support/FormatError.h"
#include "support/Text.h"
#include "tests/common/LogWatch.h"

// MACs and password blocks here were made with `openssl enc -des-ede -nopad`, unless a standard is named.
namespace Lumo::Tarvelund::GameClient {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Frames : public testing::Test {
protected:
    // Member initialisers run before this body, so the key is already parsed here. Both settings
    // are global. The clock stands at 09:30:00 local time, which frames carry as 240315093000.
    Frames() {
        CryptographicAlgorithm::SetMasterKey(key);
        support::SetWallClock([] { return support::DateTime(2024, 3, 15, 9, 30, 0).ToUniversalTime(); });
    }

    ~Frames() override {
        support::SetWallClock({});
        ApplicationVersion.clear();
    }

    // Message numbers run on for as long as the process lives, so a test takes the one that its frame was given.
    static std::string LastNumber() { return fmt::format("{:06}", StringUtilities::GetNewMessageNumber() - 1); }

    // The block that a secret travels in: the frame's date and number go in with it.
    static std::string Block(const std::string& number, const std::string& secret) {
        // The length counts characters, not bytes. With "secret" the plain text is 12 + 6 + 3 + 6
        // = 27 bytes, which padding brings to 32, or 64 hex digits.
        const std::string plain = fmt::format("240315093000{}{:03}{}", number, support::Length(secret), secret);
        return Hex(CryptographicAlgorithm::_3Des(plain, EncryptDecrypt::Encrypt));
    }

    static MessageRecord Request(const std::string& code) {
        MessageRecord record = CreateEmptyMessage();
        record[Field::Code] = code;
        return record;
    }

    // A received frame around any text.
    static std::string Sealed(const std::string& body) {
        // The length is zeros whatever the body's size, just as FrameSplitter hands frames on, so
        // ReadFrame must not depend on it.
        return "0000" + body + CryptographicAlgorithm::GenerateMacIso919(CryptographicAlgorithm::HashByteForMac(body));
    }

    static std::string Hex(const std::string& bytes) { return HexString::OfBytes(bytes).HexStr(); }

    // Two-key triple DES needs 16 bytes, hence 32 hex digits. Sixteen digits give nullopt, as the
    // cipher test shows.
    const CipherKey key = *ParseCipherKey("0123456789abcdefFEDCBA9876543210");
    const std::string secretBlock = "1D03F1B8C253B2DCF09C55E597D42E6736A437215283F78580F1B6E2453E252A";
};

TEST_F(Frames, CiphersMatchPublishedVectors) {
    using namespace CryptographicAlgorithm;
    // The prefix, spaces, tab and line end are there to be skipped; the bytes are those of
    // 0123456789abcdef.
    const std::string k1 = HexString("0x01 23 45 67\t89abcdef\r\n").Bytes();
    const std::string k2 = HexString("FEDCBA9876543210").Bytes();
    EXPECT_EQ(Hex(DesBuffer("Now is t", k1, EncryptDecrypt::Encrypt)), "3FA40E8A984D4815");  // FIPS 81
    EXPECT_EQ(Hex(GenerateMac(k1, k2, "Now is the time for all ")), "A1C72E74EA3FA9B6");     // ISO/IEC 9797-1
    // The 24 bytes above fill three DES blocks exactly; these 22 leave the last block short, so
    // the padding is tested too.
    EXPECT_EQ(Hex(GenerateMac(k1, k2, "Now is the time for it")), "2E2B1428CC78254F");
    EXPECT_EQ(_3Des(HexString(secretBlock).Bytes(), EncryptDecrypt::Decrypt), PadData("240315093000000001006secret"));
    EXPECT_EQ(ParseCipherKey("0123456789abcdef"), std::nullopt);
}

TEST_F(Frames, ARequestIsWrittenByteForByte) {
    // Set so that VERS differs from CVER, which keeps its own 1.18.1.1.
    ApplicationVersion = "1.2.41";
    MessageRecord record = Request("21");
    record[Field::Rund] = "0";
    record[Field::Devi] = "DEV42";
    // An empty field is left out of the frame altogether, tag and length included.
    record[Field::Oaut] = "";
    const std::optional<std::string> frame = CreateMessage(record);
    // LastNumber uses up a number itself, so it has to come after CreateMessage and be called once
    // per frame. The fields follow the writer's own order: DEVI comes before RUND although it was
    // set later.
    const std::string body = "CODE000221NUMB0006" + LastNumber() +
                             "DATE0012240315093000VERS00061.2.41DEVI0005DEV42CVER00081.18.1.1RUND00010";
    // The length covers the body and the MAC but not itself: 96 bytes of fields and 16 hex digits
    // make 112.
    EXPECT_EQ(frame,
              "0112" + body + CryptographicAlgorithm::GenerateMacIso919(CryptographicAlgorithm::HashByteForMac(body)));
}

TEST_F(Frames, FieldsCountCharactersAndTheFrameCountsBytes) {
    MessageRecord record;
    // Four letters and an emoji that counts as two, as in UTF-16, give a field length of 6. In
    // UTF-8 they take 8 + 4 = 12 bytes, so the frame holds 8 + 12 + 16 = 36.
    record[Field::Desc] = "سلام🙂";
    const std::string frame = WriteFrame(record, key);
    EXPECT_THAT(frame, testing::StartsWith("0036DESC0006سلام🙂"));
    EXPECT_EQ(ReadFrame(frame, key), record);
}

TEST_F(Frames, APasswordTravelsAsABlock) {
    MessageRecord record = Request("0");
    record[Field::User] = "fox@example.org";
    record[Field::Pass] = "سلامت";
    const std::string frame = *CreateMessage(record);
    // Five letters take ten bytes, so 12 + 6 + 3 + 10 = 31 bytes are padded to 32 and written as
    // 64 hex digits.
    EXPECT_THAT(frame, HasSubstr("PASS0064" + Block(LastNumber(), "سلامت")));
}

TEST_F(Frames, AnAutomaticAccountEncodesItsPasswordButANewOneIsABlock) {
    MessageRecord record = Request("46");
    record[Field::User] = "1234567890";
    record[Field::Pass] = "old-one";
    record[Field::Desc] = "secret";
    const MessageRecord sent = *ReadFrame(*CreateMessage(record), key);
    EXPECT_EQ(KolvaneCustomEncoder::Decode(sent.Text(Field::Pass)), "old-one");
    // The number is taken from the frame that was read, so this holds however many numbers were
    // used before.
    EXPECT_EQ(sent[Field::Desc], Block(sent.Text(Field::Numb), "secret"));
    EXPECT_EQ(sent[Field::Vers], "1.18.1.1");
}

TEST_F(Frames, WhatCannotBeSentGivesNoFrame) {
    // The last two are real numbers but are refused with nothing except a code; the test above
    // shows 46 accepted once the user and both passwords are given.
    for (const char* code : {"", "x", "36", "46"}) {
        MessageRecord record = Request(code);
        EXPECT_EQ(CreateMessage(record), std::nullopt) << code;
    }

    MessageRecord record = Request("41");
    // Starts with one character because an empty field would be left out, and its tag and length
    // would then be missing from the sum below.
    record[Field::Desc] = "x";
    // What is left until the part after the length reaches its limit. Message numbers keep six
    // digits, so the next frame differs only by the text added, one byte for each x.
    const std::size_t room = FrameLengthSize + MaxShortLength - CreateMessage(record)->size();
    record[Field::Desc]->append(room, 'x');
    EXPECT_THAT(*CreateMessage(record), testing::StartsWith("9999"));
    record[Field::Desc]->append("x");
    // Has to stand before the call that logs the error.
    tests::ExpectError("too long");
    EXPECT_EQ(CreateMessage(record), std::nullopt);
}

TEST_F(Frames, LongLengthsAnyCaseAndRepeatedTagsAreRead) {
    // Mixes lower-case tags, a USER given twice, of which the last wins, and a long length: -001
    // announces eight more digits, here 00000002 for "hi".
    std::string frame = Sealed("code00041003USER0003oldUser0003FoxERRO00010DESC-00100000002hiNUMB00017");
    frame.replace(frame.size() - 16, 16, support::ToLower(frame.substr(frame.size() - 16)));
    const ParseResult reply = ParseMessage(frame, true);
    EXPECT_EQ(reply.ProcessCode, ProcessCode::PairingResponse);
    EXPECT_EQ(reply.Username, "Fox");
    EXPECT_EQ(*reply.Value<std::string>(), "hi");

    // Without decoding, the value is the code's text instead of the description.
    const ParseResult undecoded = Message::ParseMessage(frame, false, true);
    EXPECT_EQ(undecoded.MessageNumber, "7");
    EXPECT_EQ(*undecoded.Value<std::string>(), "1003");
}

TEST_F(Frames, ForgedOrGarbledOnesAreFormatErrors) {
    const std::string good = Sealed("CODE00041003ERRO00010");
    const std::string forged = support::Replace(good, "1003", "1001");
    // The second argument turns the MAC check on; without it the altered code goes through.
    EXPECT_TRUE(ParseMessage(forged, false).Succeeded());

    // The sealed ones carry a matching MAC, so it is their fields that are refused: an unknown
    // tag, a length that is no number, one past the end and a negative one. Nineteen characters
    // cannot hold the 4 of the length and the 16 of the MAC.
    for (const std::string& frame :
         {forged, good.substr(0, good.size() - 1) + "G", good.substr(0, 19), std::string(), Sealed("NOPE00011"),
          Sealed("CODE00x41003"), Sealed("DESC9999abc"), Sealed("DESC-001-0000001abc")}) {
        const ParseResult reply = ParseMessage(frame, true);
        EXPECT_EQ(reply.ErrorType, Error::FormatError) << frame;
        EXPECT_EQ(reply.ProcessCode, std::nullopt) << frame;
    }
}

TEST(FrameSplitter, FindsFramesHoweverTheBytesArrive) {
    const std::string body(12345, 'x');
    // Holds a short frame, an empty one, a long one and another short one, then half a length that
    // must yield nothing. 0001 announces a long length in the next eight digits, as 12345 does not
    // fit in four.
    const std::string stream =
        "0003abc0000"
        "000100012345" +
        body + "0002de00";
    // Single bytes and fives cut through lengths and bodies; 20000 is more than the whole stream
    // and delivers it at once.
    for (const std::size_t step : {1, 5, 20000}) {
        FrameSplitter splitter;
        std::vector<std::string> frames;
        for (std::size_t start = 0; start < stream.size(); start += step) {
            splitter.Append(stream.substr(start, step));
            while (const auto frame = splitter.Next()) frames.push_back(*frame);
        }
        EXPECT_THAT(frames, ElementsAre("0000abc", "0000", "0000" + body, "0000de")) << step;
    }
}

TEST(FrameSplitter, ALengthMustBeDigitsAndAtMost16MiB) {
    // 16777216 is 16 MiB exactly: the splitter goes on waiting for the rest. One byte more breaks
    // it, as do signs and spaces that a lenient number parser would accept.
    const std::pair<std::string, bool> cases[]{{"000116777216", false}, {"000116777217", true}, {"00x5", true},
                                               {"-005", true},          {" 005", true},         {"0001+0000005", true}};
    for (const auto& [stream, broken] : cases) {
        FrameSplitter splitter;
        splitter.Append(stream + "abcde");
        EXPECT_EQ(splitter.Next(), std::nullopt) << stream;
        EXPECT_EQ(splitter.Broken(), broken) << stream;
    }
}

TEST(CustomEncoder, DecodesWhatItEncodesAndNothingElse) {
    using namespace KolvaneCustomEncoder;
    // The marked characters are a and c, at indexes 0 and 2: the text begins with the first one's
    // position counted from one, 001, and ends with their count, 002.
    EXPECT_EQ(Decode("001003a15bc3271002"), "abc");
    EXPECT_EQ(Encode(""), "000");

    // A fixed seed makes the random choices repeat, so thirty rounds either meet all three
    // patterns on each run or on none.
    support::Random generator(1);
    std::set<std::string> counts;
    for (int round = 0; round < 30; ++round) {
        const std::string encoded = Encode("123456789", generator);
        counts.insert(encoded.substr(0, 3) + encoded.substr(encoded.size() - 3));
        // Digits in the text must not be mistaken for those the encoder adds, and 1200 characters
        // go beyond what a three-digit position can number.
        for (const std::string& text : {std::string("123456789"), std::string("رمز🙂🙂a🙂"), std::string(1200, '7')})
            EXPECT_EQ(Decode(Encode(text, generator)), text);
    }
    // Indexes count from zero. Of nine, 0, 2, 4, 6 and 8 are even, giving 001 and 005; 1, 3, 5 and
    // 7 are odd, giving 002 and 004; 2, 3, 5 and 7 are prime, giving 003 and 004.
    EXPECT_THAT(counts, ElementsAre("001005", "002004", "003004"));  // First position and count: even, odd, prime.

    for (const char* text : {"", "ab", "abc", "005", "009a15001", "001ab5001", "001a95001", "-01a15001", "a-01"})
        EXPECT_THROW(Decode(text), support::FormatError) << text;
}

TEST(Credentials, AreValidatedAndShown) {
    using namespace StringUtilities;
    EXPECT_TRUE(UsernameAndPasswordStringsAreValid("a", "123456"));
    EXPECT_FALSE(UsernameAndPasswordStringsAreValid("", "123456"));
    // Five letters are too few although they take ten bytes: characters are counted.
    EXPECT_FALSE(UsernameAndPasswordStringsAreValid("a", "سلامت"));
    // Digits of other scripts count, and a single line end after them is let through.
    for (const char* text : {"12", "۱۲", "12\n"}) EXPECT_TRUE(IsAllDigits(text)) << text;
    for (const char* text : {"", "\n", "1 2", "12\n\n"}) EXPECT_FALSE(IsAllDigits(text)) << text;
    EXPECT_EQ(KeepDigitsOnly("12345 - ۶a"), "12345۶");
    EXPECT_EQ(FormatAsAllDigitUsername("1234567890"), "12345 - 67890");
    EXPECT_EQ(FormatAsAllDigitUsername("123456789012"), "12345 - 6789012");
    EXPECT_EQ(FormatAsAllDigitUsername("1234567"), "1234567");
    EXPECT_EQ(GetSubset("abcdef", 1, 3), "bcd");
    // A range that runs past the end gives the whole text back, not the part that exists.
    EXPECT_EQ(GetSubset("abc", 1, 3), "abc");
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
