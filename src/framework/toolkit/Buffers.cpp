/*
 * Copies values to and from a flat byte buffer at a cursor, which is length_ in the writer and
 * position_ in the reader. The typed methods end in AppendBytes or ReadBytes, where Part checks
 * the range before anything is copied and the cursor moves last, so a copy that throws leaves both
 * as they were.
 */
#include "framework/toolkit/Buffers.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "support/Numbers.h"
#include "support/Text.h"

namespace Quorix {
namespace {

static_assert(std::endian::native == std::endian::little, "Values are copied as they lie in memory");

template <class Byte>
std::span<Byte> Part(std::span<Byte> buffer, int start, size_t length) {
    // The cursor can be set to any int. The sign is tested first because -1 as a size_t plus a
    // length of 1 wraps to 0 and would pass.
    if (start < 0 || static_cast<size_t>(start) + length > buffer.size())
        throw std::invalid_argument("Beyond the buffer");
    return buffer.subspan(start, length);
}

std::int16_t Quantise(float value, float precision) {
    const float steps = support::Round(value * precision);
    // Written as a negation so that NaN, which fails every comparison, throws too. With precision
    // 100, 1.234 is kept as 123 and read back as 1.23, and the largest value is 327.67.
    if (!(steps >= INT16_MIN && steps <= INT16_MAX)) throw std::invalid_argument("Too large for its precision");
    return static_cast<std::int16_t>(steps);
}

// The buffer holds x, y, z, w, but the constructor takes w first.
engine::Quat ToQuaternion(engine::Vec4 parts) {
    return {parts.w, parts.x, parts.y, parts.z};
}

}  // namespace

BufferWriter& BufferWriter::Reset() {
    length_ = 0;
    return *this;
}

support::Bytes BufferWriter::GetBytes() const {
    const auto written = Part(std::span(buffer_), 0, static_cast<unsigned>(length_));
    return {written.begin(), written.end()};
}

BufferWriter& BufferWriter::AppendBytes(support::ByteView bytes) {
    std::ranges::copy(bytes, Part(std::span(buffer_), length_, bytes.size()).begin());
    length_ += static_cast<int>(bytes.size());
    return *this;
}

BufferWriter& BufferWriter::String(std::string_view value) {
    if (value.size() > UINT8_MAX) throw std::invalid_argument("Too long for its length byte");
    // Called only for its check of the length byte and text together; otherwise the byte could be
    // written and the text then refused.
    Part(std::span(buffer_), length_, 1 + value.size());
    return Byte(static_cast<std::uint8_t>(value.size())).AppendBytes(support::AsBytes(value));
}

BufferWriter& BufferWriter::Vector3(engine::Vec3 v, float precision) {
    return Put({Quantise(v.x, precision), Quantise(v.y, precision), Quantise(v.z, precision)});
}

BufferWriter& BufferWriter::Quaternion(engine::Quat q, float precision) {
    return Put(
        {Quantise(q.x, precision), Quantise(q.y, precision), Quantise(q.z, precision), Quantise(q.w, precision)});
}

BufferReader& BufferReader::Reset() {
    position_ = 0;
    return *this;
}

BufferReader& BufferReader::ReadBytes(std::span<std::uint8_t> into) {
    std::ranges::copy(Part(Bytes(), position_, into.size()), into.begin());
    position_ += static_cast<int>(into.size());
    return *this;
}

std::string BufferReader::String() {
    support::Bytes text(Byte());
    ReadBytes(text);
    return support::ValidUtf8(support::AsText(text));
}

engine::Quat BufferReader::Quaternion() {
    return ToQuaternion(Vector4());
}

engine::Vec3 BufferReader::Vector3(float precision) {
    return std::make_from_tuple<engine::Vec3>(Take<std::int16_t, 3>()) / precision;
}

engine::Quat BufferReader::Quaternion(float precision) {
    return ToQuaternion(std::make_from_tuple<engine::Vec4>(Take<std::int16_t, 4>()) / precision);
}

}  // namespace Quorix
