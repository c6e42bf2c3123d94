/*
 * Masks secrets in text and recognises the names of fields that hold them.
 */
#include "support/Secrets.h"

#include <algorithm>
#include <array>

#include "support/Text.h"

namespace support {

std::string Mask(std::string_view secret) {
    return secret.empty() ? "" : "***";
}

std::string MaskIn(std::string_view text, std::string_view secret) {
    // An empty secret leaves the text as it is, because Replace finds nothing to split at.
    return Replace(text, secret, Mask(secret));
}

bool IsSecretName(std::string_view name) {
    // Must be lower case, since the name is lowered before the comparison. Only the end counts:
    // "userToken" matches, "tokenCount" does not.
    static constexpr std::array endings{"pass",   "password", "secret", "secretkey", "masterkey",    "storekey",
                                        "apikey", "token",    "salt",   "signature", "authorization"};
    const std::string lower = ToLower(name);
    return std::ranges::any_of(endings, [&](std::string_view ending) { return lower.ends_with(ending); });
}

}  // namespace support
