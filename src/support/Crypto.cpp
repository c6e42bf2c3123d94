/*
 * Wraps OpenSSL for digests, DES, authenticated AES encryption, random bytes and UUIDs. Both
 * ciphers run through the Cipher class, which owns an OpenSSL context for a single pass. Seal and
 * Unseal share StartSealing and one layout: a 12-byte nonce, the cipher text and a 16-byte tag.
 * OpenSSL failures go through Check and throw, but a tag that does not match is an expected
 * outcome and makes Unseal return nothing.
 */
#include "support/Crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "support/Text.h"

namespace support {
namespace {

constexpr size_t desBlockSize = 8;
constexpr size_t sealKeySize = 32;
constexpr size_t nonceSize = 12;
constexpr size_t tagSize = 16;

void Check(int result) {
    if (result != 1) throw std::runtime_error("A cryptographic operation failed");
}

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
    Bytes digest(EVP_MD_get_size(algorithm));
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr));
    return digest;
}

// The values 0 and 1 are what EVP_CipherInit_ex takes for decrypting and encrypting, so the order
// matters.
enum class Direction { Decrypt, Encrypt };

// One run of a cipher whose output is as long as its input.
class Cipher {
public:
    Cipher(const EVP_CIPHER* algorithm, Direction direction, ByteView key, ByteView nonce = {}) {
        Check(context_ != nullptr);
        Check(EVP_CipherInit_ex(context_.get(), algorithm, nullptr, key.data(), nonce.data(),
                                static_cast<int>(direction)));
        // Block padding would add a block when encrypting and hold one back when decrypting, yet
        // Transform counts on an output as long as its input.
        Check(EVP_CIPHER_CTX_set_padding(context_.get(), 0));
    }

    void Authenticate(ByteView label) { Update(nullptr, label); }

    Bytes Transform(ByteView input) {
        Bytes output(input.size());
        Update(output.data(), input);
        return output;
    }

    // When encrypting, this completes the tag; when decrypting, it compares the tag set before,
    // and false means a mismatch.
    bool Finish() {
        std::uint8_t rest[EVP_MAX_BLOCK_LENGTH];
        int size = 0;
        return EVP_CipherFinal_ex(context_.get(), rest, &size) == 1;
    }

    void ExchangeTag(int operation, Bytes& tag) {
        Check(EVP_CIPHER_CTX_ctrl(context_.get(), operation, static_cast<int>(tag.size()), tag.data()));
    }

private:
    void Update(std::uint8_t* output, ByteView input) {
        if (input.empty()) return;
        int size = 0;
        Check(EVP_CipherUpdate(context_.get(), output, &size, input.data(), static_cast<int>(input.size())));
    }

    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context_{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

void Append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

Bytes Des(Direction direction, ByteView key, ByteView data) {
    if (key.size() != desBlockSize && key.size() != 2 * desBlockSize) throw std::invalid_argument("Bad DES key size");
    if (data.size() % desBlockSize != 0) throw std::invalid_argument("DES needs whole blocks");
    // Triple DES with equal halves is single DES, which OpenSSL offers only through its legacy provider.
    Bytes halves(key.begin(), key.end());
    // Appends `key` and not `halves`, for a vector cannot insert a range of itself. With K twice,
    // EDE encrypts, decrypts and encrypts under K, which leaves one encryption.
    if (key.size() == desBlockSize) Append(halves, key);
    return Cipher(EVP_des_ede_ecb(), direction, halves).Transform(data);
}

Cipher StartSealing(Direction direction, ByteView key, ByteView nonce, ByteView label) {
    if (key.size() != sealKeySize) throw std::invalid_argument("Bad AES key size");
    Cipher cipher(EVP_aes_256_gcm(), direction, key, nonce);
    cipher.Authenticate(label);
    return cipher;
}

}  // namespace

Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}

Bytes Sha1(ByteView data) {
    return Digest(EVP_sha1(), data);
}

Bytes Sha256(ByteView data) {
    return Digest(EVP_sha256(), data);
}

std::string AsciiMd5Hex(std::string_view text) {
    return ToHex(Md5(AsBytes(ToAscii(text))));
}

Bytes DesEncrypt(ByteView key, ByteView data) {
    return Des(Direction::Encrypt, key, data);
}

Bytes DesDecrypt(ByteView key, ByteView data) {
    return Des(Direction::Decrypt, key, data);
}

Bytes Seal(ByteView key, ByteView plain, ByteView label) {
    Bytes sealed = SecureRandomBytes(nonceSize);
    // `sealed` holds just the nonce here, so it can serve as one; the cipher text is appended
    // afterwards.
    Cipher cipher = StartSealing(Direction::Encrypt, key, sealed, label);
    Append(sealed, cipher.Transform(plain));
    Check(cipher.Finish());
    Bytes tag(tagSize);
    cipher.ExchangeTag(EVP_CTRL_GCM_GET_TAG, tag);
    Append(sealed, tag);
    return sealed;
}

std::optional<Bytes> Unseal(ByteView key, ByteView sealed, ByteView label) {
    // Keeps the length in the subspan below from wrapping around. Exactly 28 bytes are valid in
    // form and stand for an empty plain text.
    if (sealed.size() < nonceSize + tagSize) return std::nullopt;
    Cipher cipher = StartSealing(Direction::Decrypt, key, sealed.first(nonceSize), label);
    Bytes plain = cipher.Transform(sealed.subspan(nonceSize, sealed.size() - nonceSize - tagSize));
    Bytes tag(sealed.end() - tagSize, sealed.end());
    cipher.ExchangeTag(EVP_CTRL_GCM_SET_TAG, tag);
    // Until this succeeds, `plain` is unverified and must not leave the function.
    if (!cipher.Finish()) return std::nullopt;
    return plain;
}

bool SecureEquals(ByteView a, ByteView b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    if (count > 0) Check(RAND_bytes(bytes.data(), static_cast<int>(count)));
    return bytes;
}

std::string NewGuid() {
    Bytes bytes = SecureRandomBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // Version 4.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // The standard variant.
    std::string text = ToLower(ToHex(bytes));
    // The positions count the dashes already inserted, so they must go in ascending order to split
    // 32 digits as 8-4-4-4-12.
    for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
    return text;
}

}  // namespace support
