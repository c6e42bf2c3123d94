/*
 * Checks the byte helpers: text encodings, digests, DES, sealing and bzip2. Known vectors fix the
 * exact output, and round trips show that each pair of functions undoes the other. Broken input is
 * tested too, and the way it is reported differs: decoders and Unseal return an empty optional,
 * while the DES functions and Bzip2Decompress throw.
 */
#include <gmock/gmock.h>

#include "support/Bzip2.h"
#include "support/Crypto.h"

namespace {

using namespace support;

// Throws on bad hex, so a mistyped constant fails the test that uses it.
Bytes Hex(std::string_view text) {
    return FromHex(text).value();
}

TEST(Bytes, TextFormsGoBothWaysAndAreStrict) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}};
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
    }
    // Line breaks are skipped; missing or misplaced padding and the URL alphabet are refused
    // below.
    EXPECT_EQ(FromBase64("Zm\r\n9v"), ToBytes("foo"));
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm9-"}) EXPECT_EQ(FromBase64(bad), std::nullopt) << bad;

    EXPECT_EQ(ToHex(Hex("00aFff")), "00AFFF");
    for (const char* bad : {"0", "0G", "-1", " 1"}) EXPECT_EQ(FromHex(bad), std::nullopt) << bad;
    // The Arabic letter is escaped as its two UTF-8 bytes, and a space becomes %20, not a plus.
    EXPECT_EQ(EscapeUrl("a b+&\nس"), "a%20b%2B%26%0A%D8%B3");
}

TEST(Crypto, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(AsciiMd5Hex("abc"), "900150983CD24FB0D6963F7D28E17F72");
    // A character outside ASCII is hashed as one question mark, though it takes two bytes.
    EXPECT_EQ(AsciiMd5Hex("aس"), AsciiMd5Hex("a?"));
    EXPECT_EQ(ToHex(Sha1(AsBytes("abc"))), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(ToHex(Sha256({})), "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
}

TEST(Crypto, TripleDesIsThreeSingleSteps) {
    const Bytes first = Hex("133457799BBCDFF1");
    const Bytes second = Hex("0E329232EA6D0D73");
    const Bytes both = Hex(ToHex(first) + ToHex(second));
    EXPECT_EQ(ToHex(DesEncrypt(first, Hex("0123456789ABCDEF"))), "85E813540F0AB405");

    const Bytes data = ToBytes("two whole blocks");
    // A 16-byte key encrypts with its first half, decrypts with the second and encrypts with the
    // first again. This also holds over two blocks because they are not chained.
    EXPECT_EQ(DesEncrypt(both, data), DesEncrypt(first, DesDecrypt(second, DesEncrypt(first, data))));
    EXPECT_EQ(DesDecrypt(both, DesEncrypt(both, data)), data);
    EXPECT_THROW(DesEncrypt(first, AsBytes("short")), std::invalid_argument);
    EXPECT_THROW(DesEncrypt(AsBytes("short"), data), std::invalid_argument);
}

TEST(Crypto, SealedDataOpensOnlyUnchangedAndUnderItsKey) {
    const Bytes key = SecureRandomBytes(32);
    const Bytes sealed = Seal(key, AsBytes("secret"));
    EXPECT_EQ(Unseal(key, sealed), ToBytes("secret"));
    EXPECT_EQ(Unseal(key, Seal(key, {})), Bytes());
    // Sealing the same data twice gives different bytes, so sealed values cannot be compared for
    // equality.
    EXPECT_NE(Seal(key, AsBytes("secret")), sealed);
    EXPECT_EQ(Unseal(SecureRandomBytes(32), sealed), std::nullopt);
    EXPECT_EQ(Unseal(key, sealed, AsBytes("another label")), std::nullopt);
    // Flips one bit in each byte in turn and tries each shorter prefix, down to the empty one.
    for (size_t i = 0; i < sealed.size(); ++i) {
        Bytes changed = sealed;
        changed[i] ^= 1;
        EXPECT_EQ(Unseal(key, changed), std::nullopt) << i;
        EXPECT_EQ(Unseal(key, ByteView(sealed).first(i)), std::nullopt) << i;
    }
}

TEST(Bzip2, UnpacksUpToTheLimitAndRefusesBrokenStreams) {
    const Bytes data(200'000, 'x');
    const Bytes stream = Bzip2Compress(data);
    EXPECT_EQ(Bzip2Decompress(stream, SIZE_MAX), data);
    // Reaching the limit cuts the output short and is no error.
    EXPECT_EQ(Bzip2Decompress(stream, 3), ToBytes("xxx"));
    EXPECT_EQ(Bzip2Decompress(Bzip2Compress({}), 10), Bytes());
    EXPECT_THROW(Bzip2Decompress(ByteView(stream).first(stream.size() / 2), SIZE_MAX), FormatError);
    EXPECT_THROW(Bzip2Decompress(AsBytes("not a stream"), 10), FormatError);
    EXPECT_THROW(Bzip2Decompress({}, 10), FormatError);
}

}  // namespace
