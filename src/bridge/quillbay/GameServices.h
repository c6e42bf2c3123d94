#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Sign-in to the device's game services, and the cloud save that comes with it.
// Unlike the other facades, these calls let a failure of the Android half reach the caller as an exception.
namespace Quillbay::GameServices {

struct SignResult {
    bool success = false;
    std::string token;
    std::string serverAuthCode;
    std::string user_id;
    std::string email;
    std::string displayName;
    std::string iosPublicKeyUrl;
    std::string iosSignature;
    std::string iosSalt;
    std::int64_t iosTimestamp = 0;
};

bool IsSignedIn();
void SignIn(std::function<void(const SignResult& result)> callback, bool androidForceInteractive = false,
            std::string_view androidServerClientId = {});
void SignOut(std::function<void(bool ok)> callback);

// While nobody is signed in these answer at once, with the empty text and false.
// If `onCompleted` throws on the loaded data it is called once more, without any.
void Load(std::string_view fileName, std::function<void(const std::string& data)> onCompleted);
void Save(std::string_view fileName, std::string_view data, std::string_view description,
          std::function<void(bool ok)> callback);

}  // namespace Quillbay::GameServices
