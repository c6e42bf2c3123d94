/*
 * Encrypts, decrypts and authenticates byte strings with DES under a 16-byte key. All cipher work
 * passes through DesBuffer, which pads its input to whole blocks and picks the direction; triple
 * DES differs only in handing it the whole key instead of one half. The MAC chains single-DES
 * blocks under the first half of the key and brings in the second half at the end, and both the
 * hexadecimal form and the check start from those same raw bytes. The one piece of shared state is
 * the master key, which serves wherever a caller passes no key.
 */
#include "protocol/wire/CryptographicAlgorithm.h"

#include "protocol/wire/HexString.h"
#include "support/Bytes.h"
#include "support/Crypto.h"

namespace Lumo::Tarvelund::GameClient {

using support::AsBytes;
using support::AsText;

// Text that is not hexadecimal and text of the wrong length both end in nullopt. The size test has
// to come before the copy, which writes as many bytes as were parsed into a fixed array of 16.
std::optional<CipherKey> ParseCipherKey(std::string_view hex) {
    const auto bytes = support::FromHex(hex);
    CipherKey key{};
    if (!bytes || bytes->size() != key.size()) return std::nullopt;
    std::ranges::copy(*bytes, key.begin());
    return key;
}

namespace CryptographicAlgorithm {
namespace {

// The DES block in bytes; it is also the length of one key half and of a MAC.
constexpr std::size_t BlockSize = 8;

// No lock guards this, so it must be written before other threads start to read it.
CipherKey masterKey{};

// One step of the CBC chain: the previous result is mixed into the block by XOR, then encrypted.
// The chain value is taken by copy and overwritten in place. Both it and the block must hold at
// least eight bytes, which GenerateMac ensures by padding first.
std::string DesBlockEncrypt(std::string iv, std::string_view block, std::string_view key) {
    for (std::size_t i = 0; i < BlockSize; ++i) iv[i] ^= block[i];
    return DesBuffer(iv, key, EncryptDecrypt::Encrypt);
}

// Splits the key into bytes 0 to 7 as K1 and bytes 8 to 15 as K2, so that making and checking a
// MAC cannot disagree on the halves.
std::string MacBytes(std::string_view data, const CipherKey& key) {
    return GenerateMac(AsText(key).substr(0, BlockSize), AsText(key).substr(BlockSize), data);
}

}  // namespace

// Returns a reference to the stored key, not a copy, so a later SetMasterKey shows through it. As
// a default argument it is evaluated anew at each call.
const CipherKey& MasterKey() {
    return masterKey;
}

void SetMasterKey(const CipherKey& key) {
    masterKey = key;
}

std::string _3Des(std::string_view data, EncryptDecrypt operation, const CipherKey& key) {
    return DesBuffer(data, AsText(key), operation);  // The key's length selects the triple form.
}

// Decryption pads its input too, and nothing here strips padding afterwards, so a caller that
// needs the exact length has to know it from elsewhere. The padded temporary lives until the end
// of the full expression, long enough for the cipher to read it.
std::string DesBuffer(std::string_view data, std::string_view key, EncryptDecrypt operation) {
    const auto cipher = operation == EncryptDecrypt::Encrypt ? support::DesEncrypt : support::DesDecrypt;
    return std::string(AsText(cipher(AsBytes(key), AsBytes(PadData(data)))));
}

// The outer remainder keeps data that already fills its blocks from gaining another: 13 bytes get
// 8 - 5 = 3 more, while 16 bytes give 8 % 8 = 0. Empty data stays empty.
std::string PadData(std::string_view data, char padChar) {
    return std::string(data).append((BlockSize - data.size() % BlockSize) % BlockSize, padChar);
}

// XORs neighbouring digest bytes into eight: i = 1 takes bytes 2 and 3, i = 8 takes bytes 16 and
// 17, which stays inside the 20 bytes of a SHA-1 digest.
std::string HashByteForMac(std::string_view data) {
    const support::Bytes digest = support::Sha1(AsBytes(data));
    std::string fold;
    for (std::size_t i = 1; i <= BlockSize; ++i) fold += static_cast<char>(digest[2 * i] ^ digest[2 * i + 1]);
    return fold;
}

// The chain starts from a zero block and runs under k1 alone, each block depending on all before
// it. With 13 bytes of data the loop runs twice, at 0 and 8; with empty data it does not run, and
// the zero block goes straight to the last step.
std::string GenerateMac(std::string_view k1, std::string_view k2, std::string_view data, char padChar) {
    const std::string padded = PadData(data, padChar);
    std::string chain(BlockSize, '\0');
    for (std::size_t start = 0; start < padded.size(); start += BlockSize)
        chain = DesBlockEncrypt(chain, std::string_view(padded).substr(start, BlockSize), k1);
    // Only the final chain value goes through k2: decrypted with k2, then encrypted again with k1.
    // The order of the two calls is part of the algorithm, and swapping them gives a different
    // MAC.
    return DesBuffer(DesBuffer(chain, k2, EncryptDecrypt::Decrypt), k1, EncryptDecrypt::Encrypt);
}

std::string GenerateMacIso919(std::string_view data, const CipherKey& key) {
    return HexString::OfBytes(MacBytes(data, key)).HexStr();
}

// Compares decoded bytes rather than text, which is why the case of the digits does not matter. A
// MAC that does not parse as hexadecimal is rejected before any MAC is computed.
bool CheckIsoMacIso919(std::string_view data, std::string_view mac, const CipherKey& key) {
    const auto claimed = support::FromHex(mac);
    return claimed && support::SecureEquals(*claimed, AsBytes(MacBytes(data, key)));
}

}  // namespace CryptographicAlgorithm
}  // namespace Lumo::Tarvelund::GameClient
