#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace Lumo::Tarvelund::GameClient {

// The frames that wait to be sent. The first is in flight, and stays until it is acknowledged. For any thread.
class BufferQueue {
public:
    void Add(std::string frame) {
        const std::lock_guard lock(LockObj);
        Jobs.push_back(std::move(frame));
    }

    std::optional<std::string> GetFirst() const {
        const std::lock_guard lock(LockObj);
        return Jobs.empty() ? std::nullopt : std::optional(Jobs.front());
    }

    void RemoveFirst() {
        const std::lock_guard lock(LockObj);
        if (!Jobs.empty()) Jobs.pop_front();
    }

private:
    std::deque<std::string> Jobs;
    mutable std::mutex LockObj;
};

}  // namespace Lumo::Tarvelund::GameClient
