#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

// The device's storage as the platform's files meet it: what it refused in this run, so that the game can tell the
// player, and the one place where the platform's reads and writes of its folders pass.
namespace engine::Storage {

enum class Access { Read, Write };

// A read or write that the storage refused, other than a file that is not there.
struct Refusal {
    std::filesystem::path file;
    std::error_code reason;
    Access access = Access::Read;

    // Freeing space would help.
    bool IsFull() const;
};

// How many reads and writes were refused in this run, and the latest of them.
int Refusals();
std::optional<Refusal> LatestRefusal();
// Called by whatever reads or writes the platform's files, with the error that it met.
void Note(const std::filesystem::path& file, Access access, std::error_code reason);

// A stand-in for a phone's storage refuses here what the phone's own would: a full disk, a file that the user may not
// read. Before the platform touches a file it asks the gate, and an error that the gate gives fails that access as the
// disk would have. Nothing is set on a device, where the disk speaks for itself.
using Gate = std::function<std::error_code(Access, const std::filesystem::path&)>;
void SetGate(Gate gate);
// Throws std::system_error with the file's name for what the gate refuses.
void Pass(Access access, const std::filesystem::path& file);

}  // namespace engine::Storage
