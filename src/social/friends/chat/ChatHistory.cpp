#include "social/friends/chat/ChatHistory.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/platform/Folder.h"
#include "support/JsonMapping.h"
#include "support/Log.h"

namespace Lumo::Tarvelund::ChatHistory {
namespace {

using ChatData = Popup_FriendlyChat::ChatData;

constexpr std::ptrdiff_t longestHistory = 100;
constexpr float retryEvery = 5;  // Seconds, while lines wait for their file.

// What kept a file from being read, written or moved the last time it was tried.
enum class Trouble { Read, Write, Aside };

// The records that this run holds and their files do not: lines that came while a file could not be read or written,
// or while a damaged one could not be set aside.
std::map<std::string, ChatData, std::less<>> waiting;
std::set<std::pair<std::string, Trouble>> troubles;
float nextRetry = 0;

// Whether the trouble is new, so that a streak of failures is logged once.
bool Begins(const std::string& file, Trouble trouble) {
    return troubles.emplace(file, trouble).second;
}

void Ends(const std::string& file, Trouble trouble) {
    troubles.erase({file, trouble});
}

// A file that could not be read, or a damaged one that is still in its place, may hold what this run does not: it is
// not written over.
bool MayWriteOver(const std::string& file) {
    return !troubles.contains({file, Trouble::Read}) && !troubles.contains({file, Trouble::Aside});
}

bool Holds(const ChatData& data, const ChatElement& line) {
    return std::ranges::count(data.list, line.number, &ChatElement::number) > 0;
}

// The file is one JSON object whose list of lines comes last, so a file that was cut short, or spoiled part way, holds
// whole lines up to the damage. They are read by closing the list after the last line, or the list's start, that leaves
// a record that reads.
ChatData ReadUpToTheDamage(std::string_view text) {
    for (size_t end = text.size(); end-- > 0;) {
        if (text[end] != '}' && text[end] != '[') continue;
        if (auto data = support::TryFromJson<ChatData>(std::string(text.substr(0, end + 1)) + "]}")) return *data;
    }
    return {};
}

// The writer replaces a file whole, so one that does not read, emptied ones too, was damaged by something else. Its
// readable part is kept, and the file itself set aside, so that the rest may still be had.
ChatData FromFile(const std::string& file, std::string_view text, bool& isSetAside) {
    if (auto whole = support::TryFromJson<ChatData>(text)) return *std::move(whole);
    ChatData readable = ReadUpToTheDamage(text);
    try {
        const std::string aside = engine::DataFolder().SetAside(file);
        Ends(file, Trouble::Aside);
        isSetAside = true;
        support::Log::Error(
            fmt::format("The chat history {} is damaged: the {} lines before the damage are kept, and "
                        "it was set aside as {}",
                        file, readable.list.size(), aside));
    } catch (const std::exception& failure) {
        if (Begins(file, Trouble::Aside)) {
            support::Log::Error(
                fmt::format("The chat history {} is damaged, and cannot be set aside ({}): the {} lines "
                            "before the damage are kept in memory",
                            file, failure.what(), readable.list.size()));
        }
    }
    return readable;
}

// Once the phone lets a file be had again, what waits for it is written even if nothing else comes for that friend.
const FrameService retry(Phase::End, [] {
    if (waiting.empty() || Time::UnscaledNow() < nextRetry) return;
    nextRetry = Time::UnscaledNow() + retryEvery;
    std::vector<std::pair<std::string, int>> files;
    files.reserve(waiting.size());
    for (const auto& [file, data] : waiting) files.emplace_back(file, data.profileId);
    for (const auto& [file, profileId] : files) Read(file, profileId);
});

// What the file holds as far as it can be read, without a word of its troubles.
ChatData Held(const std::string& file) {
    try {
        const auto bytes = engine::DataFolder().Read(file);
        if (!bytes) return {};
        const std::string_view text = support::AsText(*bytes);
        if (auto whole = support::TryFromJson<ChatData>(text)) return *std::move(whole);
        return ReadUpToTheDamage(text);
    } catch (const std::exception&) {
        return {};
    }
}

// As the game stops, each file whose lines wait is tried once more. The lines that one still lacks go with the run,
// so they are named.
void NameWhatIsLost() {
    std::vector<std::pair<std::string, int>> files;
    files.reserve(waiting.size());
    for (const auto& [file, data] : waiting) files.emplace_back(file, data.profileId);
    for (const auto& [file, profileId] : files) Read(file, profileId);
    for (const auto& [file, data] : waiting) {
        const ChatData held = Held(file);
        std::string lost;
        for (const ChatElement& line : data.list) {
            if (!Holds(held, line)) lost += fmt::format("\n  {} {}: {}", line.number, line.DT, line.message);
        }
        if (lost.empty()) continue;
        support::Log::Error(fmt::format(
            "The chat history {} cannot be written as the game stops; these lines of this run are lost with it:{}",
            file, lost));
    }
}

const FrameService forgetAtStop(Phase::Stop, [] {
    NameWhatIsLost();
    waiting.clear();
    troubles.clear();
    nextRetry = 0;
});

}  // namespace

ChatData Read(const std::string& file, int profileId) {
    ChatData record;
    bool isSetAside = false;
    try {
        const auto bytes = engine::DataFolder().Read(file);
        Ends(file, Trouble::Read);
        if (bytes) record = FromFile(file, support::AsText(*bytes), isSetAside);
    } catch (const std::exception& failure) {
        if (Begins(file, Trouble::Read)) {
            support::Log::Error(fmt::format("Can't read file: {}; the lines of this run are kept until it can be read",
                                            failure.what()));
        }
    }
    record.profileId = profileId;
    record.news = std::max(record.news, 0);

    const auto kept = waiting.find(file);
    if (kept != waiting.end()) {
        for (const ChatElement& line : kept->second.list) {
            if (!Holds(record, line)) record.list.push_back(line);
        }
        // Set in this run, as the total of unread lines was.
        record.news = kept->second.news;
    }
    if (kept != waiting.end() || isSetAside) return Write(file, std::move(record));
    return record;
}

ChatData Write(const std::string& file, ChatData data) {
    data.list.erase(data.list.begin(), data.list.end() - std::min(std::ssize(data.list), longestHistory));
    if (!MayWriteOver(file)) {
        waiting.insert_or_assign(file, data);
        return data;
    }
    try {
        engine::DataFolder().WriteText(file, support::ToJson(data));
        waiting.erase(file);
        Ends(file, Trouble::Write);
    } catch (const std::exception& failure) {
        waiting.insert_or_assign(file, data);
        if (Begins(file, Trouble::Write)) {
            support::Log::Error(
                fmt::format("Can't save the file: {}; its lines are kept until it can be saved", failure.what()));
        }
    }
    return data;
}

}  // namespace Lumo::Tarvelund::ChatHistory
