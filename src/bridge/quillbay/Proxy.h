/*
 * Declares the proxies through which the facades reach the Android half. Each gets its feature
 * object from Proxy::GetAndroidObject while it is being constructed and holds it for its whole
 * life, so a feature missing at that moment stays missing for that proxy. Their methods are const
 * and keep no results; the state lies in the held objects.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Android.h"

// One proxy for each feature of the Android half. An operation is a call of a named method on the feature's object;
// it does nothing when that object is missing, and what the call throws is left to the facade.
namespace Quillbay::Proxy {

using Text = std::string_view;
using OptionalText = std::optional<std::string>;

// The way to the Android half's root object, which hands out the features.
class Proxy {
public:
    // Written to the log when the root object is about to be made.
    static constexpr Text Version = "2.0.3";

    // Null, after a warning, when the root object cannot be made or has no such feature.
    static engine::Android::Object GetAndroidObject(Text methodName);

protected:
    using Object = engine::Android::Object;
};

// Inherits privately, as the other proxies do: the base lends its Object alias and
// GetAndroidObject, and callers cannot treat a proxy as a Proxy.
class ProxyAd : Proxy {
public:
    // Takes three pairs of provider and zone. All six share one type, so the compiler will not
    // notice a swap.
    ProxyAd(Text bannerProvider, Text bannerZoneId, Text interstitialProvider, Text interstitialZoneId,
            Text rewardedProvider, Text rewardedZoneId);

    // Tells a missing provider apart from one that is merely not ready, which IsReady cannot do.
    bool HasProvider() const { return static_cast<bool>(objectAdProvider); }
    // True when there is no provider.
    bool IsOnline() const;
    bool IsReady(Text type) const;
    void Show(Text type, Text placement) const;
    void Hide(Text type) const;
    void TestAdMob() const;
    void TestMax() const;
    OptionalText GetAndroidAdId() const;

private:
    static constexpr Text logName = "[Quillbay] [Ad]";
    // Fetched before the constructor body runs, which is why the body can test it at once.
    Object objectAdProvider = GetAndroidObject("getAd");
};

class ProxyAnalytics : Proxy {
public:
    // Sends no settings down; it only fetches the two objects.
    ProxyAnalytics();

    void SetUserProperty(Text providers, Text key, Text value) const;
    void LogEvent(Text providers, Text eventName, Text jsonParams) const;
    void TrackRevenue(Text providers, Text eventName, double amount, Text currency) const;
    OptionalText GetAppsFlyerUserId() const;
    void SetRemoteConfigMinimumFetchInterval(std::int64_t seconds) const;
    void FetchRemoteConfig() const;
    // Absent without the remote configuration object, even though a default was given.
    OptionalText GetRemoteConfigValue(Text key, Text defaultValue) const;

private:
    static constexpr Text logName = "[Quillbay] [Analytics]";
    // Both objects start null and are filled in the constructor body, each able to stay null
    // alone.
    Object objectAnalytics;
    Object objectRemoteConfig;
};

// Sends the store's name and key when constructed. The operations return nothing, so their
// outcomes do not come back through this class.
class ProxyBilling : Proxy {
public:
    ProxyBilling(Text marketName, Text storeKey);

    void Purchase(Text sku, Text payload) const;
    // Account and profile ids are masked in the log but sent whole.
    void Purchase(Text sku, bool autoAck, bool autoConsume, Text obfuscatedAccountId, Text obfuscatedProfiledId) const;
    void Acknowledge(Text token) const;
    void Consume(Text token) const;
    void GetSkuDetails(Text camaSeparatedSkus) const;
    void GetPurchases() const;

private:
    static constexpr Text logName = "[Quillbay] [Billing]";
    Object objectBilling = GetAndroidObject("getBilling");
};

// The only proxy that is also called from other threads.
class ProxyGameAnalytics : Proxy {
public:
    // Expects finished JSON, unlike the ad and billing proxies, which build theirs from separate
    // values.
    explicit ProxyGameAnalytics(Text configuration);

    void SetCustomDimension01(Text value) const;
    void SetCustomDimension02(Text value) const;
    void SetCustomDimension03(Text value) const;
    void AddBusinessEvent(Text currency, int amount, Text itemType, Text itemId, Text cartType, Text fields,
                          bool mergeFields) const;
    void AddBusinessEventWithReceipt(Text currency, int amount, Text itemType, Text itemId, Text cartType, Text receipt,
                                     Text store, Text signature, Text fields, bool mergeFields) const;
    void AddResourceEvent(int flowType, Text currency, float amount, Text itemType, Text itemId, Text fields,
                          bool mergeFields) const;
    void AddProgressionEvent(int progressionStatus, Text progression01, Text progression02, Text progression03,
                             Text fields, bool mergeFields) const;
    void AddProgressionEventWithScore(int progressionStatus, Text progression01, Text progression02, Text progression03,
                                      double score, Text fields, bool mergeFields) const;
    void AddDesignEvent(Text eventId, Text fields, bool mergeFields) const;
    void AddDesignEventWithValue(Text eventId, float value, Text fields, bool mergeFields) const;
    void AddErrorEvent(int severity, Text message, Text fields, bool mergeFields) const;
    void AddAdEvent(int adAction, int adType, Text adSdkName, Text adPlacement, Text fields, bool mergeFields) const;
    // Also false when the feature is missing.
    bool IsRemoteConfigsReady() const;
    OptionalText GetRemoteConfigsValueAsString(Text key, Text defaultValue) const;
    OptionalText GetABTestingId() const;
    OptionalText GetABTestingVariantId() const;

private:
    static constexpr Text logName = "[Quillbay] [GameAnalaytics]";
    // Set once and then only read by the methods, which threads other than the main one may call.
    Object objectGameAnalytics = GetAndroidObject("getGameAnalytics");
};

class ProxyGameServices : Proxy {
public:
    ProxyGameServices();

    // The parameters are passed to Android in the opposite order.
    void SignIn(bool forceInteractive, Text serverClientId) const;
    void SignOut() const;
    void Load(Text filename) const;
    void Save(Text filename, Text data, Text description) const;

private:
    static constexpr Text logName = "[Quillbay] [PlayServices]";
    // Filled in the constructor's initialiser list. It can use logName there because that is a
    // static constant and not a member of the object.
    Object objectPlayServices;
};

class ProxyGoogleUmp : Proxy {
public:
    ProxyGoogleUmp();

    // The order of the parameters differs from that of the facade in GoogleUmp, where the device
    // id comes last.
    void RequestConsentInfoUpdate(bool setDebugGeography, Text testDeviceHashedId,
                                  bool setTagForUnderAgeOfConsent) const;
    void LoadAndShowConsentFormIfRequired() const;
    void ShowPrivacyOptionsForm() const;
    void ResetConsentInformation() const;
    // False without the consent object.
    bool CanRequestAds() const;
    bool IsPrivacyOptionsRequired() const;

private:
    static constexpr Text logName = "[Quillbay] [GoogleUmp]";
    // Null when the lookup failed; the requests then end after their trace line.
    Object objectConsent;
};

class ProxyPushNotification : Proxy {
public:
    ProxyPushNotification();

    // Only asks for the token, which arrives through a callback slot.
    void GetToken() const;

private:
    static constexpr Text logName = "[Quillbay] [PushNotification]";
    Object objectPush;
};

// Joins two unrelated features, each with its own object, so one may be missing while the other
// works.
class ProxyUtils : Proxy {
public:
    ProxyUtils();

    void ShowRateus() const;
    void ShareText(Text text) const;
    void ShareFile(Text path, Text text) const;

private:
    static constexpr Text logName = "[Quillbay] [Utils]";
    Object objectRateApp;
    Object objectSharing;
};

}  // namespace Quillbay::Proxy
