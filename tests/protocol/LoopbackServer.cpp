/*
 * Plays the server on real sockets from a single thread, so nothing here may block for good.
 * Before a read or an accept, Await polls the descriptor until it is ready, and throws when its
 * minute is up. LoopbackServer hands out a Peer for each connection, and the Peer turns the bytes
 * it reads into frames through its splitter.
 */
#include "LoopbackServer.h"

#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace Lumo::Tarvelund::GameClient {
namespace {

bool IsReadable(int descriptor) {
    // A zero timeout makes poll answer at once. It also reports a closed connection, which the
    // next read then shows as empty.
    pollfd request{descriptor, POLLIN, 0};
    return poll(&request, 1, 0) > 0;
}

}  // namespace

void Await(const std::function<bool()>& condition) {
    // The steady clock keeps the limit right even if the wall clock is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::optional<std::string> Peer::Next() {
    while (true) {
        // Asked before reading, because one read can bring several frames and the rest wait in the
        // splitter.
        if (auto frame = splitter_.Next()) return frame;
        Await([this] { return IsReadable(descriptor_); });
        const std::string bytes = socket_.Read();
        if (bytes.empty()) return std::nullopt;
        splitter_.Append(bytes);
    }
}

std::string Peer::NextNumber() {
    while (const auto frame = Next()) {
        // Keep-alives have no fields to read. Other frames need the client's master key to be set
        // here too, or value() throws.
        if (frame != KeepAlivePacket)
            return ReadFrame(*frame, CryptographicAlgorithm::MasterKey()).value().Text(Field::Numb);
    }
    return {};
}

LoopbackServer::LoopbackServer(const std::string& host, int port)
    : address_(IpAddress::Parse(host).value()), descriptor_(socket(AF_INET, SOCK_STREAM, 0)), owner_(descriptor_) {
    sockaddr_in local{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {address_.bits}};
    auto* address = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);  // So that small writes arrive apart.
    setsockopt(descriptor_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Port 0 lets the system choose one; getsockname then writes the choice into `local`, from
    // which port_ is taken.
    if (bind(descriptor_, address, size) != 0 || listen(descriptor_, 512) != 0 ||
        getsockname(descriptor_, address, &size) != 0)
        throw std::runtime_error("Cannot listen on " + host);
    port_ = ntohs(local.sin_port);
}

bool LoopbackServer::SomeoneWaits() const {
    return IsReadable(descriptor_);
}

std::unique_ptr<Peer> LoopbackServer::Accept() {
    Await([this] { return SomeoneWaits(); });
    return std::make_unique<Peer>(accept(descriptor_, nullptr, nullptr));
}

}  // namespace Lumo::Tarvelund::GameClient
