#pragma once

#include "support/Bytes.h"
#include "support/FormatError.h"

namespace support {

Bytes Bzip2Compress(ByteView data);

// The first `limit` bytes of what the stream holds, or all of it when that is less. No more than that is unpacked.
// Throws FormatError for a stream that is broken or cut short.
Bytes Bzip2Decompress(ByteView stream, size_t limit);

}  // namespace support
