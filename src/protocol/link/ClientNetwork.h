#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "protocol/link/BufferQueue.h"
#include "protocol/link/IpAddress.h"
#include "protocol/link/TransportTimes.h"
#include "protocol/wire/MessageRecord.h"

namespace Lumo::Tarvelund::GameClient {

class Socket;

// Keeps one TCP connection to the game server alive and moves frames over it, on four threads: one receives, one sends
// the queue a frame at a time, a watchdog connects whenever the link is down, and one exchanges keep-alives.
// Its operations are for the thread that owns it, not for the listener's callbacks.
class ClientNetwork {
public:
    struct Listener {
        std::function<void(const std::string& frame)> received;  // On the receive thread.
        std::function<void()> sendFailed;                        // On the thread that sends.
        std::function<void(const std::string& ip)> ipChanged;    // On the receive thread.
    };

    explicit ClientNetwork(Listener listener) : listener_(std::move(listener)) {}
    ~ClientNetwork() { DisposeAll(); }

    // Only while the threads are not running.
    void SetTimes(const TransportTimes& times) { times_ = times; }

    // Starts with one of the addresses, picked at random. When already running, only the next attempt is affected.
    void Start(int port, int timeoutInSeconds, std::vector<IpAddress> addresses);

    // Closes the socket, which the watchdog then replaces. False when there is none.
    bool Disconnect();

    // Ends the connection and waits for the threads. Frames in the queue stay there.
    void DisposeAll();

    void AsyncSend(std::string frame) { queue_.Add(std::move(frame)); }

    // Sends past the queue and waits; true only when the frame was acknowledged. Starts a disposed transport again.
    bool SyncSend(const std::string& frame);

    // Also true while the server has dropped the connection on purpose: the next request opens it again.
    bool IsConnected() const { return _isConnected || StopKeepAlivePacket; }

    // Whether the transport has done what it can, and is now waiting for the server or for the next request.
    bool IsAtRest() const;
    bool HasQueuedFrames() const { return queue_.GetFirst().has_value(); }

    // Set once for each connection. The next one is not announced, nor any further one made, until it is cleared.
    std::atomic<bool> NewConnection = false;

private:
    enum class Delivery { Acknowledged, Unanswered, Failed, Unnumbered };

    static constexpr int SendAlarmTryCounter = 4;
    static constexpr int SyncTryCounter = 2;

    void StartThreads();
    void KeepAliveSocket();
    void SendKeepAlivePacket();
    void SendBuffer();
    void Receive();

    bool Connect();
    std::shared_ptr<Socket> OpenSocket();
    bool FinishConnect(std::shared_ptr<Socket> socket);
    std::shared_ptr<Socket> CurrentSocket() const;
    void ResetConnection(const std::shared_ptr<Socket>& onlyIfCurrent = nullptr);
    void CloseConnection();
    void ForgetSocket();

    void CheckSendAlarm();
    Delivery Deliver(const std::string& frame);
    void SetPending(const std::string& number, bool pending);
    bool IsPending(const std::string& number) const;

    void ReceiveFrom(const std::shared_ptr<Socket>& socket);
    void HandleFrame(const std::string& frame);
    void ChangeServer(const MessageRecord& order);

    // Both end early, with false, when the transport is disposed.
    bool Sleep(std::chrono::milliseconds duration);
    bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit);

    const Listener listener_;
    TransportTimes times_;
    BufferQueue queue_;
    std::vector<std::thread> threads_;
    std::mutex _connectLockObj;  // Held for the whole of a connect attempt.

    mutable std::mutex mutex_;  // Guards the next group, and makes each change of connection state one step.
    std::condition_variable stopped_;
    std::shared_ptr<Socket> SSocket;
    std::vector<IpAddress> _ipAddress;
    std::size_t _currentIpIndex = 0;
    int _port = 0;
    int _timeoutInSeconds = 15;
    std::set<std::string> _messageNumberList;  // Sent and not yet acknowledged.

    std::atomic<int> _sendTryCounter = 0;
    std::atomic<bool> _stop = false;
    std::atomic<bool> awaitsAnswer_ = false;  // The frame in flight has been written.
    std::atomic<bool> _keepAlivePacketReceived = false;
    std::atomic<bool> _isConnected = false;         // What the player is told.
    std::atomic<bool> _isRealyConnected = false;    // Whether frames can go out.
    std::atomic<bool> StopKeepAlivePacket = false;  // The server ordered a drop: watchdog and keep-alive rest.
};

}  // namespace Lumo::Tarvelund::GameClient
