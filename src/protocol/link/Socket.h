#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "protocol/link/IpAddress.h"

namespace Lumo::Tarvelund::GameClient {

// A TCP connection that several threads share. Shutdown releases whoever is blocked on it, but the descriptor is
// closed only with the last reference, so no thread can be left holding a number that names something else.
class Socket {
public:
    // Null when refused, after `timeout`, or once `goOn` gives false; it is asked after every `step`.
    // The time-out also bounds each write. Zero or less means none.
    static std::shared_ptr<Socket> Connect(IpAddress address, int port, std::chrono::seconds timeout,
                                           std::chrono::milliseconds step, const std::function<bool()>& goOn);

    // Takes over a descriptor.
    explicit Socket(int descriptor) : descriptor_(descriptor) {}
    ~Socket();

    // Writes all of the bytes, with no other thread's in between. A failure shuts the connection down, for the peer
    // could make no sense of whatever followed half a frame.
    void Write(std::string_view bytes);

    // Waits for some bytes, however long it takes. Empty once the connection has ended.
    std::string Read();

    void Shutdown();

private:
    const int descriptor_;
    std::mutex writing_;
};

}  // namespace Lumo::Tarvelund::GameClient
