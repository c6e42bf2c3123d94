/*
 * Packs and unpacks bzip2 data in memory through libbz2. Compression runs in one call into a
 * buffer of worst-case size; decompression runs in steps, so that the output grows only as far as
 * the stream or the caller's limit requires.
 */
#include "support/Bzip2.h"

#include <algorithm>
#include <memory>

#include <bzlib.h>

namespace support {
namespace {

// The library takes its input through a pointer to non-const, but only reads it. It refuses a null pointer.
char* Input(ByteView bytes) {
    return const_cast<char*>(bytes.empty() ? "" : AsText(bytes).data());
}

}  // namespace

Bytes Bzip2Compress(ByteView data) {
    constexpr int blockSize = 9;
    // `size` goes in as the capacity and comes back as the length written. For 1000 bytes the
    // capacity is 1000 + 10 + 600 = 1610.
    auto size = static_cast<unsigned>(data.size() + data.size() / 100 + 600);  // The documented worst case.
    Bytes stream(size);
    if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(stream.data()), &size, Input(data),
                                 static_cast<unsigned>(data.size()), blockSize, 0, 0) != BZ_OK) {
        throw std::runtime_error("Compression failed");
    }
    stream.resize(size);
    return stream;
}

Bytes Bzip2Decompress(ByteView stream, size_t limit) {
    bz_stream state{.next_in = Input(stream), .avail_in = static_cast<unsigned>(stream.size())};
    if (BZ2_bzDecompressInit(&state, 0, 0) != BZ_OK) throw std::bad_alloc();
    const std::unique_ptr<bz_stream, decltype(&BZ2_bzDecompressEnd)> cleanUp(&state, BZ2_bzDecompressEnd);

    constexpr size_t step = size_t{64} * 1024;
    Bytes data;
    while (data.size() < limit) {
        const size_t filled = data.size();
        data.resize(std::min(limit, filled + step));
        state.next_out = reinterpret_cast<char*>(data.data() + filled);
        state.avail_out = static_cast<unsigned>(data.size() - filled);
        const int result = BZ2_bzDecompress(&state);
        data.resize(data.size() - state.avail_out);
        if (result == BZ_STREAM_END) break;
        // Room left in the output without the end of the stream means that the input ran out
        // early. A full buffer with BZ_OK just calls for another step.
        if (result != BZ_OK || state.avail_out > 0) throw FormatError("The bzip2 stream is broken");
    }
    return data;
}

}  // namespace support
