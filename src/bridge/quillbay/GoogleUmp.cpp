/*
 * Passes consent requests to the Android half and turns its JSON answers into ConsentResults. A
 * request first stores a handler in a Callbacks slot, then calls the proxy that PerRun supplies.
 * What the proxy throws becomes a failed result for the callback, or false from the two queries.
 */
#include "bridge/quillbay/GoogleUmp.h"

#include "bridge/quillbay/Callbacks.h"
#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/Jsoner.h"
#include "bridge/quillbay/Proxy.h"
#include "engine/core/Contain.h"
#include "support/JsonMapping.h"

namespace Quillbay::GoogleUmp {

DESCRIBE_RECORD(ConsentResults, success, error_code, error_message);

namespace {

using Proxy::Callbacks;

constexpr std::string_view logName = "[GoogleUmp]";

const Proxy::ProxyGoogleUmp& TheProxy() {
    return PerRun<Proxy::ProxyGoogleUmp>();
}

// Only an exception is answered here: success stays false and the exception's text becomes
// error_message. The slot goes along to AnswerAtOnce because the handler for this request is
// already in it.
void Request(Callbacks::Slot<Callbacks::Payload>& slot, const ConsentCallback& callback,
             engine::FunctionRef<void()> call) {
    try {
        call();
    } catch (const std::exception& failure) {
        support::Log::Exception(failure, logName);
        AnswerAtOnce(slot, callback, ConsentResults{.error_message = failure.what()});
    }
}

// The answer is logged under `loggedAs`, unless that is empty.
auto Handler(ConsentCallback callback, std::string_view loggedAs = {}) {
    // The lambda stays in a slot after this call, so it owns a copy of the callback, while
    // loggedAs must view text that lives as long, as the literals passed below do. Unreadable JSON
    // still answers, with success false and error_code 0.
    return [callback, loggedAs](const std::string& json) {
        if (!loggedAs.empty()) Trace("{0} {1} : {2}", logName, loggedAs, json);
        Answer(callback, Utils::Jsoner::FromJson<ConsentResults>(json));
    };
}

}  // namespace

std::string ConsentResults::ToString() const {
    return support::Format("success:{0}, error_code:{1}, error_message:{2}", success, error_code, error_message);
}

void RequestConsentInfoUpdate(ConsentCallback callback, bool setDebugGeography, bool setTagForUnderAgeOfConsent,
                              std::string_view testDeviceHashedId) {
    Trace("{0} RequestConsentInfoUpdate setDebugGeography:{1} setTagForUnderAgeOfConsent:{2}, testDeviceHashedId:{3}",
          logName, setDebugGeography, setTagForUnderAgeOfConsent, testDeviceHashedId);
    // The slot is filled before the call, so that the answer finds its handler.
    Callbacks::onRequestConsentInfoUpdateResult = Handler(callback, "onRequestConsentInfoUpdateResult");
    Request(Callbacks::onRequestConsentInfoUpdateResult, callback,
            [] { TheProxy().RequestConsentInfoUpdate(false, "", false); });
}

void LoadAndShowConsentFormIfRequired(ConsentCallback callback) {
    Trace("{0} LoadAndShowConsentFormIfRequired", logName);
    Callbacks::onConsentFormDismissed = Handler(callback, "onConsentFormDismissed");
    Request(Callbacks::onConsentFormDismissed, callback, [] { TheProxy().LoadAndShowConsentFormIfRequired(); });
}

void ShowPrivacyOptionsForm(ConsentCallback callback) {
    Trace("{0} ShowPrivacyOptionsForm", logName);
    Callbacks::onConsentFormDismissed = Handler(callback);
    Request(Callbacks::onConsentFormDismissed, callback, [] { TheProxy().ShowPrivacyOptionsForm(); });
}

void ResetConsentInformation() {
    Trace("{0} ResetConsentInformation", logName);
    engine::Contain(logName, [] { TheProxy().ResetConsentInformation(); });
}

bool CanRequestAds() {
    // Stays false when the proxy throws, so a failure never permits ads.
    bool allowed = false;
    engine::Contain(logName, [&] {
        allowed = TheProxy().CanRequestAds();
        Trace("{0} CanRequestAds: {1}", logName, allowed);
    });
    return allowed;
}

bool IsPrivacyOptionsRequired() {
    Trace("{0} IsPrivacyOptionsRequired", logName);
    bool required = false;
    engine::Contain(logName, [&] { required = TheProxy().IsPrivacyOptionsRequired(); });
    return required;
}

}  // namespace Quillbay::GoogleUmp
