#include "engine/platform/Device.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "engine/platform/Folder.h"
#include "support/Crypto.h"
#include "support/Log.h"
#include "support/Text.h"

namespace engine::Device {
namespace {

std::string LoadOrCreateIdentifier() {
    constexpr size_t bytes = 16;
    std::string fresh = support::ToLower(support::ToHex(support::SecureRandomBytes(bytes)));
    try {
        const std::string stored = support::Trim(DataFolder().ReadText(PlatformFiles::DeviceId).value_or(""));
        if (stored.size() == fresh.size() && support::FromHex(stored)) return stored;
        DataFolder().WriteText(PlatformFiles::DeviceId, fresh);
    } catch (const std::exception& failure) {
        support::Log::Exception(failure, "keeping the device id");
    }
    return fresh;
}

std::int64_t GraphicsMemory() {
    std::int64_t bytes = 0;
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    return bytes;
}

}  // namespace

const std::string& UniqueIdentifier() {
    static const std::string identifier = LoadOrCreateIdentifier();
    return identifier;
}

MemoryFigures Memory() {
    const auto heap = mallinfo2();
    return {.system = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE),
            .graphics = GraphicsMemory(),
            .reserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            .allocated = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

}  // namespace engine::Device
