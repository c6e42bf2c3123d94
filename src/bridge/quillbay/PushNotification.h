#pragma once

#include <functional>
#include <string>

// Cloud messaging. Both callbacks stay until they are replaced.
namespace Quillbay::PushNotification {

struct Message {
    std::string title;
    std::string body;

    std::string ToString() const { return "title:" + title + " body:" + body; }
};

// Calls back with this device's token, and again whenever it is renewed; never with an empty one.
void GetToken(std::function<void(const std::string& token)> callback);
void SetMessageReceivedCallback(std::function<void(const Message& message)> callback);

}  // namespace Quillbay::PushNotification
