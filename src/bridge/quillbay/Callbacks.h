#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Quillbay::Proxy {

// Receives the Android half's answers, on any thread, and runs the waiting handlers on the main thread.
// A facade fills a slot when it calls down, so only the latest request of each kind is answered.
class Callbacks : public engine::Component {
public:
    using Payload = const std::string&;
    template <class... Argument>
    using Slot = std::function<void(Argument...)>;

    // One-shot: emptied as the handler starts, so the handler may ask again.
    static inline Slot<Payload> onAdClosed;
    static inline Slot<Payload> onRemoteConfigFetched;
    static inline Slot<> onRemoteConfigFailed;
    static inline Slot<Payload> onPlayServiceSignInResult;
    static inline Slot<Payload> onPlayServiceSignOutResult;
    static inline Slot<bool> onPlayServiceSaveResult;
    static inline Slot<Payload> onPlayServiceLoadData;
    static inline Slot<bool> onRateAppResult;
    static inline Slot<Payload> onPurchaseResult;
    static inline Slot<Payload> onSkuDetailsResult;
    static inline Slot<Payload> onPurchaseHistoryResult;
    static inline Slot<> onGameAnalyticsInitialized;
    static inline Slot<Payload> onBillingInitializationResult;
    static inline Slot<Payload> onConsumeOrAcknowledgeResult;
    static inline Slot<Payload> onRequestConsentInfoUpdateResult;
    static inline Slot<Payload> onConsentFormDismissed;

    // Persistent.
    static inline Slot<Payload> onRestorePurchasesSuccess;
    static inline Slot<Payload> onFcmTokenReceived;
    static inline Slot<Payload> onFcmMessageReceived;

    // Makes the item "Quillbay", to which the Android half addresses its messages.
    static void OnRuntimeInitialize();
    // From any thread: the action runs in the receiver's next frame step. What it throws is logged, and the next action
    // runs.
    static void CallInVantorThread(std::function<void()> action);

    void OnAdClosed(Payload payload);
    void OnRemoteConfigFetched(Payload payload);
    void OnRemoteConfigFetchFailed(Payload payload);
    void OnSignInResult(Payload payload);
    void OnSignOutResult(Payload payload);
    void OnSaveResult(Payload payload);
    void OnLoadResult(Payload payload);
    void OnRateAppResult(Payload payload);
    void OnPurchaseResult(Payload payload);
    void OnSkuDetailsResult(Payload payload);
    void OnPurchasesResult(Payload payload);
    void OnLogReceived(Payload) {}
    void OnGameAnalyticsInitialized();
    void OnBillingInitializationResult(Payload payload);
    void OnConsumeOrAcknowledgeResult(Payload payload);
    void OnRequestConsentInfoUpdateResult(Payload payload);
    void OnConsentFormDismissed(Payload payload);
    void OnRestorePurchasesSuccess(Payload payload);
    void OnFcmTokenReceived(Payload payload);
    void OnFcmMessageReceived(Payload payload);

    void OnFrame() override;
};

}  // namespace Quillbay::Proxy
