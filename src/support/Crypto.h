#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/Bytes.h"

// Digests and ciphers. Nothing here keeps state, so any thread may call it.
namespace support {

Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);

// The MD5 digest of the text reduced to ASCII (see ToAscii), as 32 upper-case hexadecimal digits.
std::string AsciiMd5Hex(std::string_view text);

// DES in ECB mode, without padding. A key of 8 bytes is single DES, one of 16 is two-key triple DES (EDE).
// Throws std::invalid_argument for any other key, or data that is not whole blocks of 8 bytes.
Bytes DesEncrypt(ByteView key, ByteView data);
Bytes DesDecrypt(ByteView key, ByteView data);

// AES-256-GCM under a key of 32 bytes. The result holds a fresh nonce, the cipher text and the tag. `label` is
// authenticated but not stored. Unseal gives nothing when the key or the label differs or a byte was changed.
Bytes Seal(ByteView key, ByteView plain, ByteView label = {});
std::optional<Bytes> Unseal(ByteView key, ByteView sealed, ByteView label = {});

// Takes the same time wherever the first difference lies.
bool SecureEquals(ByteView a, ByteView b);
Bytes SecureRandomBytes(size_t count);
// A random UUID in lower case: "3f2b8c1e-9d4a-4e6f-8a7b-0c1d2e3f4a5b".
std::string NewGuid();

}  // namespace support
