/*
 * Receives the push token and messages through Callbacks slots and hands them to the caller's
 * functions. Both handlers parse inside Contain, so unreadable JSON is logged and the callback is
 * not called.
 */
#include "bridge/quillbay/PushNotification.h"

#include "bridge/quillbay/Callbacks.h"
#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/Proxy.h"
#include "engine/core/Contain.h"
#include "support/JsonMapping.h"

namespace Quillbay::PushNotification {

DESCRIBE_RECORD(Message, title, body);

namespace {

// Both fields are text, success included, and GetToken looks only at token.
struct Token {
    std::string success, token;
};
DESCRIBE_RECORD(Token, success, token);

constexpr std::string_view logName = "[PushNotification]";

}  // namespace

void GetToken(std::function<void(const std::string&)> callback) {
    Proxy::Callbacks::onFcmTokenReceived = [callback](const std::string& json) {
        Trace("{0} FcmNewToken: {1}", logName, MaskedAnswer(json));
        engine::Contain(logName, [&] {
            const std::string token = support::FromJson<Token>(json).token;
            // An empty token is dropped without calling back.
            if (!token.empty()) Answer(callback, token);
        });
    };
    engine::Contain(logName, [] { PerRun<Proxy::ProxyPushNotification>().GetToken(); });
}

void SetMessageReceivedCallback(std::function<void(const Message&)> callback) {
    // Only fills the slot, replacing the handler set before; no Android call is made.
    Proxy::Callbacks::onFcmMessageReceived = [callback](const std::string& json) {
        Trace("{0} FcmMessageReceived: {1}", logName, json);
        engine::Contain(logName, [&] { Answer(callback, support::FromJson<Message>(json)); });
    };
}

}  // namespace Quillbay::PushNotification
