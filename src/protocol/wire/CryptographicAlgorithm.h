#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Tarvelund::GameClient {

// Two DES keys: K1 in the first eight bytes, K2 in the rest.
using CipherKey = std::array<std::uint8_t, 16>;

// Nothing unless the text is exactly 32 hexadecimal digits.
std::optional<CipherKey> ParseCipherKey(std::string_view hex);

enum class EncryptDecrypt { Encrypt, Decrypt };

// The ciphers that the server speaks. Data is held in byte strings; all of it may be used from any thread.
namespace CryptographicAlgorithm {

// The key shared with the server, from the deployment settings. Set it before the link starts.
const CipherKey& MasterKey();
void SetMasterKey(const CipherKey& key);

// Two-key triple DES, block by block, over the data padded with zeros.
std::string _3Des(std::string_view data, EncryptDecrypt operation, const CipherKey& key = MasterKey());

// Single DES with a key of eight bytes, block by block, over the data padded with zeros.
std::string DesBuffer(std::string_view data, std::string_view key, EncryptDecrypt operation);

// Fills the data up to a whole number of blocks.
std::string PadData(std::string_view data, char padChar = 0);

// The SHA-1 digest folded into one block.
std::string HashByteForMac(std::string_view data);

// ISO/IEC 9797-1 MAC algorithm 3 with DES: eight bytes.
std::string GenerateMac(std::string_view k1, std::string_view k2, std::string_view data, char padChar = 0);

// That MAC as 16 upper-case hexadecimal digits; the check takes either case.
std::string GenerateMacIso919(std::string_view data, const CipherKey& key = MasterKey());
bool CheckIsoMacIso919(std::string_view data, std::string_view mac, const CipherKey& key = MasterKey());

}  // namespace CryptographicAlgorithm
}  // namespace Lumo::Tarvelund::GameClient
