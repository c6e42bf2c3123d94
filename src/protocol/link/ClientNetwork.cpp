/*
 * Runs the link on four threads that repeat one body each and meet in the shared socket, the queue
 * and the list of unacknowledged numbers. The watchdog opens the socket, SendBuffer writes the
 * first queued frame, and Receive splits the incoming bytes and strikes off the numbers that
 * Deliver waits for. A thread takes its own copy of the socket pointer, and names that socket when
 * it reports it dead. Disposal sets _stop, which ends the waits, and then joins the threads.
 */
#include "protocol/link/ClientNetwork.h"

#include <random>

#include "protocol/link/Socket.h"
#include "protocol/payloads/HandleMessage.h"
#include "protocol/wire/Frame.h"
#include "support/Log.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

// Used both ways: Deliver reads its own outgoing frame to learn the number, HandleFrame reads what
// arrives.
std::optional<MessageRecord> Read(const std::string& frame) {
    return ReadFrame(frame, CryptographicAlgorithm::MasterKey());
}

}  // namespace

void ClientNetwork::Start(int port, int timeoutInSeconds, std::vector<IpAddress> addresses) {
    {
        const std::lock_guard lock(mutex_);
        _ipAddress = std::move(addresses);
        // The remainder keeps the pick inside the list: a draw of 7 with 3 addresses gives index
        // 1. An empty list must not reach the division.
        _currentIpIndex = _ipAddress.empty() ? 0 : std::random_device()() % _ipAddress.size();
        _port = port;
        _timeoutInSeconds = timeoutInSeconds;
    }
    StartThreads();
}

// A thread's body returns when it has nothing to do, and is run again one step later.
void ClientNetwork::StartThreads() {
    if (!threads_.empty()) return;
    // Cleared before the first thread exists; otherwise its Sleep would return false and it would
    // end after one step.
    _stop = false;
    for (const auto body : {&ClientNetwork::Receive, &ClientNetwork::SendBuffer, &ClientNetwork::KeepAliveSocket,
                            &ClientNetwork::SendKeepAlivePacket}) {
        threads_.emplace_back([this, body] {
            do {
                try {
                    (this->*body)();
                } catch (const std::exception& failure) {
                    // The step is lost, but not the thread. The player learns of trouble from the link's state.
                    support::Log::Exception(failure, "the link's thread");
                }
            } while (Sleep(times_.ThreadSleepTime));
        });
    }
}

void ClientNetwork::DisposeAll() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex so that a thread about to wait in Sleep cannot miss the
        // notification, and so that FinishConnect either sees it or has its socket forgotten here.
        _stop = true;
        _isConnected = _isRealyConnected = false;
        ForgetSocket();
    }
    stopped_.notify_all();
    // Joined without the mutex, which the threads need to leave Sleep. One of these threads must
    // not get here itself, since it cannot join itself.
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
    // A leftover drop order would keep the watchdog from connecting after the next start.
    StopKeepAlivePacket = false;
}

bool ClientNetwork::Sleep(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    return !stopped_.wait_for(lock, duration, [this] { return _stop.load(); });
}

bool ClientNetwork::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so even a limit of zero gets one check.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline || !Sleep(times_.ThreadSleepTime)) return false;
    }
    return true;
}

// The connection

bool ClientNetwork::IsAtRest() const {
    if (threads_.empty()) return true;
    // With an empty queue the link rests once it is up or was dropped on purpose. With a frame
    // waiting, it rests only while that frame is written and its number is still pending.
    if (!queue_.GetFirst()) return IsConnected();
    const std::lock_guard lock(mutex_);
    return awaitsAnswer_ && !_messageNumberList.empty();
}

void ClientNetwork::KeepAliveSocket() {
    if (!StopKeepAlivePacket) Connect();
}

bool ClientNetwork::Connect() {
    if (CurrentSocket()) return true;
    const std::lock_guard lock(_connectLockObj);
    // Asked again because another thread, such as the watchdog beside a SyncSend, may have
    // connected while this one waited for the lock.
    if (CurrentSocket()) return true;
    if (StopKeepAlivePacket || !FinishConnect(OpenSocket())) return false;

    while (NewConnection && Sleep(times_.ThreadSleepTime)) continue;
    // The wait above lets the previous announcement be seen before this one is made. The link may
    // have been lost meanwhile, so the result is read afresh.
    NewConnection = true;
    return _isConnected;
}

std::shared_ptr<Socket> ClientNetwork::OpenSocket() {
    std::unique_lock lock(mutex_);
    if (_stop || _ipAddress.empty()) return nullptr;
    const IpAddress address = _ipAddress[_currentIpIndex];
    const int port = _port;
    const std::chrono::seconds timeout(_timeoutInSeconds);
    // The target is copied and the lock released before the slow connect, which would otherwise
    // block every user of the mutex, disposal included.
    lock.unlock();
    return Socket::Connect(address, port, timeout, times_.ThreadSleepTime, [this] { return !_stop; });
}

bool ClientNetwork::FinishConnect(std::shared_ptr<Socket> socket) {
    const std::lock_guard lock(mutex_);
    // Disposal came during the attempt; the new socket is dropped instead of being installed.
    if (_stop) return false;
    SSocket = std::move(socket);
    _isConnected = _isRealyConnected = SSocket != nullptr;
    // A failure moves on to the next address and wraps round: with three addresses, index 2 is
    // followed by 0.
    if (!SSocket && !_ipAddress.empty()) _currentIpIndex = (_currentIpIndex + 1) % _ipAddress.size();
    return SSocket != nullptr;
}

std::shared_ptr<Socket> ClientNetwork::CurrentSocket() const {
    const std::lock_guard lock(mutex_);
    return SSocket;
}

// A thread that finds its socket dead names it, so that it cannot tear down the one that has replaced it meanwhile.
void ClientNetwork::ResetConnection(const std::shared_ptr<Socket>& onlyIfCurrent) {
    const std::lock_guard lock(mutex_);
    // After CloseConnection nothing is reset, so _isConnected keeps its value although the socket
    // is gone.
    if (StopKeepAlivePacket || (onlyIfCurrent && onlyIfCurrent != SSocket)) return;
    _isConnected = _isRealyConnected = false;
    ForgetSocket();
}

void ClientNetwork::CloseConnection() {
    const std::lock_guard lock(mutex_);
    _isRealyConnected = false;
    // Set in the same locked step as the shutdown, so the receive thread finds it when its socket
    // ends and its reset does nothing.
    StopKeepAlivePacket = true;
    ForgetSocket();
}

bool ClientNetwork::Disconnect() {
    const std::lock_guard lock(mutex_);
    const bool wasOpen = SSocket != nullptr;
    ForgetSocket();
    return wasOpen;
}

// The caller holds the mutex.
void ClientNetwork::ForgetSocket() {
    // Other threads may still hold the pointer, so letting go of this one alone would not end the
    // connection.
    if (SSocket) SSocket->Shutdown();
    SSocket = nullptr;
}

void ClientNetwork::SendKeepAlivePacket() {
    if (!Sleep(times_.ThreadSleepTime)) return;
    while (!_stop && !StopKeepAlivePacket) {
        if (const auto socket = CurrentSocket()) {
            // Cleared before the write; afterwards it could wipe out a quick reply and cause a
            // needless reset.
            _keepAlivePacketReceived = false;
            socket->Write(KeepAlivePacket);
            if (!WaitFor([this] { return _keepAlivePacketReceived.load(); }, times_.WaitTimeReceiveKeepAlivePacket))
                ResetConnection(socket);
        }
        Sleep(times_.WaitTimeSendKeepAlivePacket);
    }
}

// Sending

void ClientNetwork::SendBuffer() {
    while (!_stop) {
        const auto frame = queue_.GetFirst();
        if (!frame) return;
        // A waiting frame ends a drop ordered by the server. This comes before the check below,
        // because the watchdog must be free to connect before the frame can go out.
        StopKeepAlivePacket = false;
        if (!_isRealyConnected) return;

        CheckSendAlarm();
        const Delivery delivery = Deliver(*frame);
        if (delivery == Delivery::Failed) return;
        // An unanswered frame stays first and is sent again. An unnumbered one is removed, since
        // no acknowledgement could match it and it would block the queue.
        if (delivery != Delivery::Unanswered) queue_.RemoveFirst();
    }
}

bool ClientNetwork::SyncSend(const std::string& frame) {
    StartThreads();
    for (int attempt = 0; attempt < SyncTryCounter; ++attempt) {
        CheckSendAlarm();
        StopKeepAlivePacket = false;
        // Each round covers connecting as well as sending, so a failed connect uses up one of the
        // two attempts.
        if (Connect() && Deliver(frame) == Delivery::Acknowledged) return true;
    }
    return false;
}

void ClientNetwork::CheckSendAlarm() {
    // The fourth miss in a row brings the counter to 4, and the next attempt to send then resets
    // the link and starts counting from 0.
    if (_sendTryCounter < SendAlarmTryCounter) return;
    ResetConnection();
    _sendTryCounter = 0;
    listener_.sendFailed();
}

// One attempt to send a frame and have it acknowledged.
ClientNetwork::Delivery ClientNetwork::Deliver(const std::string& frame) {
    const auto record = Read(frame);
    if (!record || !record->Has(Field::Numb)) return Delivery::Unnumbered;
    const std::string number = record->Text(Field::Numb);

    const auto socket = CurrentSocket();
    // Registered before the write, because the answer can arrive on the receive thread before
    // Write returns.
    SetPending(number, socket != nullptr);
    if (socket) socket->Write(frame);
    awaitsAnswer_ = true;
    const bool isAcknowledged = socket && WaitFor([&] { return !IsPending(number); }, times_.WaitTimeTotalSecound);
    awaitsAnswer_ = false;
    if (isAcknowledged) {
        _sendTryCounter = 0;
        return Delivery::Acknowledged;
    }
    // A missing socket counts as a miss too. After a timeout the number stays listed; a retry
    // inserts it again without a duplicate.
    ++_sendTryCounter;
    return socket ? Delivery::Unanswered : Delivery::Failed;
}

void ClientNetwork::SetPending(const std::string& number, bool pending) {
    const std::lock_guard lock(mutex_);
    if (pending)
        _messageNumberList.insert(number);
    else
        _messageNumberList.erase(number);
}

bool ClientNetwork::IsPending(const std::string& number) const {
    const std::lock_guard lock(mutex_);
    return _messageNumberList.contains(number);
}

// Receiving

void ClientNetwork::Receive() {
    const auto socket = CurrentSocket();
    if (!socket) return;
    ReceiveFrom(socket);
    ResetConnection(socket);
}

// Returns when the connection has ended, was replaced, or sent a length that cannot be believed.
void ClientNetwork::ReceiveFrom(const std::shared_ptr<Socket>& socket) {
    // One splitter for each connection, so half a frame from an old socket is never joined to
    // bytes from a new one.
    FrameSplitter splitter;
    while (!splitter.Broken()) {
        const std::string bytes = socket->Read();
        if (bytes.empty()) return;
        splitter.Append(bytes);
        while (const auto frame = splitter.Next()) {
            HandleFrame(*frame);
            // The frame may have closed or replaced this socket; whatever is left in the splitter
            // is then dropped.
            if (CurrentSocket() != socket) return;
        }
    }
}

void ClientNetwork::HandleFrame(const std::string& frame) try {
    if (frame == KeepAlivePacket) {
        _keepAlivePacketReceived = true;
        return;
    }
    const auto record = Read(frame);
    if (!record) return;
    // The acknowledgement is the number coming back, whatever the code, so it is struck off before
    // the code is examined.
    SetPending(record->Text(Field::Numb), false);

    switch (HandleMessage::CheckProcessCode(record->Text(Field::Code))) {
        case ProcessCode::InvalidProcessCode: return;
        // Handled entirely here: the listener hears of it through ipChanged, not through received.
        case ProcessCode::ChangeServer: return ChangeServer(*record);
        case ProcessCode::DropConnection:
            if (!record->Has(Field::Date) || !record->Has(Field::Numb)) return;
            // The link is closed first, and the frame still goes on to the listener below.
            CloseConnection();
            break;
        default: break;
    }
    listener_.received(frame);
} catch (const std::exception& failure) {
    // This frame is lost; those behind it in the stream must not be.
    support::Log::Exception(failure, "a frame from the server");
}

void ClientNetwork::ChangeServer(const MessageRecord& order) {
    const auto address = IpAddress::Parse(order.Text(Field::Desc));
    if (!address || order.Text(Field::Erro) != "0") return;
    {
        const std::lock_guard lock(mutex_);
        const auto listed = std::ranges::find(_ipAddress, *address);
        // Only an address already in the list given to Start is accepted.
        if (listed == _ipAddress.end()) return;
        _currentIpIndex = static_cast<std::size_t>(listed - _ipAddress.begin());
    }
    // Called after the block above has released the mutex, which it locks itself, and after the
    // index is set, so that the next connect uses the new address.
    ResetConnection();
    listener_.ipChanged(address->ToString());
}

}  // namespace Lumo::Tarvelund::GameClient
