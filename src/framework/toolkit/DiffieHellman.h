#pragma once

#include <cstdint>
#include <vector>

#include "support/Bytes.h"

// Lets two parties agree on a key of letters without sending it, one small exchange for each letter. With a modulus
// of one byte it keeps out only the idly curious.
namespace Quorix::DiffieHellman {

// A number of up to 127 decimal digits.
class Bigint {
public:
    Bigint() = default;
    explicit Bigint(std::uint32_t value) { Assign(value); }

    Bigint& Assign(std::uint32_t value);
    // Throws std::overflow_error when the result has too many digits.
    Bigint& Power(std::uint8_t base, std::uint8_t exponent);
    int Length() const { return static_cast<int>(number.size()); }
    // The remainder. Throws std::invalid_argument for 0.
    std::uint32_t Mode(std::uint32_t divisor) const;

private:
    void AppendDigits(std::uint32_t value);

    std::vector<std::uint8_t> number{0};  // The least significant digit first.
};

// Keys that are empty or too short throw std::invalid_argument.
namespace Service {

Bigint Power(std::uint8_t x, std::uint8_t y);
// Capitals from A to Y, from the system's secure source.
support::Bytes SecretKey(size_t size);
support::Bytes PublicKey(support::ByteView secretKey, std::uint8_t g, std::uint8_t p);
// The same for both parties, from one's own secret key and the other's public one.
support::Bytes FinalKey(support::ByteView secretKey, support::ByteView publicKey, std::uint8_t p);

// Adds and subtracts the key, repeated as often as it takes.
support::Bytes Encrypt(support::ByteView data, support::ByteView key);
support::Bytes Decrypt(support::ByteView data, support::ByteView key);

}  // namespace Service
}  // namespace Quorix::DiffieHellman
