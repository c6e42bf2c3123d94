#include "framework/toolkit/DiffieHellman.h"

#include <stdexcept>

#include "framework/storage/Core.h"
#include "support/Crypto.h"

namespace Quorix::DiffieHellman {

using support::Bytes;
using support::ByteView;

namespace {

constexpr int firstLetter = 'A';

std::uint8_t PowerLetter(int base, std::uint8_t exponentLetter, std::uint8_t p) {
    const auto power =
        Service::Power(static_cast<std::uint8_t>(base), static_cast<std::uint8_t>(exponentLetter - firstLetter));
    return static_cast<std::uint8_t>(power.Mode(p) + firstLetter);
}

}  // namespace

Bigint& Bigint::Assign(std::uint32_t value) {
    number.clear();
    AppendDigits(value);
    return *this;
}

void Bigint::AppendDigits(std::uint32_t value) {
    constexpr size_t mostDigits = 127;
    for (; value > 0; value /= 10) number.push_back(value % 10);
    if (number.size() > mostDigits) throw std::overflow_error("The number has too many digits");
}

Bigint& Bigint::Power(std::uint8_t base, std::uint8_t exponent) {
    Assign(1);
    for (int round = 0; round < exponent; ++round) {
        std::uint32_t carry = 0;
        for (std::uint8_t& digit : number) {
            carry += base * digit;
            digit = carry % 10;
            carry /= 10;
        }
        AppendDigits(carry);
    }
    return *this;
}

std::uint32_t Bigint::Mode(std::uint32_t divisor) const {
    if (divisor == 0) throw std::invalid_argument("The modulus is 0");
    std::uint64_t rest = 0;
    for (auto digit = number.rbegin(); digit != number.rend(); ++digit) rest = (rest * 10 + *digit) % divisor;
    return static_cast<std::uint32_t>(rest);
}

Bigint Service::Power(std::uint8_t x, std::uint8_t y) {
    return Bigint().Power(x, y);
}

Bytes Service::SecretKey(size_t size) {
    constexpr int letters = 25;
    Bytes key;
    while (key.size() < size) {
        for (const std::uint8_t drawn : support::SecureRandomBytes(size - key.size())) {
            // The last few values of a byte would favour the first letters.
            if (drawn < 256 / letters * letters) key.push_back(firstLetter + drawn % letters);
        }
    }
    return key;
}

Bytes Service::PublicKey(ByteView secretKey, std::uint8_t g, std::uint8_t p) {
    Bytes key;
    for (const std::uint8_t letter : secretKey) key.push_back(PowerLetter(g, letter, p));
    return key;
}

Bytes Service::FinalKey(ByteView secretKey, ByteView publicKey, std::uint8_t p) {
    if (publicKey.size() < secretKey.size()) throw std::invalid_argument("The public key is too short");
    Bytes key;
    for (size_t i = 0; i < secretKey.size(); ++i)
        key.push_back(PowerLetter(publicKey[i] - firstLetter, secretKey[i], p));
    return key;
}

Bytes Service::Encrypt(ByteView data, ByteView key) {
    return Core::AddKey(data, key, 1);
}

Bytes Service::Decrypt(ByteView data, ByteView key) {
    return Core::AddKey(data, key, -1);
}

}  // namespace Quorix::DiffieHellman
