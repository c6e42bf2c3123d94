#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "protocol/link/Socket.h"
#include "protocol/wire/Frame.h"

// The server's end of a real connection, worked by the test's own thread. Whatever waits throws after a minute.
namespace Lumo::Tarvelund::GameClient {

void Await(const std::function<bool()>& condition);

// One accepted connection.
class Peer {
public:
    explicit Peer(int descriptor) : descriptor_(descriptor), socket_(descriptor) {}

    void Write(std::string_view bytes) { socket_.Write(bytes); }
    void Close() { socket_.Shutdown(); }

    // The next frame or keep-alive; nothing once the client has closed the connection.
    std::optional<std::string> Next();

    // The number of the next request; empty once the client has closed the connection.
    std::string NextNumber();

private:
    int descriptor_;
    Socket socket_;
    FrameSplitter splitter_;
};

// Listens on one loopback address.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::string& host = "127.0.0.1", int port = 0);

    IpAddress Address() const { return address_; }
    int Port() const { return port_; }

    bool SomeoneWaits() const;
    std::unique_ptr<Peer> Accept();

private:
    IpAddress address_;
    int port_ = 0;
    int descriptor_;
    Socket owner_;
};

}  // namespace Lumo::Tarvelund::GameClient
