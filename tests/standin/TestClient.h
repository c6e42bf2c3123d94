#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/payloads/ParseResult.h"
#include "protocol/wire/Frame.h"
#include "standin/server/Server.h"

namespace Lumo::Tarvelund::GameClient {
class Socket;
}

namespace standin {

// Accounts in memory, free ports, no pictures, and a clock that stands at 09:00 UTC on 10 January 2026.
Options TestOptions(std::uint32_t seed = 1);

// A frame from the server.
struct Message : Reply {
    std::string number;  // Empty for a push.
    std::string frame;

    // As the client's own readers take it.
    wire::ParseResult Parsed() const;
    // Throws unless they make a T of it.
    template <class T>
    T As() const {
        const wire::ParseResult result = Parsed();
        if (const T* value = result.Value<T>()) return *value;
        throw std::runtime_error("Unreadable: " + result.Dump());
    }
};

// A client that is nothing but the protocol: one blocking connection, on the test's own thread.
class TestClient {
public:
    // Connects. Each client is another device unless one is named.
    explicit TestClient(Server& server, std::string device = {});
    ~TestClient();

    // Logs in to a new account that `prepare` has set up.
    AccountId SignUp(const std::function<void(Account&)>& prepare = nullptr);
    Message LogIn(std::string user, std::string password);

    // Sends a request and waits for its answer. Whatever came before it is kept for Take.
    Message Ask(ProcessCode code, const std::string& payload = {});
    // Everything else that the server has sent so far, oldest first.
    std::vector<Message> Take();

    // The frame that Ask would send, and sending any bytes at all.
    std::string Frame(ProcessCode code, const std::string& payload = {}) const;
    void Send(std::string_view bytes);

    void Disconnect();
    // A new connection; nothing is sent on it.
    void Reconnect();
    // Waits until the server sends or closes. True if it closed.
    bool WasClosed();

    Credentials credentials;
    int round = 0;

private:
    // Nothing for a keep-alive. Throws if the connection ends.
    std::optional<Message> Read();

    Server& server_;
    std::shared_ptr<wire::Socket> socket_;
    wire::FrameSplitter splitter_;
    std::vector<Message> inbox_;
};

// A server, and a client that is logged in to a new account on it.
class StandinTest : public testing::Test {
protected:
    Server server{TestOptions()};
    TestClient client{server};
    AccountId id = client.SignUp();
};

}  // namespace standin
