#pragma once

#include <functional>
#include <string>
#include <string_view>

// The consent manager, which asks the player whether ads may be requested.
namespace Quillbay::GoogleUmp {

struct ConsentResults {
    bool success = false;
    int error_code = 0;
    std::string error_message;

    std::string ToString() const;
};

using ConsentCallback = std::function<void(const ConsentResults&)>;

// The three options are only logged: the request always goes down without them.
void RequestConsentInfoUpdate(ConsentCallback callback, bool setDebugGeography = false,
                              bool setTagForUnderAgeOfConsent = false, std::string_view testDeviceHashedId = {});
// Of these two, the later request takes the answer.
void LoadAndShowConsentFormIfRequired(ConsentCallback callback);
void ShowPrivacyOptionsForm(ConsentCallback callback);

void ResetConsentInformation();
bool CanRequestAds();
bool IsPrivacyOptionsRequired();

}  // namespace Quillbay::GoogleUmp
