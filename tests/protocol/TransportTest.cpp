/*
 * Runs the client's transport against real sockets on the loopback network and checks how it
 * frames, queues, acknowledges, reconnects and shuts down. The fixture notes what the transport's
 * events report in one list under a mutex, since the transport's threads write it while the test
 * thread reads. A test sets the times, opens a connection, plays the server through a Peer and
 * compares what arrives on either side. The transport outlives a single fixture, so the destructor
 * resets it. The last two tests use a Socket directly.
 */
#include <future>

#include <gmock/gmock.h>

#include "LoopbackServer.h"
#include "protocol/link/GameClient.h"
#include "tests/common/LogWatch.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The entries of others are written last and replace the defaults: {{Field::Erro, "13"}} gives an
// answer with error 13 instead of 0.
std::string Frame(int code, const std::string& number, const std::string& desc = "",
                  const std::map<Field, std::string>& others = {}) {
    MessageRecord record;
    record[Field::Code] = std::to_string(code);
    record[Field::Numb] = number;
    record[Field::Desc] = desc;
    record[Field::Date] = "240315093000";
    record[Field::Erro] = "0";
    for (const auto& [field, text] : others) record[field] = text;
    return WriteFrame(record, CryptographicAlgorithm::MasterKey());
}

// No time-out runs out unless a test shortens it, so a slow machine changes nothing.
class Transport : public testing::Test {
protected:
    Transport() {
        received_ = OnReceiveMessage.Subscribe([this](const std::string& frame) {
            const ParseResult reply = ParseMessage(frame, true);
            const auto* text = reply.Value<std::string>();
            Note(text ? *text : "");
        });
        failed_ = OnFailSendMessage.Subscribe([this] { Note("alarm"); });
        moved_ = ChangeIp.Subscribe([this](const std::string& ip) { Note("moved to " + ip); });
    }

    // The threads are gone before the fixture stops listening, and the next test finds a transport that is new.
    ~Transport() override {
        ResetTransport();
        OnReceiveMessage.Unsubscribe(received_);
        OnFailSendMessage.Unsubscribe(failed_);
        ChangeIp.Unsubscribe(moved_);
    }

    void Start(std::vector<IpAddress> addresses) {
        SetTransportTimes(times);
        Connect(server.Port(), 0, std::nullopt, std::move(addresses));
    }

    // Plays the main thread too, which takes note of each connection.
    static std::unique_ptr<Peer> Accept(LoopbackServer& listener) {
        auto peer = listener.Accept();
        // The flag must be cleared for each connection: a later one is not announced while it is
        // still raised, and the next Accept would take the old flag for its own.
        Await(NewConnection);
        SetNewConnection(false);
        return peer;
    }

    std::unique_ptr<Peer> Open() {
        Start({server.Address()});
        return Accept(server);
    }

    // Waits until that many things have been heard, and gives all that have.
    std::vector<std::string> Heard(std::size_t count) {
        const auto copy = [this] {
            const std::lock_guard lock(mutex_);
            return heard_;
        };
        // The list is never cleared, so count runs from the start of the test.
        Await([&] { return copy().size() >= count; });
        return copy();
    }

    // Gives the threads a chance to do what they should not.
    void Linger() const { std::this_thread::sleep_for(20 * times.ThreadSleepTime); }

    TransportTimes times{1ms, 1h, 1h, 1h};
    LoopbackServer server;

private:
    void Note(std::string what) {
        const std::lock_guard lock(mutex_);
        heard_.push_back(std::move(what));
    }

    std::mutex mutex_;
    std::vector<std::string> heard_;
    int received_ = 0;
    int failed_ = 0;
    int moved_ = 0;
};

TEST_F(Transport, ReceivesSplitAndJoinedFramesAndDropsBadOnes) {
    const auto peer = Open();
    for (const char byte : Frame(1003, "1", "تکه")) peer->Write({&byte, 1});
    std::string forged = Frame(1003, "2", "forged");
    // Changing one letter keeps the length right while the content no longer matches what
    // WriteFrame made with the key. This frame is dropped and the reader stays in step with the
    // next.
    forged[forged.find("forged")] = 'F';
    const std::string large(100'000, 'x');
    // Of the five pieces joined in this write only large and last are heard; the forged frame, the
    // empty one and the unknown code 1013 are passed over.
    peer->Write(forged + "0000" + Frame(1013, "3", "unknown") + Frame(1003, "4", large) + Frame(1003, "5", "last"));
    EXPECT_THAT(Heard(3), ElementsAre("تکه", large, "last"));
}

TEST_F(Transport, ASubscriberThatThrowsOrLeavesCostsNoOtherFrame) {
    tests::ExpectError("A subscriber failed");
    const int thrower =
        OnReceiveMessage.Subscribe([](const std::string&) { throw std::runtime_error("A subscriber failed"); });
    // Counted on a transport thread and read here, hence atomic. The handler refers to it, so it
    // must be unsubscribed before the test returns, while the transport still runs.
    std::atomic<int> calls = 0;
    const auto peer = Open();
    peer->Write(Frame(1003, "1", "a") + Frame(1003, "2", "b"));
    EXPECT_THAT(Heard(2), ElementsAre("a", "b"));

    OnReceiveMessage.Unsubscribe(thrower);
    const int counter = OnReceiveMessage.Subscribe([&](const std::string&) { ++calls; });
    peer->Write(Frame(1003, "3", "c"));
    Await([&] { return calls == 1; });
    OnReceiveMessage.Unsubscribe(counter);
}

TEST_F(Transport, SendsOneFrameAtATimeInOrder) {
    // Queued before there is a connection. The missing frame and the one without a number are
    // skipped, so 2 follows 1.
    AsyncSendMessage(Frame(21, "1"));
    AsyncSendMessage(std::nullopt);
    AsyncSendMessage(Frame(21, ""));
    AsyncSendMessage(Frame(21, "2"));
    AsyncSendMessage(Frame(21, "3"));
    const auto peer = Open();
    EXPECT_EQ(peer->NextNumber(), "1");
    peer->Write(Frame(1013, "1"));  // A code that we do not know acknowledges all the same.
    EXPECT_EQ(peer->NextNumber(), "2");

    // Frame 2 is pending, so an answer numbered 3 is delivered but acknowledges nothing. Frame 3
    // therefore stays queued, and the peer sees only the end of the connection, which NextNumber
    // gives as an empty string.
    peer->Write(Frame(1003, "3", "not pending"));
    Heard(1);
    Linger();
    DisposeAll();
    EXPECT_EQ(peer->NextNumber(), "");
}

TEST_F(Transport, AnUnansweredFrameGoesFourTimesAndThenOnANewConnection) {
    // The short wait lets the four attempts run out. The frame stays queued after the alarm and
    // goes out again on the next connection.
    times.WaitTimeTotalSecound = 20ms;
    const auto first = Open();
    AsyncSendMessage(Frame(21, "1"));
    for (int attempt = 0; attempt < 4; ++attempt) EXPECT_EQ(first->NextNumber(), "1");
    EXPECT_EQ(first->NextNumber(), "");
    EXPECT_EQ(Heard(1).at(0), "alarm");
    EXPECT_EQ(Accept(server)->NextNumber(), "1");
}

TEST_F(Transport, KeepAlivesGoOnWhileTheyAreAnswered) {
    // Only the sending interval is short; the wait for an answer stays an hour, so a slow test
    // causes no reset.
    times.WaitTimeSendKeepAlivePacket = 2ms;
    const auto peer = Open();
    for (int exchange = 0; exchange < 3; ++exchange) {
        EXPECT_EQ(peer->Next(), KeepAlivePacket);
        peer->Write(KeepAlivePacket);
    }
}

TEST_F(Transport, AnUnansweredKeepAliveResetsTheConnection) {
    times.WaitTimeSendKeepAlivePacket = 2ms;
    times.WaitTimeReceiveKeepAlivePacket = 20ms;
    const auto peer = Open();
    EXPECT_EQ(peer->Next(), KeepAlivePacket);
    EXPECT_EQ(peer->Next(), std::nullopt);
    Accept(server);
}

TEST_F(Transport, ABadLengthOrAShortReadResetsTheConnection) {
    auto peer = Open();
    for (const char* bytes : {"12x4", "000116777217"}) {
        peer->Write(bytes);
        EXPECT_EQ(peer->NextNumber(), "") << bytes;
        peer = Accept(server);
    }
    // The length promises more than the four bytes that follow. They must not be carried over, or
    // they would be joined to the first frame of the next connection.
    peer->Write("0100CODE");
    peer->Close();
    Accept(server)->Write(Frame(1003, "1", "clean start"));
    EXPECT_THAT(Heard(1), ElementsAre("clean start"));
}

TEST_F(Transport, AddressesAreTriedInTurn) {
    // With an even pick, the listening address would come first in all eight rounds only once in
    // 3^8 = 6561 runs.
    for (int start = 0; start < 8; ++start) {  // The first one is picked at random.
        Start({*IpAddress::Parse("127.0.0.3"), server.Address(), *IpAddress::Parse("127.0.0.4")});
        const auto peer = Accept(server);
        EXPECT_TRUE(IsConnected());
        DisposeAll();
        EXPECT_FALSE(IsConnected());
    }
}

TEST_F(Transport, ASecondStartSaysWhereToConnectNext) {
    Start({});
    Linger();
    EXPECT_FALSE(Disconnect());
    Connect(server.Port(), 0, "localhost", {});
    const auto peer = Accept(server);
    // Disconnect ends only the current connection; unlike DisposeAll, it lets the transport
    // connect again.
    EXPECT_TRUE(Disconnect());
    EXPECT_EQ(peer->NextNumber(), "");
    Accept(server);
}

TEST_F(Transport, NoConnectionIsAnnouncedOverAnUnseenOne) {
    Start({server.Address()});
    // The first connection is left unseen with its flag raised. Clearing the flag must then bring
    // a fresh announcement for the second.
    server.Accept();
    const auto second = server.Accept();
    Linger();
    ASSERT_TRUE(NewConnection());
    SetNewConnection(false);
    Await(NewConnection);
}

TEST_F(Transport, TheServerMovesUsOnlyToAListedAddress) {
    // Code 1038 carries an address without a port, so both servers share one port.
    LoopbackServer other("127.0.0.2", server.Port());
    auto peer = Open();
    Connect(server.Port(), 0, std::nullopt, {server.Address(), other.Address()});
    // The first move names an unlisted address and the second carries an error, so both are
    // ignored; the third frame shows that the connection still stands.
    peer->Write(Frame(1038, "1", "127.0.0.9") + Frame(1038, "2", "127.0.0.2", {{Field::Erro, "13"}}) +
                Frame(1003, "3", "still here"));

    for (LoopbackServer* target : {&other, &server}) {
        peer->Write(Frame(1038, "4", target->Address().ToString()));
        EXPECT_EQ(peer->NextNumber(), "");
        peer = Accept(*target);
    }
    EXPECT_THAT(Heard(3), ElementsAre("still here", "moved to 127.0.0.2", "moved to 127.0.0.1"));
}

TEST_F(Transport, ADroppedConnectionStaysClosedUntilTheNextRequest) {
    // Keep-alives fall due so often that Linger would reveal it if one of them reopened the
    // connection.
    times.WaitTimeSendKeepAlivePacket = 2ms;
    const auto peer = Open();
    peer->Write(Frame(1039, "1", "undated", {{Field::Date, ""}}) + Frame(1039, "2", "bye"));
    EXPECT_EQ(peer->NextNumber(), "");
    EXPECT_THAT(Heard(1), ElementsAre("bye"));
    Linger();
    // Stays true although the socket is closed, so it does not tell whether a connection is open
    // at this moment.
    EXPECT_TRUE(IsConnected());
    EXPECT_FALSE(server.SomeoneWaits());

    AsyncSendMessage(Frame(21, "3"));
    EXPECT_EQ(Accept(server)->NextNumber(), "3");
}

TEST_F(Transport, ABlockingSendIsTrueWhenAcknowledged) {
    const auto peer = Open();
    // SyncSendMessage holds the test thread until the answer comes, so the answer is given from
    // another one.
    auto answer = std::async(std::launch::async, [&] { peer->Write(Frame(1019, peer->NextNumber())); });
    EXPECT_TRUE(SyncSendMessage(Frame(21, "1")));
    answer.get();
}

TEST_F(Transport, ABlockingSendIsFalseWhenItsTimeRunsOut) {
    times.WaitTimeTotalSecound = 10ms;
    const auto peer = Open();
    EXPECT_FALSE(SyncSendMessage(Frame(21, "1")));
    EXPECT_EQ(peer->NextNumber(), "1");
}

TEST_F(Transport, CanBeDisposedAtAnyMomentAndStaysDown) {
    times = {1ms, 2ms, 1ms, 2ms};
    AsyncSendMessage(Frame(21, "1"));
    for (int round = 0; round < 60; ++round) {
        Start({server.Address()});
        // Moves the disposal from 0 to 5.9 ms after the start, to meet the threads at different
        // steps.
        std::this_thread::sleep_for(round * 100us);
        // Odd rounds may answer, with 1039 in multiples of 3 such as 9 and with 1003 otherwise.
        // The trailing 00 begins a length that is never finished.
        if (round % 2 && server.SomeoneWaits()) server.Accept()->Write(Frame(round % 3 ? 1003 : 1039, "9") + "00");
        if (round % 5 == 0) SetNewConnection(false);
        DisposeAll();
        ASSERT_FALSE(IsConnected());
    }
    Linger();
    EXPECT_FALSE(IsConnected());
}

TEST(SharedSocket, WritesOfSeveralThreadsStayWhole) {
    LoopbackServer server;
    const auto socket = Socket::Connect(server.Address(), server.Port(), 0s, 1ms, [] { return true; });
    const auto peer = server.Accept();
    const std::string body(8'000'000, 'x');  // More than the system takes at once.
    // The eight digits after 0001 give the length of the body. If the writers were not kept apart,
    // a keep-alive would land inside it.
    std::jthread large([&] { socket->Write("000108000000" + body); });
    std::jthread small([&] {
        for (int i = 0; i < 200; ++i) {
            socket->Write(KeepAlivePacket);
            std::this_thread::sleep_for(50us);
        }
    });
    for (int i = 0; i < 201; ++i) {
        const std::string frame = peer->Next().value();
        EXPECT_TRUE(frame == KeepAlivePacket || frame.substr(4) == body);
    }
}

TEST(SharedSocket, ShutdownReleasesWhoeverIsBlockedAndLaterWritesAreHarmless) {
    LoopbackServer server;
    const auto socket = Socket::Connect(server.Address(), server.Port(), 0s, 1ms, [] { return true; });
    // Nobody reads these 32 MiB, so the writer blocks once the system's buffers are full. If
    // Shutdown did not release it, the destructor of the jthread would never return.
    std::jthread writer([&] { socket->Write(std::string(32 << 20, 'x')); });
    auto read = std::async(std::launch::async, [&] { return socket->Read(); });
    std::this_thread::sleep_for(20ms);
    socket->Shutdown();
    EXPECT_EQ(read.get(), "");
    // On POSIX systems, writing to a socket that is shut down raises SIGPIPE by default, which
    // would end the whole test program.
    socket->Write("no SIGPIPE");
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
