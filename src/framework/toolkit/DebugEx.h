#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "support/Dump.h"

// Aids for development: a short text of any value, and boxes drawn as lines.
namespace Quorix::DebugEx {

// A description lists fields; nothing has properties that could be listed.
enum MemberType { Field = 2, Property = 4 };

// Like support::Dump, but it looks only `levels` records deep; a record below that is "{}".
template <class T>
std::string GetStringDebug(const T& value, int memberTypes = Field | Property, int levels = 1) {
    using namespace support;
    std::vector<std::string> parts;
    const auto addField = [&](std::string_view name, const auto& field) {
        if (memberTypes & Field) parts.push_back(std::string(name) + GetStringDebug(field, memberTypes, levels - 1));
    };
    if constexpr (isInstanceOf<T, std::function>) {
        return value ? "[function]" : "[null]";
    } else if constexpr (TextLike<T> || std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return ToText(value) == std::string_view("\0", 1) ? "[null]" : Dump(value);
    } else if constexpr (Nullable<T>) {
        return value ? GetStringDebug(*value, memberTypes, levels) : "[null]";
    } else if constexpr (std::ranges::range<T>) {
        for (const auto& element : value) parts.push_back(GetStringDebug(element, memberTypes, levels - 1));
        return detail::DumpList(parts);
    } else if (levels <= 0) {
        return "{}";
    } else if constexpr (isInstanceOf<T, std::pair>) {
        addField("key", value.first);
        addField("value", value.second);
    } else {
        ForEachField(value, addField);
    }
    return parts.empty() ? "{}" : detail::DumpRecord(parts);
}

// An oriented box. A face's corners go round from the top left: top right, bottom right, bottom left.
class Box {
public:
    Box(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation = {1, 0, 0, 0});

    void Rotate(engine::Quat orientation);
    // In world space.
    engine::Vec3 Front(int corner) const { return origin + localFront.at(corner % 4); }
    engine::Vec3 Back(int corner) const { return origin - localFront.at((corner + 2) % 4); }

private:
    engine::Vec3 origin;
    std::array<engine::Vec3, 4> localFront;
};

engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Quat rotation);
engine::Vec3 CastCenterOnCollision(engine::Vec3 origin, engine::Vec3 direction, float hitInfoDistance);

// These show in the present frame only.
void DrawBox(const Box& box, engine::Color color);
void DrawBoxCastOnHit(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation, engine::Vec3 direction,
                      float hitInfoDistance, engine::Color color);
// The box at both ends of its way, and the ways of its corners.
void DrawBoxCastBox(engine::Vec3 origin, engine::Vec3 halfExtents, engine::Quat orientation, engine::Vec3 direction,
                    float distance, engine::Color color);

}  // namespace Quorix::DebugEx
