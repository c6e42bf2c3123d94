#include "engine/platform/Device.h"

#include <fstream>
#include <mutex>
#include <optional>

#include <malloc.h>
#include <unistd.h>

#include "engine/core/Loop.h"
#include "engine/platform/Folder.h"
#include "support/Crypto.h"
#include "support/Log.h"
#include "support/Text.h"

namespace engine::Device {
namespace {

bool Keep(const std::string& identifier) {
    try {
        DataFolder().WriteText(PlatformFiles::DeviceId, identifier);
        return true;
    } catch (const std::exception& failure) {
        support::Log::Exception(failure, "keeping the device id");
        return false;
    }
}

constexpr size_t idBytes = 16;

// Nothing for an id that is missing or not one. Throws what the disk refused.
std::optional<std::string> ReadStored() {
    std::string stored = support::Trim(DataFolder().ReadText(PlatformFiles::DeviceId).value_or(""));
    if (stored.size() != 2 * idBytes || !support::FromHex(stored)) return std::nullopt;
    return stored;
}

struct Identifier {
    std::string text;
    bool isKept = false;
};

// A fresh id that cannot be kept still serves this run, which then counts as a device of its own.
Identifier LoadOrCreateIdentifier() {
    std::string fresh = support::ToLower(support::ToHex(support::SecureRandomBytes(idBytes)));
    try {
        if (auto stored = ReadStored()) return {*std::move(stored), true};
    } catch (const std::exception& failure) {
        support::Log::Exception(failure, "reading the device id");
        return {fresh};
    }
    return {fresh, Keep(fresh)};
}

std::int64_t GraphicsMemory() {
    std::int64_t bytes = 0;
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    return bytes;
}

std::mutex mutex;
std::optional<Identifier> current;

// Read at its first use in each run, from that run's data folder.
Identifier& TheIdentifier() {
    if (!current) current = LoadOrCreateIdentifier();
    return *current;
}

const FrameService forgetAtStop(Phase::Stop, [] {
    const std::lock_guard lock(mutex);
    current.reset();
});

}  // namespace

std::string UniqueIdentifier() {
    const std::lock_guard lock(mutex);
    return TheIdentifier().text;
}

// An id that could not be read is never written over: it may be read again.
bool KeepIdentifier() {
    const std::lock_guard lock(mutex);
    Identifier& identifier = TheIdentifier();
    if (identifier.isKept) return true;
    try {
        identifier.isKept = ReadStored() || Keep(identifier.text);
    } catch (const std::exception& failure) {
        support::Log::Exception(failure, "reading the device id");
    }
    return identifier.isKept;
}

MemoryFigures Memory() {
    const auto heap = mallinfo2();
    return {.system = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE),
            .graphics = GraphicsMemory(),
            .reserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
            .allocated = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd)};
}

}  // namespace engine::Device
