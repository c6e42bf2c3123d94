/*
 * Runs a loopback TCP server on one thread, which waits for sockets to become ready and then
 * accepts, reads, splits the bytes into frames and raises events. Run posts jobs from other
 * threads to that same thread, so the connections need no lock. Start must come before Run,
 * because Run blocks until the server's thread has done the job. Handlers find a connection by its
 * id rather than keep a pointer, as it may be closed before they run.
 */
#include "standin/server/net/Link.h"

#include <array>
#include <future>
#include <map>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include "protocol/wire/Frame.h"
#include "standin/server/Protocol.h"
#include "support/Log.h"

namespace standin {

using asio::ip::tcp;

// Sockets are only waited on; reading and writing never block. So no byte is ever "on its way" inside the reactor,
// and Poll can tell for certain that all input has been handled.
class Link::Sockets {
public:
    explicit Sockets(int port) : address(asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)) {
        Bind(reservation_);
        // Port 0 lets the system choose. Reading the endpoint back makes the acceptor bind to the
        // chosen port, now and whenever it is reopened.
        address = reservation_.local_endpoint();
        Listen();
    }

    void Serve() {
        // Without the guard, run would return and stop the context as soon as no handler was
        // pending.
        const auto work = asio::make_work_guard(context);
        while (!context.stopped()) {
            try {
                context.run();
            } catch (const std::exception& failure) {
                // An exception leaves run but does not stop the context, so the loop goes on with
                // the handlers that remain.
                support::Log::Exception(failure, "stand-in server");
            }
        }
    }

    void Listen() {
        // A second call must not bind again or start a second chain of waits.
        if (acceptor.is_open()) return;
        Bind(acceptor);
        acceptor.listen();
        // Accept loops until there is an error, so an empty queue has to give one instead of
        // blocking.
        acceptor.non_blocking(true);
        AwaitClients();
    }

    void Poll() {
        // Accepting comes first, so that a client that has just connected is read in the same
        // pass.
        Accept();
        // Ids returns a copy, because Read may close a connection and erase it from the map.
        for (const ConnectionId id : Ids()) {
            Flush(id);
            Read(id);
        }
    }

    std::vector<ConnectionId> Ids() const {
        std::vector<ConnectionId> ids;
        ids.reserve(connections_.size());
        for (const auto& entry : connections_) ids.push_back(entry.first);
        return ids;
    }

    void Write(ConnectionId id, std::string_view bytes) {
        if (Connection* connection = Find(id)) connection->unsent += bytes;
        Flush(id);
    }

    void Close(ConnectionId id) {
        // The entry is gone before the event is raised, and a second Close finds nothing, so the
        // event comes once per connection.
        if (connections_.erase(id) != 0) events.closed(id);
    }

    asio::io_context context;
    tcp::endpoint address;
    tcp::acceptor acceptor{context};
    asio::steady_timer alarm{context};
    Events events;
    bool stalled = false;
    std::thread thread;

private:
    struct Connection {
        tcp::socket socket;
        wire::FrameSplitter splitter;
        std::string unsent;
        bool awaitingRoom = false;
    };

    void Bind(tcp::acceptor& socket) const {
        socket.open(tcp::v4());
        socket.set_option(tcp::acceptor::reuse_address(true));
        asio::error_code error;
        if (socket.bind(address, error)) {
            throw std::system_error(error, "The game server cannot use port " + std::to_string(address.port()));
        }
    }

    Connection* Find(ConnectionId id) {
        const auto found = connections_.find(id);
        return found == connections_.end() ? nullptr : &found->second;
    }

    void AwaitClients() {
        // A wait fires only once, so the handler orders the next. Closing the acceptor ends the
        // chain with an error, and Listen starts a new one.
        acceptor.async_wait(tcp::acceptor::wait_read, [this](asio::error_code error) {
            if (error || !acceptor.is_open()) return;
            Accept();
            AwaitClients();
        });
    }

    void Accept() {
        for (asio::error_code error; acceptor.is_open();) {
            tcp::socket socket = acceptor.accept(error);
            if (error) return;
            socket.non_blocking(true);
            // Small frames go out at once instead of being held back to be joined with later ones.
            socket.set_option(tcp::no_delay(true));
            connections_.emplace(++lastId_, Connection{std::move(socket)});
            AwaitBytes(lastId_);
        }
    }

    void AwaitBytes(ConnectionId id) {
        Connection* connection = Find(id);
        if (!connection) return;
        // The error is ignored because Read meets it on the socket itself. After a Close, the
        // cancelled handler finds no connection under its id, and the chain ends.
        connection->socket.async_wait(tcp::socket::wait_read, [this, id](asio::error_code) {
            Read(id);
            AwaitBytes(id);
        });
    }

    void Read(ConnectionId id) {
        std::array<char, 16384> buffer;
        // The connection is looked up anew each round, since Deliver may have closed it.
        while (Connection* connection = Find(id)) {
            asio::error_code error;
            const std::size_t size = connection->socket.read_some(asio::buffer(buffer), error);
            connection->splitter.Append({buffer.data(), size});
            // This runs even when no bytes came: frames held back during a stall get out this way,
            // and those that arrived just before the client hung up are delivered before the Close
            // below.
            Deliver(id);
            if (error == asio::error::would_block) return;
            if (error) return Close(id);
        }
    }

    void Deliver(ConnectionId id) {
        // Both conditions are checked before each frame, because the event may close the
        // connection or stall the link. Frames not yet taken stay in the splitter.
        while (Connection* connection = stalled ? nullptr : Find(id)) {
            const std::optional<std::string> frame = connection->splitter.Next();
            if (connection->splitter.Broken()) return Close(id);
            if (!frame) return;
            events.frame(id, *frame);
        }
    }

    // A failed write is left for the reading side to notice, so that writing never raises an event.
    void Flush(ConnectionId id) {
        Connection* connection = Find(id);
        if (!connection || stalled) return;
        asio::error_code error;
        while (!connection->unsent.empty() && !error) {
            // The socket may take only a part. Of 10 bytes with 6 taken, the last 4 stay for the
            // next round or, if the socket is full, for the wait below.
            connection->unsent.erase(0, connection->socket.write_some(asio::buffer(connection->unsent), error));
        }
        // The flag is set only when the socket is full, and it keeps repeated writes from piling
        // up waits.
        if (error != asio::error::would_block || std::exchange(connection->awaitingRoom, true)) return;
        connection->socket.async_wait(tcp::socket::wait_write, [this, id](asio::error_code) {
            // Cleared before the Flush, which may need to wait again.
            if (Connection* waiting = Find(id)) waiting->awaitingRoom = false;
            Flush(id);
        });
    }

    tcp::acceptor reservation_{context};  // Never listens: it keeps the port ours while the acceptor is closed.
    std::map<ConnectionId, Connection> connections_;
    ConnectionId lastId_ = 0;
};

Link::Link(int port) : sockets_(std::make_unique<Sockets>(port)) {}

Link::~Link() {
    Stop();
}

int Link::Port() const {
    return sockets_->address.port();
}

void Link::Start(Events events) {
    // The events must be in place before the thread starts, since it may raise them at once.
    sockets_->events = std::move(events);
    sockets_->thread = std::thread([this] { sockets_->Serve(); });
}

void Link::Stop() {
    sockets_->context.stop();
    // A link that was never started, or is already stopped, has nothing to join, so the destructor
    // can call Stop regardless.
    if (sockets_->thread.joinable()) sockets_->thread.join();
}

void Link::Run(const std::function<void()>& job) {
    std::exception_ptr failure;
    // The task may capture locals by reference because the caller waits below until it has run.
    // The exception is carried across by hand, as wait does not rethrow.
    std::packaged_task<void()> task([&] {
        try {
            sockets_->Poll();
            job();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    const std::future<void> done = task.get_future();
    asio::post(sockets_->context, [task = std::move(task)]() mutable { task(); });
    done.wait();
    if (failure) std::rethrow_exception(failure);
}

std::vector<ConnectionId> Link::Connections() const {
    return sockets_->Ids();
}

void Link::Write(ConnectionId id, std::string_view bytes) {
    sockets_->Write(id, bytes);
}

void Link::Close(ConnectionId id) {
    sockets_->Close(id);
}

void Link::WakeAfter(Duration delay) {
    // Setting a new expiry cancels the pending wait, whose handler then gets an error and raises
    // nothing.
    sockets_->alarm.expires_after(delay);
    sockets_->alarm.async_wait([this](asio::error_code cancelled) {
        if (!cancelled) sockets_->events.wake();
    });
}

void Link::SetListening(bool listening) {
    // Closing the acceptor turns away new clients only; the connections already made live on.
    listening ? sockets_->Listen() : sockets_->acceptor.close();
}

void Link::SetStalled(bool stalled) {
    sockets_->stalled = stalled;
    // When a stall ends, no new byte need arrive to wake the sockets, so this sends what is unsent
    // and delivers the frames that were held.
    sockets_->Poll();
}

}  // namespace standin
