#pragma once

#include <string>
#include <string_view>

#include "support/Bytes.h"

// The framework's identity and key material, derived on first use from the device's id and the deployment settings
// `cryptokey` and `salt`. Changing either setting makes what was stored under the old ones unreadable.
namespace Quorix::Core {

inline constexpr std::string_view Version = "7.1.8";

// As the platform gives it.
const std::string& BaseDeviceId();
// These two are 32 upper-case hexadecimal digits.
const std::string& DeviceId();
const std::string& Salt();
const support::Bytes& CryptoKey();

const std::string& GameName();
void SetGameName(std::string name);
// The identifier's last part; without one, the product's name in lower case and without spaces.
std::string GetGameName(std::string_view identifier, std::string_view productName);

// Keeps data out of plain sight, and no more than that: a secret belongs in the engine's KeyStore.
support::Bytes Encrypt(support::ByteView data);
support::Bytes Decrypt(support::ByteView data);
// What both do: adds the repeated key to the bytes, or with a sign of -1 takes it off.
support::Bytes AddKey(support::ByteView data, support::ByteView key, int sign);

}  // namespace Quorix::Core
