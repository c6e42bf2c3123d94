#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/server/Clock.h"

namespace standin {

// Never used twice. Counts from 1.
using ConnectionId = int;

// The listening socket, its connections, and the server's thread. Start, Stop and Run are for other threads; all else
// is for that one.
class Link {
public:
    struct Events {
        std::function<void(ConnectionId, const std::string& frame)> frame;
        std::function<void(ConnectionId)> closed;
        std::function<void()> wake;
    };

    explicit Link(int port);
    ~Link();

    int Port() const;

    void Start(Events events);
    void Stop();
    // Takes in all that has arrived, then runs the job. Returns when it is done, and passes on what it threw.
    void Run(const std::function<void()>& job);

    std::vector<ConnectionId> Connections() const;
    // Raises no event, and does nothing for a connection that is gone.
    void Write(ConnectionId id, std::string_view bytes);
    void Close(ConnectionId id);

    // Raises `wake` after that much real time, in place of an earlier order.
    void WakeAfter(Duration delay);
    void SetListening(bool listening);
    void SetStalled(bool stalled);

private:
    class Sockets;

    std::unique_ptr<Sockets> sockets_;
};

}  // namespace standin
