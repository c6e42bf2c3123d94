#pragma once

#include <functional>
#include <map>
#include <mutex>

namespace Lumo::Tarvelund::GameClient {

// Calls its subscribers, in order, on the thread that raises it. All of it may be used from any thread.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    // Gives the number to unsubscribe with.
    int Subscribe(Handler handler) {
        const std::lock_guard lock(mutex_);
        handlers_[++lastId_] = std::move(handler);
        return lastId_;
    }

    // Waits for a call that is under way on another thread, so what the handler uses may be destroyed afterwards.
    void Unsubscribe(int id) {
        const std::lock_guard lock(mutex_);
        handlers_.erase(id);
    }

    void Raise(Arguments... arguments) {
        const std::lock_guard lock(mutex_);
        for (const auto& [id, handler] : std::map(handlers_)) handler(arguments...);
    }

private:
    std::recursive_mutex mutex_;
    std::map<int, Handler> handlers_;
    int lastId_ = 0;
};

}  // namespace Lumo::Tarvelund::GameClient
