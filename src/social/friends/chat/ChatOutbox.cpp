/*
 * Keeps the queues of each folder as one JSON file, and remembers in two tables which folders
 * could not be read or written. Write does not look at what the file holds, so a folder needs a
 * Read first, or the lines of an earlier run would be replaced. A failed Read enters the folder in
 * `unread`; Store then throws, and Write parks the queues in `unwritten`. A later Read that
 * succeeds lifts the block but writes nothing itself: that is left to the next Write, or to the
 * last try at the stop.
 */
#include "social/friends/chat/ChatOutbox.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "engine/platform/Folder.h"
#include "support/JsonMapping.h"
#include "support/Log.h"

namespace Lumo::Tarvelund::ChatOutbox {
namespace {

struct Kept {
    std::vector<Queue> queues;
};
DESCRIBE_RECORD(Kept, queues);

// What could not be written to its folder yet, and the folders whose file could not be read, which may hold lines that
// this run does not.
std::map<std::string, std::vector<Queue>, std::less<>> unwritten;
std::set<std::string, std::less<>> unread;

std::string FileIn(const std::string& folder) {
    return folder + "Outbox.json";
}

// True for an empty list too. A queue with no lines but with returned text still counts as
// something to keep.
bool HoldsNothing(const std::vector<Queue>& queues) {
    return std::ranges::all_of(queues,
                               [](const Queue& queue) { return queue.lines.empty() && queue.returned.empty(); });
}

// Throws for a blocked folder as well as for a failed write, so callers handle both in one place.
// The check comes before the choice below, since an empty list would otherwise delete a file that
// was never read.
void Store(const std::string& folder, const std::vector<Queue>& queues) {
    if (unread.contains(folder)) throw std::runtime_error("the file holds lines that have not been read yet");
    if (HoldsNothing(queues)) {
        engine::DataFolder().Delete(FileIn(folder));
    } else {
        engine::DataFolder().WriteText(FileIn(folder), support::ToJson(Kept{queues}));
    }
}

// Each entry begins with its own line break, so the list follows a colon directly: lines "a" and
// "b" with "c" returned, for profile 7, give three rows "to 7".
std::string Listed(const std::vector<Queue>& queues) {
    std::string list;
    for (const Queue& queue : queues) {
        for (const Line& line : queue.lines) list += fmt::format("\n  to {}: {}", queue.profileId, line.text);
        if (!queue.returned.empty()) list += fmt::format("\n  to {}: {}", queue.profileId, queue.returned);
    }
    return list;
}

// A last try; what still cannot be kept is named, for nothing else will hold it.
const engine::FrameService keepAtStop(engine::Phase::Stop, [] {
    for (const auto& [folder, queues] : std::exchange(unwritten, {})) {
        try {
            Store(folder, queues);
        } catch (const std::exception& failure) {
            support::Log::Error(
                fmt::format("The lines that the server had not stored cannot be kept in {} ({}), and "
                            "are lost:{}",
                            FileIn(folder), failure.what(), Listed(queues)));
        }
    }
    // Only after the loop, because Store still consults it there.
    unread.clear();
});

}  // namespace

std::optional<std::vector<Queue>> Read(const std::string& folder) {
    const std::string file = FileIn(folder);
    std::optional<std::string> text;
    try {
        text = engine::DataFolder().ReadText(file);
    } catch (const std::exception& failure) {
        if (unread.insert(folder).second) {
            support::Log::Error(fmt::format("Can't read file: {}; the lines that it keeps are sent once it can be read",
                                            failure.what()));
        }
        return std::nullopt;
    }
    unread.erase(folder);
    // No file is a successful read, unlike the nullopt above: the caller may go on to write.
    if (!text) return std::vector<Queue>{};
    if (auto kept = support::TryFromJson<Kept>(*text)) return std::move(kept->queues);
    try {
        const std::string aside = engine::DataFolder().SetAside(file);
        support::Log::Error(fmt::format("The lines kept in {} do not read; the file was set aside as {}", file, aside));
        return std::vector<Queue>{};
    } catch (const std::exception& failure) {
        // Kept from being written over, for it may still be had.
        if (unread.insert(folder).second) {
            support::Log::Error(
                fmt::format("The lines kept in {} do not read, and cannot be set aside: {}", file, failure.what()));
        }
        return std::nullopt;
    }
}

void Write(const std::string& folder, const std::vector<Queue>& queues) {
    // Looked up before the try, since the catch below enters the folder itself.
    const bool isFirstFailure = !unwritten.contains(folder);
    try {
        Store(folder, queues);
        unwritten.erase(folder);
    } catch (const std::exception& failure) {
        // The list stands for the whole folder, so it replaces an earlier parked one rather than
        // adding to it.
        unwritten.insert_or_assign(folder, queues);
        if (isFirstFailure) {
            support::Log::Error(
                fmt::format("Can't save the file: {}; the lines that the server has not stored are "
                            "kept in memory until it can be saved",
                            failure.what()));
        }
    }
}

}  // namespace Lumo::Tarvelund::ChatOutbox
