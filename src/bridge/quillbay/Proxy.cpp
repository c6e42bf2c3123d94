/*
 * Forwards the calls of each feature proxy to a Java object of the Android half. GetAndroidObject
 * makes the root object on first use and asks it for a feature through a named getter. A proxy
 * keeps the object it got at construction, and its methods pass their arguments on through Call,
 * which turns a missing object into a default result. The ad and billing proxies also send their
 * settings once, as JSON gathered in the shared Jsoner builder. Exceptions from feature lookup end
 * here, while those from later calls reach the caller.
 */
#include "bridge/quillbay/Proxy.h"

#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/Jsoner.h"
#include "support/Secrets.h"

namespace Quillbay::Proxy {
namespace {

namespace Android = engine::Android;
namespace Jsoner = Utils::Jsoner;
using support::Mask;

constexpr Text rootLogName = "[Quillbay]";
// Made by the first GetAndroidObject and shared by all proxies after that.
Android::Object objectQuillbay;
// Drops the root at the Stop phase, so a later GetAndroidObject creates a new one. Feature objects
// already held by proxies are not touched here.
const engine::FrameService forgetAtStop(engine::Phase::Stop, [] { objectQuillbay = {}; });

// Without the object nothing is called, and the result is false or absent.
template <class Result = void, class... Types>
Result Call(const Android::Object& object, Text method, const Types&... arguments) {
    // Result() is valid for void too, so one expression serves calls with and without a result.
    // For bool it gives false, and for OptionalText an empty optional.
    return object ? object.Call<Result>(method, arguments...) : Result();
}

bool WarnIfMissing(const Android::Object& object, Text logName, Text field) {
    // True means missing, which lets a constructor warn and leave in one line.
    if (!object) support::Log::Warning(support::Format("{0} {1} is null!", logName, field));
    return !object;
}

// The JSON holds keys, so it stays out of the log.
void Initialize(const Android::Object& object, Text logName, Text json) {
    // Called directly and not through Call, so the object must have been checked first, as the
    // constructors do with WarnIfMissing. An exception here leaves the constructor, and no proxy
    // comes into being.
    object.Call("initialize", json);
    Trace("{0} Called initialization", logName);
}

Android::Object FetchLogged(Text logName, Text getter) {
    Trace("{0} getting android object...", logName);
    // A failed lookup gives a null object, which is logged and returned like any other.
    const Android::Object object = Proxy::GetAndroidObject(getter);
    Trace("{0} android object is {1}", logName, object);
    return object;
}

}  // namespace

Android::Object Proxy::GetAndroidObject(Text methodName) {
    try {
        // Creation and lookup share one try. If creation throws, the root stays null and the next
        // call tries again; if only the getter fails, the root is kept for the other features.
        if (!objectQuillbay) {
            Trace("{0} Initializing Quillbay Version {1}", rootLogName, Version);
            objectQuillbay = Android::Create("com.morvenix.quillbay.Quillbay");
            Trace("{0} Initialized Quillbay.", rootLogName);
        }
        return objectQuillbay.Call<Object>(methodName);
    } catch (const std::exception& failure) {
        support::Log::Warning(
            support::Format("{0} Error! Can't find field name {1}->{2}", rootLogName, objectQuillbay, methodName));
        // The warning tells which getter failed, and this adds the cause.
        support::Log::Exception(failure, rootLogName);
        return {};
    }
}

// Ads.

ProxyAd::ProxyAd(Text bannerProvider, Text bannerZoneId, Text interstitialProvider, Text interstitialZoneId,
                 Text rewardedProvider, Text rewardedZoneId) {
    // The provider was fetched by its member initialiser before this body runs. Leaving before the
    // first Add matters, because fragments added without a GetJsonAndClear would end up in the
    // next object built.
    if (WarnIfMissing(objectAdProvider, logName, "objectAdProvider")) return;
    Trace("{0} Initializing...", logName);
    Jsoner::Add("bannerProvider", bannerProvider);
    Jsoner::Add("bannerZoneId", bannerZoneId);
    Jsoner::Add("interstitialProvider", interstitialProvider);
    Jsoner::Add("interstitialZoneId", interstitialZoneId);
    Jsoner::Add("rewardedProvider", rewardedProvider);
    Jsoner::Add("rewardedZoneId", rewardedZoneId);
    // Taking the JSON also empties the builder, before the Android call that may throw.
    Initialize(objectAdProvider, logName, Jsoner::GetJsonAndClear());
}

bool ProxyAd::IsOnline() const {
    // Without a provider this reports online, unlike the false that Call would give. With one, the
    // Android answer decides.
    return !objectAdProvider || objectAdProvider.Call<bool>("isOnline");
}

bool ProxyAd::IsReady(Text type) const {
    // A missing provider counts as not ready, so a caller that asks first will not go on to show
    // an ad.
    return Call<bool>(objectAdProvider, "isReady", type);
}

void ProxyAd::Show(Text type, Text placement) const {
    Trace("{0} Show type:{1} placement:{2}", logName, type, placement);
    // Returns nothing about whether an ad appeared; a missing provider leaves only the trace
    // above.
    Call(objectAdProvider, "show", type, placement);
}

void ProxyAd::Hide(Text type) const {
    Trace("{0} Hide type:{1}", logName, type);
    Call(objectAdProvider, "hide", type);
}

void ProxyAd::TestAdMob() const {
    Trace("{0} TestAdMob", logName);
    Call(objectAdProvider, "showAdMobDebugger");
}

void ProxyAd::TestMax() const {
    Trace("{0} TestMax", logName);
    Call(objectAdProvider, "showMaxDebugger");
}

OptionalText ProxyAd::GetAndroidAdId() const {
    // Leaving early gives the same absent result as Call would, but without a trace line for an id
    // that was never asked for.
    if (!objectAdProvider) return std::nullopt;
    const auto id = objectAdProvider.Call<OptionalText>("getAndroidAdId");
    Trace("{0} Getting Android AdID: {1}", logName, id);
    return id;
}

// General analytics.

ProxyAnalytics::ProxyAnalytics() {
    // The two features are fetched and checked separately. With analytics present and remote
    // configuration missing, events still go out while the remote configuration calls do nothing.
    Trace("{0} Getting android objects...", logName);
    objectAnalytics = GetAndroidObject("getAnalytics");
    objectRemoteConfig = GetAndroidObject("getRemoteConfig");
    WarnIfMissing(objectAnalytics, logName, "objectAnalytics");
    WarnIfMissing(objectRemoteConfig, logName, "objectRemoteConfig");
    Trace("{0} Collected android objects objectAnalytics:{1} objectRemoteConfig:{2}", logName, objectAnalytics,
          objectRemoteConfig);
}

void ProxyAnalytics::SetUserProperty(Text providers, Text key, Text value) const {
    Call(objectAnalytics, "setUserProperty", providers, key, value);
}

void ProxyAnalytics::LogEvent(Text providers, Text eventName, Text jsonParams) const {
    // The parameters go down as finished JSON text; nothing is parsed or checked on the way.
    Call(objectAnalytics, "logEvent", providers, eventName, jsonParams);
}

void ProxyAnalytics::TrackRevenue(Text providers, Text eventName, double amount, Text currency) const {
    Call(objectAnalytics, "trackRevenue", providers, eventName, amount, currency);
}

OptionalText ProxyAnalytics::GetAppsFlyerUserId() const {
    // Asks the analytics object, so the id is available even when remote configuration is missing.
    return Call<OptionalText>(objectAnalytics, "getAppsFlyerUID");
}

void ProxyAnalytics::SetRemoteConfigMinimumFetchInterval(std::int64_t seconds) const {
    Call(objectRemoteConfig, "setRemoteConfigMinimumFetchInterval", seconds);
}

void ProxyAnalytics::FetchRemoteConfig() const {
    // Only starts the fetch: no result or success comes back from this method.
    Call(objectRemoteConfig, "fetchRemoteConfig");
}

OptionalText ProxyAnalytics::GetRemoteConfigValue(Text key, Text defaultValue) const {
    // defaultValue is handed to the Android side and not used here. Without the object the result
    // is therefore absent, not defaultValue, and the caller has to supply its own fallback.
    return Call<OptionalText>(objectRemoteConfig, "getRemoteConfigValue", key, defaultValue);
}

// Billing.

ProxyBilling::ProxyBilling(Text marketName, Text storeKey) {
    if (WarnIfMissing(objectBilling, logName, "objectBilling")) return;
    // Only the market name is traced; the store key goes down in the JSON.
    Trace("{0} Initializing market:{1}", logName, marketName);
    Jsoner::Add("storeName", marketName);
    Jsoner::Add("storeKey", storeKey);
    Initialize(objectBilling, logName, Jsoner::GetJsonAndClear());
}

void ProxyBilling::Purchase(Text sku, Text payload) const {
    Trace("{0} Purchase {1} Payload {2}", logName, sku, Mask(payload));
    // Both overloads end in the same six-argument Android method. This one sends false for autoAck
    // and autoConsume and puts the payload last, so acknowledging or consuming is left to separate
    // calls.
    Call(objectBilling, "purchase", sku, false, false, "", "", payload);
}

void ProxyBilling::Purchase(Text sku, bool autoAck, bool autoConsume, Text obfuscatedAccountId,
                            Text obfuscatedProfiledId) const {
    Trace("{0} Purchase sku:{1} autoAck:{2} autoConsume:{3} obfuscatedAccountId:{4} obfuscatedProfiledId:{5}", logName,
          sku, autoAck, autoConsume, Mask(obfuscatedAccountId), Mask(obfuscatedProfiledId));
    // The flags and the two ids take positions two to five, in the order of the Android method
    // that the other overload also calls.
    Call(objectBilling, "purchase", sku, autoAck, autoConsume, obfuscatedAccountId, obfuscatedProfiledId, "");
}

void ProxyBilling::Acknowledge(Text token) const {
    Trace("{0} AcknowledgePurchase token:{1}", logName, Mask(token));
    // The log gets a masked token, the Android side the whole one.
    Call(objectBilling, "acknowledgePurchase", token);
}

void ProxyBilling::Consume(Text token) const {
    Trace("{0} Consume token:{1}", logName, Mask(token));
    Call(objectBilling, "consume", token);
}

void ProxyBilling::GetSkuDetails(Text camaSeparatedSkus) const {
    Trace("{0} GetSkuDetails {1}", logName, camaSeparatedSkus);
    // The list crosses as a single text and is not split or checked here.
    Call(objectBilling, "getSkuDetails", camaSeparatedSkus);
}

void ProxyBilling::GetPurchases() const {
    Trace("{0} GetPurchases", logName);
    // The purchases are not returned by this call, which has no result.
    Call(objectBilling, "getPurchases");
}

// Game analytics.

ProxyGameAnalytics::ProxyGameAnalytics(Text configuration) {
    if (WarnIfMissing(objectGameAnalytics, logName, "objectAnalytics")) return;
    Trace("{0} Initializing...", logName);
    // The configuration arrives as finished JSON and goes down unchanged, so this constructor does
    // not use the Jsoner builder, which belongs to the main thread.
    Initialize(objectGameAnalytics, logName, configuration);
}

void ProxyGameAnalytics::SetCustomDimension01(Text value) const {
    // The methods of this proxy only read objectGameAnalytics, which is set at construction. Keep
    // it so, since they are also called from other threads.
    Call(objectGameAnalytics, "setCustomDimension01", value);
}

void ProxyGameAnalytics::SetCustomDimension02(Text value) const {
    Call(objectGameAnalytics, "setCustomDimension02", value);
}

void ProxyGameAnalytics::SetCustomDimension03(Text value) const {
    Call(objectGameAnalytics, "setCustomDimension03", value);
}

void ProxyGameAnalytics::AddBusinessEvent(Text currency, int amount, Text itemType, Text itemId, Text cartType,
                                          Text fields, bool mergeFields) const {
    // Arguments cross by position. A change of order here would compile wherever neighbours share
    // a type, as itemType, itemId and cartType do, and would mix up the values.
    Call(objectGameAnalytics, "addBusinessEvent", currency, amount, itemType, itemId, cartType, fields, mergeFields);
}

void ProxyGameAnalytics::AddBusinessEventWithReceipt(Text currency, int amount, Text itemType, Text itemId,
                                                     Text cartType, Text receipt, Text store, Text signature,
                                                     Text fields, bool mergeFields) const {
    // Receipt, store and signature sit between cartType and fields, so this is not the plain
    // business event with arguments added at the end.
    Call(objectGameAnalytics, "addBusinessEventWithReceipt", currency, amount, itemType, itemId, cartType, receipt,
         store, signature, fields, mergeFields);
}

void ProxyGameAnalytics::AddResourceEvent(int flowType, Text currency, float amount, Text itemType, Text itemId,
                                          Text fields, bool mergeFields) const {
    // flowType goes down as a bare number without a range check. The amount is a float here, where
    // business events take an int.
    Call(objectGameAnalytics, "addResourceEvent", flowType, currency, amount, itemType, itemId, fields, mergeFields);
}

void ProxyGameAnalytics::AddProgressionEvent(int progressionStatus, Text progression01, Text progression02,
                                             Text progression03, Text fields, bool mergeFields) const {
    Call(objectGameAnalytics, "addProgressionEvent", progressionStatus, progression01, progression02, progression03,
         fields, mergeFields);
}

void ProxyGameAnalytics::AddProgressionEventWithScore(int progressionStatus, Text progression01, Text progression02,
                                                      Text progression03, double score, Text fields,
                                                      bool mergeFields) const {
    // The score is a double and comes before fields. The variant without a score is a separate
    // Android method, so a score of 0 is still sent as a score.
    Call(objectGameAnalytics, "addProgressionEventWithScore", progressionStatus, progression01, progression02,
         progression03, score, fields, mergeFields);
}

void ProxyGameAnalytics::AddDesignEvent(Text eventId, Text fields, bool mergeFields) const {
    Call(objectGameAnalytics, "addDesignEvent", eventId, fields, mergeFields);
}

void ProxyGameAnalytics::AddDesignEventWithValue(Text eventId, float value, Text fields, bool mergeFields) const {
    // Has its own Android method as well, so a value of 0 differs from an event without a value.
    Call(objectGameAnalytics, "addDesignEventWithValue", eventId, value, fields, mergeFields);
}

void ProxyGameAnalytics::AddErrorEvent(int severity, Text message, Text fields, bool mergeFields) const {
    Call(objectGameAnalytics, "addErrorEvent", severity, message, fields, mergeFields);
}

void ProxyGameAnalytics::AddAdEvent(int adAction, int adType, Text adSdkName, Text adPlacement, Text fields,
                                    bool mergeFields) const {
    Call(objectGameAnalytics, "addAdEvent", adAction, adType, adSdkName, adPlacement, fields, mergeFields);
}

bool ProxyGameAnalytics::IsRemoteConfigsReady() const {
    // False means either that the values are not ready or that the feature is missing; the two
    // cannot be told apart here.
    return Call<bool>(objectGameAnalytics, "isRemoteConfigsReady");
}

OptionalText ProxyGameAnalytics::GetRemoteConfigsValueAsString(Text key, Text defaultValue) const {
    // As with general analytics, a missing object gives an absent result and not defaultValue.
    return Call<OptionalText>(objectGameAnalytics, "getRemoteConfigsValueAsString", key, defaultValue);
}

OptionalText ProxyGameAnalytics::GetABTestingId() const {
    return Call<OptionalText>(objectGameAnalytics, "getABTestingId");
}

OptionalText ProxyGameAnalytics::GetABTestingVariantId() const {
    return Call<OptionalText>(objectGameAnalytics, "getABTestingVariantId");
}

// Game services.

ProxyGameServices::ProxyGameServices() : objectPlayServices(FetchLogged(logName, "getPlayServices")) {}

void ProxyGameServices::SignIn(bool forceInteractive, Text serverClientId) const {
    Trace("{0} calling SignIn forceInteractive:{1} serverClientId:{2}", logName, forceInteractive, serverClientId);
    // The order is turned round: the Android method takes the client id first and the flag second.
    Call(objectPlayServices, "signIn", serverClientId, forceInteractive);
}

void ProxyGameServices::SignOut() const {
    Trace("{0} calling SignOut", logName);
    Call(objectPlayServices, "signOut");
}

void ProxyGameServices::Load(Text filename) const {
    Trace("{0} calling Load filename:{1}", logName, filename);
    Call(objectPlayServices, "load", filename);
}

void ProxyGameServices::Save(Text filename, Text data, Text description) const {
    // The data itself is left out of the trace; only the file name and description are logged.
    Trace("{0} calling Save filename:{1} description:{2}", logName, filename, description);
    Call(objectPlayServices, "save", filename, data, description);
}

// Consent.

ProxyGoogleUmp::ProxyGoogleUmp() {
    Trace("{0} getting android objects...", logName);
    // A missing object is kept as null, and the constructor still succeeds. The trace below then
    // shows it.
    objectConsent = GetAndroidObject("getConsentManager");
    Trace("{0} Collected android objects consent:{1}", logName, objectConsent);
}

void ProxyGoogleUmp::RequestConsentInfoUpdate(bool setDebugGeography, Text testDeviceHashedId,
                                              bool setTagForUnderAgeOfConsent) const {
    Trace(
        "{0} calling RequestConsentInfoUpdate setDebugGeography:{1} testDeviceHashedId:{2} "
        "setTagForUnderAgeOfConsent:{3}",
        logName, setDebugGeography, testDeviceHashedId, setTagForUnderAgeOfConsent);
    // The device id goes between the two flags. Both flags are bool, so swapping them would
    // compile and silently change the request.
    Call(objectConsent, "requestConsentInfoUpdate", setDebugGeography, testDeviceHashedId, setTagForUnderAgeOfConsent);
}

void ProxyGoogleUmp::LoadAndShowConsentFormIfRequired() const {
    Trace("{0} calling LoadAndShowConsentFormIfRequired", logName);
    Call(objectConsent, "loadAndShowConsentFormIfRequired");
}

void ProxyGoogleUmp::ShowPrivacyOptionsForm() const {
    Trace("{0} calling ShowPrivacyOptionsForm", logName);
    Call(objectConsent, "showPrivacyOptionsForm");
}

void ProxyGoogleUmp::ResetConsentInformation() const {
    Trace("{0} calling ResetConsentInformation", logName);
    Call(objectConsent, "resetConsentInformation");
}

bool ProxyGoogleUmp::CanRequestAds() const {
    Trace("{0} calling CanRequestAds", logName);
    // Without the consent object the answer is false, so ads are not permitted.
    return Call<bool>(objectConsent, "canRequestAds");
}

bool ProxyGoogleUmp::IsPrivacyOptionsRequired() const {
    Trace("{0} calling IsPrivacyOptionsRequired", logName);
    // Also false without the consent object, in which case ShowPrivacyOptionsForm would do nothing
    // either.
    return Call<bool>(objectConsent, "isPrivacyOptionsRequired");
}

// Push messages.

ProxyPushNotification::ProxyPushNotification() : objectPush(FetchLogged(logName, "getFirebaseMessaging")) {}

void ProxyPushNotification::GetToken() const {
    Trace("{0} calling GetFirebaseToken", logName);
    // The token does not come back from this call. PushNotification receives it later through the
    // onFcmTokenReceived slot.
    Call(objectPush, "getToken");
}

// Rating and sharing.

ProxyUtils::ProxyUtils() {
    Trace("{0} getting android objects...", logName);
    // Rating and sharing are looked up separately, so either works without the other.
    objectRateApp = GetAndroidObject("getRateApp");
    objectSharing = GetAndroidObject("getSharing");
    Trace("{0} Collected android objects rateApp:{1} sharing:{2}", logName, objectRateApp, objectSharing);
}

void ProxyUtils::ShowRateus() const {
    Trace("{0} calling ShowRateus", logName);
    // ToString is asked only of an object that exists; a missing one is written as null.
    Trace("objectRateApp: {0}", objectRateApp ? objectRateApp.ToString() : "null");
    Call(objectRateApp, "show");
}

void ProxyUtils::ShareText(Text text) const {
    // Neither the shared text nor, in ShareFile, the path is logged.
    Trace("{0} calling ShareText", logName);
    Call(objectSharing, "shareText", text);
}

void ProxyUtils::ShareFile(Text path, Text text) const {
    Trace("{0} calling ShareFile", logName);
    Call(objectSharing, "shareFile", path, text);
}

}  // namespace Quillbay::Proxy
