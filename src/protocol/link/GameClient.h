#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/link/Event.h"
#include "protocol/link/IpAddress.h"
#include "protocol/link/Message.h"
#include "protocol/link/TransportTimes.h"
#include "protocol/payloads/ParseResult.h"

// The game's one link to its server. For the main thread, unless said otherwise.
namespace Lumo::Tarvelund::GameClient {

// Completes and protects the record, and gives its frame; nothing when it cannot be sent.
using Message::CreateMessage;

// Checks a received frame and decodes its payload. Never throws; for any thread.
ParseResult ParseMessage(std::string_view frame, bool checkMac);

// Starts the transport, or tells a running one where to connect next. A host name takes the place of the addresses.
void Connect(int port, int timeoutInSeconds, const std::optional<std::string>& domainName,
             std::vector<IpAddress> ipAddress);
bool Disconnect();
void DisposeAll();
// Disposes the transport and forgets all that it holds, queued frames and times included: the next call starts anew,
// as in a new process.
void ResetTransport();

// Before Connect.
void SetTransportTimes(const TransportTimes& times);

// Queues a frame, if there is one. It is sent again and again until the server acknowledges it.
void AsyncSendMessage(std::optional<std::string> frame);
bool SyncSendMessage(const std::string& frame);

bool IsConnected();
// Nothing more will happen on the link until the server sends something or another request is made.
bool IsAtRest();
// A request is queued, or sent and not yet acknowledged.
bool AwaitsAnswer();

// A connection was made that the main thread has not seen yet. No further one is made until this is cleared.
bool NewConnection();
void SetNewConnection(bool value);

// These are raised on the transport's threads: a subscriber must not touch the scene or the settings.
extern Event<const std::string&> OnReceiveMessage;  // With the frame.
extern Event<> OnFailSendMessage;                   // A frame went unanswered four times, and the connection was reset.
extern Event<const std::string&> ChangeIp;          // The server moved us to this address.

}  // namespace Lumo::Tarvelund::GameClient
