/*
 * Connects in non-blocking mode, so that the caller can abandon the attempt between polls, then
 * makes the descriptor blocking for reads and writes. A failed write shuts both directions down,
 * which ends a blocked read with an empty result; only the destructor closes the descriptor.
 */
#include "protocol/link/Socket.h"

#include <cerrno>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Lumo::Tarvelund::GameClient {
namespace {

using Clock = std::chrono::steady_clock;

bool BeginConnect(int descriptor, IpAddress address, int port) {
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(static_cast<std::uint16_t>(port));
    peer.sin_addr.s_addr = address.bits;
    // EINPROGRESS is the usual outcome on a non-blocking socket; the verdict comes later, through
    // SO_ERROR.
    return connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0 || errno == EINPROGRESS;
}

bool ConnectHasEnded(int descriptor, std::chrono::milliseconds wait) {
    pollfd request{descriptor, POLLOUT, 0};
    // A time-out gives 0 and an interrupted poll -1, so both count as not ended yet.
    return poll(&request, 1, static_cast<int>(wait.count())) > 0;
}

bool HasError(int descriptor) {
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0;
}

void MakeBlocking(int descriptor, std::chrono::seconds sendTimeout) {
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // A zero limit means that sends wait without end, so a negative time-out is raised to zero.
    const timeval limit{std::max<time_t>(sendTimeout.count(), 0), 0};
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

}  // namespace

std::shared_ptr<Socket> Socket::Connect(IpAddress address, int port, std::chrono::seconds timeout,
                                        std::chrono::milliseconds step, const std::function<bool()>& goOn) {
    if (port <= 0 || port > UINT16_MAX) return nullptr;
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return nullptr;
    // Owns the descriptor from here on, so each early return below closes it.
    auto connection = std::make_shared<Socket>(descriptor);
    if (!BeginConnect(descriptor, address, port)) return nullptr;

    const auto deadline = timeout.count() > 0 ? Clock::now() + timeout : Clock::time_point::max();
    while (!ConnectHasEnded(descriptor, step)) {
        if (!goOn() || Clock::now() >= deadline) return nullptr;
    }
    // A refused connection also ends the poll, so only this check tells it from success.
    if (HasError(descriptor)) return nullptr;
    MakeBlocking(descriptor, timeout);
    return connection;
}

Socket::~Socket() {
    close(descriptor_);
}

void Socket::Write(std::string_view bytes) {
    const std::lock_guard lock(writing_);
    while (!bytes.empty()) {
        const ssize_t sent = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // A send that hits the time limit fails with EAGAIN and ends here too.
        if (sent <= 0) return Shutdown();
        // One send may take only part: if 4 of 10 bytes go out, the loop continues with the other
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string Socket::Read() {
    char buffer[16 * 1024];
    while (true) {
        const ssize_t count = recv(descriptor_, buffer, sizeof buffer, 0);
        if (count >= 0) return {buffer, static_cast<std::size_t>(count)};
        if (errno != EINTR) return {};
    }
}

// Must not take the write lock: Write calls this while holding it.
void Socket::Shutdown() {
    shutdown(descriptor_, SHUT_RDWR);
}

}  // namespace Lumo::Tarvelund::GameClient
