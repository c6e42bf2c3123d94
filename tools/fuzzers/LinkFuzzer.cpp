// Plays a server on loopback that follows its input, a script of one step a line, against a real transport:
//
//     F CODE ERRO NUMB DESC   an authentic frame; "-" leaves a field out, and NUMB "@" is the request last read
//     K                       a keep-alive answer
//     S N                     write what follows in pieces of N bytes (0: each step at once)
//     C                       cut the connection here; the rest goes over the next one
//     W                       wait for the client's next request, or its next sending of the one in flight
//     anything else           its bytes after the first, as they stand
//
// Whatever the bytes, the transport must pass on just the frames that a connection carried whole, in order, none
// twice; send its requests one at a time and in order; let go of one only once the server has acknowledged it; and,
// once the server answers, deliver every request in the end.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "protocol/link/ClientNetwork.h"
#include "protocol/payloads/HandleMessage.h"
#include "protocol/wire/Frame.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Text.h"

using namespace Lumo::Tarvelund::GameClient;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int requestCount = 3;
constexpr auto patience = 20ms;        // For the client to do something that it may or may not do.
constexpr auto deliveryPatience = 3s;  // For what it must do.
constexpr int mostWaits = 6;           // Each costs a sending; more would only slow the fuzzer down.
const std::string loopback = "127.0.0.1";

void Require(bool promise, const char* what) {
    if (promise) return;
    std::fprintf(stderr, "Broken promise: %s\n", what);
    std::abort();
}

std::string Number(int request) {
    return support::PadLeft(std::to_string(request + 1), 6, '0');
}

std::string Authentic(const MessageRecord& record) {
    return WriteFrame(record, CryptographicAlgorithm::MasterKey());
}

std::string Request(int request) {
    MessageRecord record;
    record[Field::Code] = "1";
    record[Field::Numb] = Number(request);
    record[Field::Date] = "240315093000";
    return Authentic(record);
}

// Listens for one input: a connection that an earlier client was still making cannot reach it.
class Listener {
public:
    Listener() : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {IpAddress::Parse(loopback)->bits}};
        socklen_t size = sizeof local;
        auto* address = reinterpret_cast<sockaddr*>(&local);
        Require(bind(descriptor_, address, size) == 0 && listen(descriptor_, 64) == 0 &&
                    getsockname(descriptor_, address, &size) == 0,
                "the fuzzer can listen on loopback");
        port = ntohs(local.sin_port);
    }

    // A connection that waits, if one comes within the time.
    int Accept(std::chrono::milliseconds wait) const {
        pollfd request{descriptor_, POLLIN, 0};
        if (poll(&request, 1, static_cast<int>(wait.count())) <= 0) return -1;
        const int peer = accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
        const int on = 1;
        if (peer >= 0) setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return peer;
    }

    ~Listener() { close(descriptor_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int port = 0;

private:
    int descriptor_;
};

// What the client must have passed on from the bytes of one connection, as the transport's rules have it.
struct Reading {
    std::vector<std::string> delivered;
    std::vector<std::string> acknowledged;  // Message numbers.
    bool isEnded = false;                   // The client lets go of the connection here.
};

Reading Expect(std::string_view bytes) {
    Reading reading;
    FrameSplitter splitter;
    splitter.Append(bytes);
    while (const auto frame = splitter.Next()) {
        if (*frame == KeepAlivePacket) continue;
        const auto record = ReadFrame(*frame, CryptographicAlgorithm::MasterKey());
        if (!record) continue;
        if (record->Has(Field::Numb)) reading.acknowledged.push_back(record->Text(Field::Numb));
        const ProcessCode code = HandleMessage::CheckProcessCode(record->Text(Field::Code));
        if (code == ProcessCode::InvalidProcessCode) continue;
        if (code == ProcessCode::ChangeServer) {
            const auto address = IpAddress::Parse(record->Text(Field::Desc));
            reading.isEnded = address && address->ToString() == loopback && record->Text(Field::Erro) == "0";
            if (reading.isEnded) return reading;
            continue;
        }
        if (code == ProcessCode::DropConnection) {
            if (!record->Has(Field::Date) || !record->Has(Field::Numb)) continue;  // An order without them is void.
            reading.delivered.push_back(*frame);
            reading.isEnded = true;
            return reading;
        }
        reading.delivered.push_back(*frame);
    }
    reading.isEnded = splitter.Broken();
    return reading;
}

class Heard {
public:
    void Add(const std::string& frame) {
        const std::lock_guard lock(mutex_);
        frames_.push_back(frame);
    }
    std::vector<std::string> Frames() const {
        const std::lock_guard lock(mutex_);
        return frames_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> frames_;
};

// The server's side of one input.
class Server {
public:
    Server(const Listener& listener, ClientNetwork& client) : listener_(listener), client_(client) {}
    ~Server() { Hang(); }

    void Play(std::string_view script) {
        for (const std::string_view line : support::Split(script, '\n')) {
            if (!line.empty()) Step(line);
        }
    }

    // Answers whatever the client sends, until it has nothing left to send.
    void Settle() {
        const auto deadline = Clock::now() + deliveryPatience;
        if (!lastRead_.empty()) Write(Acknowledgement(lastRead_));
        while (client_.HasQueuedFrames()) {
            Require(Clock::now() < deadline, "every request is delivered once the server answers");
            if (ReadRequest(5ms)) Write(Acknowledgement(lastRead_));
        }
    }

    // What the client should have passed on, as far as it could read it.
    std::vector<std::string> Expected() const {
        std::vector<std::string> expected = expected_;
        const Reading reading = Expect(written_);
        expected.insert(expected.end(), reading.delivered.begin(), reading.delivered.end());
        return expected;
    }

private:
    void Step(std::string_view line) {
        const std::string_view rest = line.substr(1);
        switch (line[0]) {
            case 'F': return Write(Frame(rest));
            case 'K': return Write(KeepAlivePacket);
            case 'S': piece_ = std::clamp(support::ToInt(support::Trim(rest)), 0, 1 << 16); return;
            case 'C': return Hang();
            case 'W':
                if (++waits_ <= mostWaits) ReadRequest(patience);
                return;
            default: return Write(rest);
        }
    }

    std::string Frame(std::string_view fields) const {
        const auto parts = support::Split(support::TrimStart(fields), ' ');
        const auto part = [&](std::size_t index) -> std::optional<std::string> {
            if (index >= parts.size() || parts[index] == "-") return std::nullopt;
            return std::string(parts[index]);
        };
        MessageRecord record;
        record[Field::Code] = part(0);
        record[Field::Erro] = part(1);
        record[Field::Numb] = part(2) == "@" ? lastRead_ : part(2);
        record[Field::Date] = "240315093000";
        if (parts.size() > 3) record[Field::Desc] = support::Join(std::span(parts).subspan(3), " ");
        return Authentic(record);
    }

    static std::string Acknowledgement(const std::string& number) {
        MessageRecord record;
        record[Field::Code] = "1019";
        record[Field::Erro] = "0";
        record[Field::Numb] = number;
        record[Field::Date] = "240315093000";
        return Authentic(record);
    }

    // Plays the main thread too, which takes note of each new connection.
    bool Connected() {
        client_.NewConnection = false;
        if (peer_ < 0) peer_ = listener_.Accept(patience);
        return peer_ >= 0;
    }

    void Write(std::string_view bytes) {
        if (!Connected()) return;
        const std::size_t piece = piece_ > 0 ? static_cast<std::size_t>(piece_) : bytes.size();
        for (std::size_t start = 0; start < bytes.size(); start += piece) {
            const std::string_view part = bytes.substr(start, piece);
            if (send(peer_, part.data(), part.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(part.size())) return Hang();
            written_.append(part);
            if (piece_ > 0) std::this_thread::sleep_for(20us);
        }
        // Once the client has let go by the rules, whatever followed would go nowhere: it takes the next connection.
        if (Expect(written_).isEnded) Hang();
    }

    // Whether a request came: a new one, or the one in flight sent again.
    bool ReadRequest(std::chrono::milliseconds wait) {
        const auto deadline = Clock::now() + wait;
        while (Connected()) {
            if (const auto frame = fromClient_.Next()) {
                if (*frame == KeepAlivePacket) continue;
                Note(ReadFrame(*frame, CryptographicAlgorithm::MasterKey()).value().Text(Field::Numb));
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd request{peer_, POLLIN, 0};
            if (left <= 0ms || poll(&request, 1, static_cast<int>(left.count())) <= 0) return false;
            char bytes[4096];
            const ssize_t count = recv(peer_, bytes, sizeof bytes, 0);
            if (count <= 0) {
                Hang();
                continue;
            }
            fromClient_.Append(std::string_view(bytes, static_cast<std::size_t>(count)));
        }
        return false;
    }

    // The client sends its requests in order, and one only once the server has acknowledged those before it.
    void Note(const std::string& number) {
        const int request = support::ToInt(number) - 1;
        Require(request >= 0 && request < requestCount, "the client sends only its own requests");
        Require(request >= lastRequest_, "requests go in order");
        std::vector<std::string> acknowledged = acknowledged_;
        const auto now = Expect(written_).acknowledged;
        acknowledged.insert(acknowledged.end(), now.begin(), now.end());
        for (int earlier = 0; earlier < request; ++earlier) {
            Require(std::ranges::find(acknowledged, Number(earlier)) != acknowledged.end(),
                    "a request is let go only once the server has acknowledged it");
        }
        lastRequest_ = request;
        lastRead_ = number;
    }

    // What the client could read of this connection now counts, and the next bytes go over another.
    void Hang() {
        const Reading reading = Expect(written_);
        expected_.insert(expected_.end(), reading.delivered.begin(), reading.delivered.end());
        acknowledged_.insert(acknowledged_.end(), reading.acknowledged.begin(), reading.acknowledged.end());
        if (peer_ >= 0) close(peer_);
        peer_ = -1;
        written_.clear();
        fromClient_ = {};
    }

    const Listener& listener_;
    ClientNetwork& client_;
    int peer_ = -1;
    int piece_ = 0;
    int waits_ = 0;
    std::string written_;  // On this connection.
    FrameSplitter fromClient_;
    std::string lastRead_;
    int lastRequest_ = -1;
    std::vector<std::string> acknowledged_;  // Numbers, over the connections that have ended.
    std::vector<std::string> expected_;      // Likewise.
};

bool IsSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    auto next = whole.begin();
    for (const std::string& frame : part) {
        next = std::find(next, whole.end(), frame);
        if (next == whole.end()) return false;
        ++next;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const Listener listener;
    static const support::Log::Listener watch([](const support::Log::Entry& entry) {
        Require(entry.kind != support::Log::Kind::Exception, "nothing is thrown on the link's threads");
    });
    support::Log::SetEcho(false);

    Heard heard;
    std::atomic<int> alarms = 0;
    ClientNetwork client({
        .received = [&](const std::string& frame) { heard.Add(frame); },
        .sendFailed = [&] { ++alarms; },
        .ipChanged = [](const std::string&) {},
    });
    client.SetTimes({.ThreadSleepTime = 1ms,
                     .WaitTimeTotalSecound = 20ms,
                     .WaitTimeSendKeepAlivePacket = 1h,
                     .WaitTimeReceiveKeepAlivePacket = 1h});
    for (int request = 0; request < requestCount; ++request) client.AsyncSend(Request(request));
    client.Start(listener.port, 0, {*IpAddress::Parse(loopback)});

    Server server(listener, client);
    server.Play(std::string_view(data, size));
    server.Settle();
    const std::vector<std::string> expected = server.Expected();

    // Unless the transport gave up on a connection by itself, nothing that came whole may be missing.
    const auto deadline = Clock::now() + deliveryPatience;
    while (alarms == 0 && heard.Frames().size() < expected.size() && Clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    client.DisposeAll();
    const auto frames = heard.Frames();
    const bool isWhole = alarms > 0 || frames.size() == expected.size();
    if (!IsSubsequence(frames, expected) || !isWhole) {
        for (const auto& frame : expected) std::fprintf(stderr, "expected %s\n", frame.c_str());
        for (const auto& frame : frames) std::fprintf(stderr, "passed on %s\n", frame.c_str());
    }
    Require(IsSubsequence(frames, expected), "only frames that came whole are passed on, in order, and once");
    Require(isWhole, "no frame that came whole is lost");
    return 0;
}
