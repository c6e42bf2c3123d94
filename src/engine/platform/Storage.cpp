/*
 * Keeps the number of refusals, the latest of them and the gate under one mutex. Pass throws what
 * the gate refuses but does not count it; only Note does that.
 */
#include "engine/platform/Storage.h"

#include <mutex>

#include "engine/core/Loop.h"

namespace engine::Storage {
namespace {

// The settings commit on any thread that sets them, and the key store may be asked from any thread.
std::mutex mutex;
int count = 0;
std::optional<Refusal> latest;
Gate gate;

// Clears the record alone; the gate stays set.
const FrameService forgetAtStop(Phase::Stop, [] {
    const std::lock_guard lock(mutex);
    count = 0;
    latest.reset();
});

}  // namespace

bool Refusal::IsFull() const {
    return reason == std::errc::no_space_on_device || reason == std::errc::file_too_large;
}

int Refusals() {
    // Locked separately from LatestRefusal, so a Note from another thread may fall between the two
    // calls.
    const std::lock_guard lock(mutex);
    return count;
}

std::optional<Refusal> LatestRefusal() {
    const std::lock_guard lock(mutex);
    return latest;
}

void Note(const std::filesystem::path& file, Access access, std::error_code reason) {
    const std::lock_guard lock(mutex);
    ++count;
    latest = Refusal{file, reason, access};
}

void SetGate(Gate newGate) {
    const std::lock_guard lock(mutex);
    gate = std::move(newGate);
}

void Pass(Access access, const std::filesystem::path& file) {
    std::error_code refused;
    {
        const std::lock_guard lock(mutex);
        // The gate runs under the lock, so it must not call back into Storage: the mutex is not
        // recursive.
        if (gate) refused = gate(access, file);
    }
    if (refused) throw std::system_error(refused, file.string());
}

}  // namespace engine::Storage
