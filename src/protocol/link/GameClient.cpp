/*
 * Puts plain functions in front of a single ClientNetwork, which is built on first use and kept
 * until ResetTransport. Calls go down to that object, and its callbacks come back up as the three
 * events, raised on the thread that ran the callback.
 */
#include "protocol/link/GameClient.h"

#include "protocol/link/ClientNetwork.h"
#include "protocol/payloads/HandleMessage.h"

namespace Lumo::Tarvelund::GameClient {

Event<const std::string&> OnReceiveMessage;
Event<> OnFailSendMessage;
Event<const std::string&> ChangeIp;

namespace {

std::optional<ClientNetwork>& Holder() {
    static std::optional<ClientNetwork> transport;
    return transport;
}

// Even a mere query such as IsConnected builds the transport, though no thread starts before
// Connect or a synchronous send.
ClientNetwork& Transport() {
    std::optional<ClientNetwork>& transport = Holder();
    if (!transport) {
        transport.emplace(ClientNetwork::Listener{
            .received = [](const std::string& frame) { OnReceiveMessage.Raise(frame); },
            .sendFailed = [] { OnFailSendMessage.Raise(); },
            .ipChanged = [](const std::string& ip) { ChangeIp.Raise(ip); },
        });
    }
    return *transport;
}

}  // namespace

void ResetTransport() {
    // The destructor joins the threads, so none of them raises an event after this returns.
    Holder().reset();
}

ParseResult ParseMessage(std::string_view frame, bool checkMac) {
    // Does not touch the transport, so it needs no connection.
    return Message::ParseMessage(frame, true, checkMac);
}

void Connect(int port, int timeoutInSeconds, const std::optional<std::string>& domainName,
             std::vector<IpAddress> ipAddress) {
    // A host name is resolved on the calling thread, before the transport starts.
    Transport().Start(port, timeoutInSeconds, domainName ? IpAddress::Resolve(*domainName) : std::move(ipAddress));
}

bool Disconnect() {
    return Transport().Disconnect();
}

void DisposeAll() {
    // The object stays, with its queue, addresses and times.
    Transport().DisposeAll();
}

void SetTransportTimes(const TransportTimes& times) {
    Transport().SetTimes(times);
}

void AsyncSendMessage(std::optional<std::string> frame) {
    if (frame) Transport().AsyncSend(std::move(*frame));
}

bool SyncSendMessage(const std::string& frame) {
    return Transport().SyncSend(frame);
}

bool IsConnected() {
    return Transport().IsConnected();
}

bool AwaitsAnswer() {
    // The frame in flight stays in the queue until it is acknowledged, so the queue alone gives
    // the answer.
    return Transport().HasQueuedFrames();
}

bool IsAtRest() {
    return Transport().IsAtRest();
}

bool NewConnection() {
    return Transport().NewConnection;
}

void SetNewConnection(bool value) {
    // Clearing it releases a Connect that is waiting to announce its new connection.
    Transport().NewConnection = value;
}

}  // namespace Lumo::Tarvelund::GameClient
