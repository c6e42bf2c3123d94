#pragma once

#include <cstdint>
#include <string>

// The device that the application runs on.
namespace engine::Device {

// 32 hexadecimal digits that outlive a wipe of the settings. On the desktop each data folder counts as a device.
std::string UniqueIdentifier();
// Whether the data folder holds a device id, where the next run finds it. One that could not be written is written
// again; one that could not be read stays as it is.
bool KeepIdentifier();

// All in bytes.
struct MemoryFigures {
    std::int64_t system = 0;
    std::int64_t graphics = 0;   // 0 when the graphics processor has none of its own, or does not tell.
    std::int64_t reserved = 0;   // What the heap has taken from the system.
    std::int64_t allocated = 0;  // The part of that which is in use.
};

MemoryFigures Memory();

}  // namespace engine::Device
