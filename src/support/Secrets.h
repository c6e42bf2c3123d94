#pragma once

#include <string>
#include <string_view>

// Keeps credentials out of the log.
namespace support {

// "***" whatever the secret's length. An empty secret stays empty, so that the log still shows that there was none.
std::string Mask(std::string_view secret);

// The text with every occurrence of the secret masked.
std::string MaskIn(std::string_view text, std::string_view secret);

// Whether a field, key or header of this name holds a credential: "Pass", "Own.Password", "purchaseToken", "secretKey".
bool IsSecretName(std::string_view name);

}  // namespace support
