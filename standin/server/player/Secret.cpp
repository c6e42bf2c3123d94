/*
 * Stores a secret as one hex string that holds a random salt followed by its PBKDF2-SHA256 key,
 * and checks a secret by stretching it again with the salt read back from that string.
 */
#include "standin/server/player/Secret.h"

#include <stdexcept>

#include <openssl/evp.h>

#include "support/Crypto.h"

namespace standin::Secret {
namespace {

constexpr std::size_t saltSize = 16;
constexpr int hashSize = 32;
constexpr int rounds = 10000;

// The salt, and PBKDF2 of the secret behind it.
support::Bytes Stretch(std::string_view secret, support::ByteView salt) {
    support::Bytes result(salt.begin(), salt.end());
    result.resize(saltSize + hashSize);
    if (PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()), salt.data(), saltSize, rounds, EVP_sha256(),
                          hashSize, &result[saltSize]) != 1) {
        throw std::runtime_error("A secret could not be hashed");
    }
    return result;
}

}  // namespace

std::string Hash(std::string_view secret) {
    return support::ToHex(Stretch(secret, support::SecureRandomBytes(saltSize)));
}

bool Matches(std::string_view secret, std::string_view hash) {
    const std::optional<support::Bytes> stored = support::FromHex(hash);
    // The length is tested before first(saltSize) is taken, so a short value is refused and not
    // read past its end.
    return stored && stored->size() == saltSize + hashSize &&
           support::SecureEquals(*stored, Stretch(secret, support::ByteView(*stored).first(saltSize)));
}

std::string RandomDigits(int count) {
    std::string digits;
    while (std::ssize(digits) < count) {
        const std::uint8_t byte = support::SecureRandomBytes(1).front();
        // Bytes 250 to 255 are drawn again: 256 is no multiple of 10, and keeping them would make
        // 0 to 5 likelier than 6 to 9.
        if (byte < 250) digits += static_cast<char>('0' + byte % 10);
    }
    return digits;
}

}  // namespace standin::Secret
