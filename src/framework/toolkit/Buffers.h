#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "support/Bytes.h"

// A compact binary record: little-endian fields with no tags or padding, so that both sides must agree on their order.
// Whatever would pass the end of the buffer, or does not fit its field, throws std::invalid_argument and is not
// written or read. The forms with a precision keep each component as a 16-bit multiple of 1 / precision.
namespace Quorix {

class BufferWriter {
public:
    explicit BufferWriter(size_t size) : buffer_(size) {}

    // Also where the next value goes.
    int Length() const { return length_; }
    void SetLength(int length) { length_ = length; }
    BufferWriter& Reset();
    support::Bytes GetBytes() const;

    BufferWriter& AppendBytes(support::ByteView bytes);
    template <class T>
        requires std::is_arithmetic_v<T>
    BufferWriter& Append(std::span<const T> values) {
        return AppendBytes({reinterpret_cast<const std::uint8_t*>(values.data()), values.size_bytes()});
    }

    BufferWriter& Bool(bool value) { return Byte(value ? 1 : 0); }
    BufferWriter& Byte(std::uint8_t value) { return Put({value}); }
    BufferWriter& Sbyte(std::int8_t value) { return Put({value}); }
    BufferWriter& Char(char16_t value) { return Put({value}); }
    BufferWriter& Short(std::int16_t value) { return Put({value}); }
    BufferWriter& Ushort(std::uint16_t value) { return Put({value}); }
    BufferWriter& Int(std::int32_t value) { return Put({value}); }
    BufferWriter& Uint(std::uint32_t value) { return Put({value}); }
    BufferWriter& Long(std::int64_t value) { return Put({value}); }
    BufferWriter& Ulong(std::uint64_t value) { return Put({value}); }
    BufferWriter& Float(float value) { return Put({value}); }
    // At most 255 bytes.
    BufferWriter& String(std::string_view value);
    BufferWriter& Vector2(engine::Vec2 v) { return Put({v.x, v.y}); }
    BufferWriter& Vector3(engine::Vec3 v) { return Put({v.x, v.y, v.z}); }
    BufferWriter& Vector4(engine::Vec4 v) { return Put({v.x, v.y, v.z, v.w}); }
    BufferWriter& Quaternion(engine::Quat q) { return Put({q.x, q.y, q.z, q.w}); }
    BufferWriter& Vector3(engine::Vec3 v, float precision);
    BufferWriter& Quaternion(engine::Quat q, float precision);

private:
    template <class T>
    BufferWriter& Put(std::initializer_list<T> values) {
        return Append(std::span(values));
    }

    support::Bytes buffer_;
    int length_ = 0;
};

class BufferReader {
public:
    // The bytes are not copied, and must outlive the reading.
    explicit BufferReader(std::span<std::uint8_t> bytes) : borrowed_(bytes) {}
    // Zeros, for the caller to fill through Bytes.
    explicit BufferReader(size_t size) : own_(size) {}

    std::span<std::uint8_t> Bytes() { return own_.empty() ? borrowed_ : own_; }
    int Posision() const { return position_; }
    void SetPosision(int position) { position_ = position; }
    BufferReader& Reset();
    BufferReader& Reset(std::span<std::uint8_t> bytes) { return *this = BufferReader(bytes); }

    BufferReader& ReadBytes(std::span<std::uint8_t> into);
    template <class T>
        requires std::is_arithmetic_v<T>
    BufferReader& Read(std::span<T> into) {
        return ReadBytes({reinterpret_cast<std::uint8_t*>(into.data()), into.size_bytes()});
    }

    bool Bool() { return Byte() != 0; }
    std::uint8_t Byte() { return Take<std::uint8_t>()[0]; }
    std::int8_t Sbyte() { return Take<std::int8_t>()[0]; }
    char16_t Char() { return Take<char16_t>()[0]; }
    std::int16_t Short() { return Take<std::int16_t>()[0]; }
    std::uint16_t Ushort() { return Take<std::uint16_t>()[0]; }
    std::int32_t Int() { return Take<std::int32_t>()[0]; }
    std::uint32_t Uint() { return Take<std::uint32_t>()[0]; }
    std::int64_t Long() { return Take<std::int64_t>()[0]; }
    std::uint64_t Ulong() { return Take<std::uint64_t>()[0]; }
    float Float() { return Take<float>()[0]; }
    std::string String();
    engine::Vec2 Vector2() { return std::make_from_tuple<engine::Vec2>(Take<float, 2>()); }
    engine::Vec3 Vector3() { return std::make_from_tuple<engine::Vec3>(Take<float, 3>()); }
    engine::Vec4 Vector4() { return std::make_from_tuple<engine::Vec4>(Take<float, 4>()); }
    engine::Quat Quaternion();
    engine::Vec3 Vector3(float precision);
    engine::Quat Quaternion(float precision);

private:
    template <class T, size_t count = 1>
    std::array<T, count> Take() {
        std::array<T, count> values{};
        Read<T>(values);
        return values;
    }

    support::Bytes own_;
    std::span<std::uint8_t> borrowed_;
    int position_ = 0;
};

}  // namespace Quorix
