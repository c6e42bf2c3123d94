// The connection: finding the server, staying connected, and moving messages in and out.

#include "protocol/session/Network.h"

#include <fmt/format.h>

#include "app/content/NetContent.h"
#include "app/helpers/CustomDebug.h"
#include "app/root/Core.h"
#include "app/root/Game.h"
#include "battle/commands/Command_ShowMessageTraining.h"
#include "engine/core/Loop.h"
#include "engine/platform/Deployment.h"
#include "engine/platform/Http.h"
#include "engine/platform/Links.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "framework/console/Console.h"
#include "protocol/link/GameClient.h"
#include "protocol/wire/CryptographicAlgorithm.h"
#include "protocol/wire/StringUtilities.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Secrets.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

const Deployment::Key hostAddress_ir("hostAddress_ir", Deployment::WebAddress());
const Deployment::Key hostAddress_com("hostAddress_com", Deployment::WebAddress());
const Deployment::Key defaultServerAddress("defaultServerAddress", Deployment::Host());
const Deployment::Key masterKey("masterKey", Deployment::HexBytes(16));

const Stored<bool> debugMode{"Network.DebugMode"};
const Stored<bool> sendWarningEvents{"Network.SendWarningEventsToAnalytics"};

// These carry passwords, tokens, a service key or the id of an outside account.
bool HasSecretPayload(ProcessCode code) {
    using enum ProcessCode;
    // LogRequest masks the Desc field only for the codes in this list, so a new request that
    // carries a secret has to be added here, or its payload is written to the log in full.
    return code == Login || code == Register || code == ChangePassword || code == UpdateMarketPurchaseStatus ||
           code == SetPushNotificationToken || code == UltimateProfileRetrieve || code == TapSellPurchase;
}

// A code that is absent or not a number becomes -1.
ProcessCode CodeOf(const MessageRecord& record) {
    return ProcessCode{support::ToInt(record.Text(Field::Code), -1)};
}

// What the player does on the board, or to the match as a whole. A lesson's step waits for one of these; the other
// requests, such as a cache that refreshes itself, go out whenever they are due and must leave the step on screen.
bool IsMoveInMatch(ProcessCode code) {
    using enum ProcessCode;
    return code == Withdraw || code == UnWantedCard || code == PlaceCardOnTheGround || code == Attack ||
           code == TurnEnded || code == GetBoardState || code == PlaceCardOnTheGroundWithTarget || code == Reconnect ||
           code == UseMagic || code == UseMagicWithTarget;
}

void LogRequest(const MessageRecord& record) {
    const ProcessCode code = CodeOf(record);
    std::string entry = std::string(76, '=') + "\n";
    for (int index = 0; index < MessageRecord::Size; ++index) {
        const Field field{index};
        // The password and the outside account's id are left out altogether, whatever the request.
        // Desc is masked only for the codes that HasSecretPayload names, so that the other
        // payloads stay readable in the log.
        if (!record.Has(field) || field == Field::Pass || field == Field::Oaut) continue;
        const bool isSecret = field == Field::Desc && HasSecretPayload(code);
        const std::string value = isSecret ? support::Mask(record.Text(field)) : record.Text(field);
        const std::string text = field == Field::Code ? support::EnumName(code) : "[" + value + "]";
        entry += fmt::format("[Sent] {}: {}\n", support::EnumName(field), text);
    }
    support::Log::Info(entry);
}

}  // namespace

DESCRIBE_COMPONENT(Network, Component) {
    FIELDS(defaultDeployType, serverType_Main_ir, serverType_Test_ir, version_ir);
    FIELDS(serverType_Main_com, serverType_Test_com, version_com, disconnectedMessage, downloadingMessage);
}

Ref<Network> Network::Instance() {
    return Scene::Single<Network>();
}

bool Network::IsConnected() {
    // False while content is downloading, even with the link up. The connecting routine and the
    // overlay ask GameClient directly, so a download does not look to them like a lost connection.
    return GameClient::IsConnected() && !NetContent::IsDownloading();
}

// Gives the stored entry rather than its text: UseDebugAddress writes through it, and
// ConnectToServer reads it afterwards.
Stored<std::string> Network::CurrentIP() {
    return {"Network.Current.IP", defaultServerAddress.Value()};
}

Stored<std::string> Network::HostAddress_IR() const {
    // The version is part of the key, so an address stored under one version is not picked up by
    // the next, which starts from the default.
    return {"Network.HostAddress_IR." + version_ir, DefaultHostAddress()};
}

Stored<std::string> Network::HostAddress_COM() const {
    return {"Network.HostAddress_COM." + version_ir, hostAddress_com.Value()};
}

std::string Network::DefaultHostAddress() {
    return hostAddress_ir.Value();
}

bool Network::DebugMode() {
    return debugMode.Get();
}

void Network::SetDebugMode(bool on) {
    debugMode.Set(on);
    Quorix::Console::SetEnabled(on);
}

bool Network::SendWarningEventsToAnalytics() {
    return sendWarningEvents.Get();
}

void Network::SetSendWarningEventsToAnalytics(bool on) {
    sendWarningEvents.Set(on);
    Quorix::Console::SetEnabled(on);
}

std::string Network::DefaultServerType() const {
    if (defaultDeployType == ServerDeployType::Main) return serverType_Main_ir;
    return defaultDeployType == ServerDeployType::Test ? serverType_Test_ir : "";
}

bool Network::ServerTypeIsMain() const {
    return support::EqualsIgnoreCase(ServerType().Get(), MainServerType());
}

std::string Network::ContentAddress(std::string_view name) const {
    std::string host = HostAddress();
    // One trailing slash is dropped, for the format adds its own: host "h/", version "1.2" and
    // name "news" give "h/1.2/news.xml".
    if (host.ends_with('/')) host.pop_back();
    return fmt::format("{}/{}/{}.xml", host, version_ir, name);
}

std::string Network::Uncached(std::string_view address) {
    // The tick count makes the address differ from one call to the next, so a cache on the way has
    // no stored copy to answer with.
    return fmt::format("{}?{}", address, support::DateTime::Now().Ticks());
}

// True when there is no update link, which here means two characters or fewer. Otherwise the link
// is opened and the caller gets false.
bool Network::CheckUpdate() {
    const std::string link = UpdateLink.Get();
    if (support::Length(link) <= 2) return true;
    Links::Open(link);
    return false;
}

void Network::OnCreate() {
    auto parts = support::Split(version_ir, '.');
    parts.resize(3);
    GameClient::ApplicationVersion = support::Join(parts, ".");
    CryptographicAlgorithm::SetMasterKey(ParseCipherKey(support::ToHex(masterKey.Value())).value());

    // Both run on the receive thread, and unsubscribing waits for them.
    receiveSubscription_ = OnReceiveMessage.Subscribe([this](const std::string& frame) { ReceiveMessage(frame); });
    // The handler holds a Ref instead of a bare this, because the posted task may run after the
    // component is gone; the check inside then skips the call.
    changeIpSubscription_ = ChangeIp.Subscribe([network = Ref(this)](const std::string&) {
        Loop::Post([network] {
            if (network) network->Reconnect();
        });
    });
}

void Network::OnStart() {
    StartRoutine(Start());
}

void Network::OnDestroy() {
    // Comes ahead of the disconnect, while there may still be a link to send it over.
    GetAck("0");
    GameClient::Disconnect();
    GameClient::DisposeAll();
    // The receive handler captures this, so it has to be unsubscribed before the component goes.
    OnReceiveMessage.Unsubscribe(receiveSubscription_);
    ChangeIp.Unsubscribe(changeIpSubscription_);
    // No reply can come any more, and the waiting callbacks belong to the screens of this run.
    NetRequestManager::Clear();
}

// The answer has three states: absent means that the locator could not be read and is asked again
// after a second, false ends the routine without connecting, and true goes on to connect. A debug
// address counts as true and spares the locator.
Routine Network::Start() {
    while (true) {
        std::optional<bool> mayConnect = UseDebugAddress() ? std::optional(true) : std::nullopt;
        if (!mayConnect) co_await ReadLocator(mayConnect);
        if (!mayConnect) {
            co_await Seconds(1);
            continue;
        }
        if (!*mayConnect) co_return;

        co_await ConnectToServer();
        if (GameClient::IsConnected()) co_return;
        // The server may have moved.
        GameClient::Disconnect();
        co_await ReadLocator(mayConnect);
        co_await Seconds(0.1f);
    }
}

bool Network::UseDebugAddress() {
    const std::string address = DebugAddress.Get();
    const size_t blank = address.find(' ');
    // The form is an address, a blank and a port, more than nine characters in all. With an
    // eight-character address and a four-digit port the length is 13 and the blank is at 8, so the
    // first eight characters are the address and the port is read from index 9.
    if (support::Length(address) <= 9 || blank == std::string::npos) return false;
    SetDebugMode(true);
    CurrentIP().Set(address.substr(0, blank));
    CurrentPort.Set(support::ToInt(address.substr(blank + 1)));
    return true;
}

// Leaves the answer absent when the document did not come or did not parse.
Routine Network::ReadLocator(std::optional<bool>& mayConnect) {  // NOLINT: it is awaited by the answer's owner.
    support::Log::Info("Getting IP from " + ServerAddress());
    HttpTransfer transfer({.url = Uncached(ServerAddress())});
    co_await transfer.Finished();
    // Cleared before the reading, so that an answer from an earlier round does not outlive a
    // failed transfer.
    mayConnect.reset();
    try {
        if (transfer.Response().Succeeded()) mayConnect = ParseConfigString(transfer.Response().Text());
    } catch (const support::FormatError& failure) {
        // The answer stays absent here, so Start treats a malformed document like one that did not
        // come and tries again.
        support::Log::Warning(fmt::format("The locator's configuration does not parse: {}", failure.what()));
    }
}

Routine Network::ConnectToServer() {
    const auto address = IpAddress::Parse(CurrentIP().Get());
    // Returns without the ten-second wait, so Start finds no connection and goes straight back to
    // the locator.
    if (!address || CurrentPort.Get() <= 0) co_return;
    support::Log::Info(fmt::format("Connecting to {}:{}", address->ToString(), CurrentPort.Get()));
    GameClient::Connect(CurrentPort.Get(), Timeout().Get(), std::nullopt, {*address});
    // Start looks at the outcome only after this wait, so even a quick connection takes the full
    // ten seconds. The call after it sets off the check that then keeps rescheduling itself.
    co_await Seconds(10);
    DisplayConnectionState();
}

void Network::DisplayConnectionState() {
    if (GameClient::NewConnection()) {
        // Reconnect goes out only if canGetTurn was set already; otherwise this connection merely
        // sets it, and the next new one sends the request.
        if (std::exchange(canGetTurn, true)) Reconnect();
        // Cleared so that one new connection is handled once, not at each later check.
        GameClient::SetNewConnection(false);
    }

    const bool isConnected = GameClient::IsConnected();
    if (std::exchange(lastConnectionState, isConnected) != isConnected) {
        support::Log::Info(std::string("Network ") + (isConnected ? "Connected" : "Disconnected"));
    }
    // A scene change takes the overlay with it, so this does not wait for the state to change.
    if (isConnected) {
        Destroy(std::exchange(disconnectedMessageObject, nullptr));
    } else if (!disconnectedMessageObject) {
        disconnectedMessageObject = Instantiate(Assets::LoadTemplate(disconnectedMessage));
    }

    // ConnectToServer calls this again on every attempt, so the pending check is cancelled first;
    // otherwise several chains of checks would run side by side.
    CancelScheduled("DisplayConnectionState");
    // A lost link may go unnoticed for up to ten seconds, while a restored one lifts the overlay
    // within about a second.
    Schedule("DisplayConnectionState", isConnected ? 10 : 1, [this] { DisplayConnectionState(); });
}

void Network::ReceiveMessage(const std::string& frame) {
    try {
        ParseResult message = GameClient::ParseMessage(frame, true);
        // Stamped on arrival, because the message may wait in the queue while the dispatcher is
        // held up by a download or a scene change.
        message.ReceivedAt = support::DateTime::Now();
        Enqueue(std::move(message));
    } catch (const std::exception& failure) {
        // A frame that does not parse is logged and dropped. The exception must not leave this
        // handler, which runs on the receive thread.
        FileLog::SaveLog(fmt::format("[Parse] Failed! Exception: {}", failure.what()));
    }
}

void Network::Enqueue(ParseResult message) {
    // The receive thread adds messages while the dispatcher takes them out in its frame, so each
    // access to the queue holds this lock.
    const std::lock_guard lock(messageQueueLock);
    messageQueue.push_back(std::move(message));
}

// Takes the oldest message out of the queue, so the caller has to deal with it: a second call
// gives the next one.
std::optional<ParseResult> Network::PeekMessage() {
    const std::lock_guard lock(messageQueueLock);
    if (messageQueue.empty()) return std::nullopt;
    ParseResult oldest = std::move(messageQueue.front());
    messageQueue.pop_front();
    return oldest;
}

bool Network::HasMessages() const {
    const std::lock_guard lock(messageQueueLock);
    return !messageQueue.empty();
}

MessageRecord Network::CreateBaseMessage() const {
    MessageRecord record = CreateEmptyMessage();
    record[Field::Rund] = std::to_string(RoundNumber.Get());
    record[Field::Devi] = Core::DeviceId;
    // A valid name and password go first. The outside account's id is sent only without them and
    // only if longer than five characters; failing both, the record carries no credentials.
    if (StringUtilities::UsernameAndPasswordStringsAreValid(username, password)) {
        record[Field::User] = username;
        record[Field::Pass] = password;
    } else if (support::Length(thirthPartyId) > 5) {
        record[Field::Oaut] = thirthPartyId;
    }
    return record;
}

std::optional<int> Network::SendMessageToServer(MessageRecord record, std::optional<ProcessCode> answerCode) {
    if (Game::IsTraining() && IsMoveInMatch(CodeOf(record))) Command_ShowMessageTraining::DismissAll();
    LogRequest(record);
    std::optional<std::string> frame = GameClient::CreateMessage(record);
    // The number is read after CreateMessage has run, and only if that gave a frame. Without one
    // nothing is registered as awaited, and the caller gets no number.
    const std::optional<int> number = frame ? support::TryParse<int>(record.Text(Field::Numb)) : std::nullopt;
    // Registered before the frame is handed over, for the dispatcher drops an answer whose number
    // belongs to no request that was sent.
    if (number) NetRequestManager::Sent(*number, answerCode);
    if (number && answerCode) HoldPress(*number);
    GameClient::AsyncSendMessage(std::move(frame));
    return number;
}

void Network::HoldPress(int number) {
    if (PressHold hold = Presses::Hold()) heldPresses_.insert_or_assign(number, std::move(hold));
}

void Network::AnswerPress(const ParseResult& reply, FunctionRef<void()> handle) {
    const std::optional<int> number = reply.MessageNumber ? support::TryParse<int>(*reply.MessageNumber) : std::nullopt;
    const auto held = number ? heldPresses_.find(*number) : heldPresses_.end();
    // Copied out of the map, because the handler may send requests of its own, which add entries
    // to it, and the hold has to last until the handler returns.
    const PressHold press = held != heldPresses_.end() ? held->second : PressHold();
    press ? Presses::Resume(press, handle) : handle();
    // Clears the entry just answered along with those of requests that are no longer awaited for
    // other reasons, so presses are not held for good.
    std::erase_if(heldPresses_, [](const auto& entry) { return !NetRequestManager::IsAwaited(entry.first); });
}

void Network::SendDebugMessage(std::string_view processCode, std::string_view desc) {
    for (const support::EnumMember& member : DescribeEnum(ProcessCode{})) {
        // The code may be given by name, in any case, or as its number. Text that is not a number
        // parses to nothing, which equals no member's value.
        if (support::EqualsIgnoreCase(member.name, processCode) || support::TryParse<int>(processCode) == member.value)
            return Send(static_cast<ProcessCode>(member.value), desc);
    }
    support::Log::Info("ProcessCode is invalid!");
}

}  // namespace Lumo::Tarvelund
