/*
 * Answers the application's calls to the plug-in without any real service. `MakePlugin` builds a
 * root whose getters hand out the feature objects, each with a table of method names, signatures
 * and optional handlers. Handlers run under the phone's mutex, so they use the vault, the remote
 * config and the consent flag directly. Commands reply later, through the courier, while queries
 * return their value at once. An entry with neither is just recorded.
 */
#include "engine/platform/Device.h"
#include "standin/android/State.h"
#include "support/Crypto.h"
#include "support/JsonMapping.h"
#include "support/Text.h"

// The Android half of the plug-in: one table of methods for each feature object.
namespace standin {
namespace {

using engine::Android::Value;
using support::Json;
using Methods = std::vector<Method>;

void AnswerJson(const Invocation& call, std::string_view message, Json::Object members) {
    call.Answer(message, Json(std::move(members)).ToString());
}

// Leaves the command empty and fills the query, whose value `StandinObject::Call` returns to the
// caller.
Method Query(std::string_view name, std::string_view parameters, std::function<Value(const Invocation&)> query) {
    return {name, parameters, nullptr, std::move(query)};
}

Value Succeeds(const Invocation& call) {
    return call.Succeeds();
}

// The text is fixed when the table is built, not at each call. A failing call gives null in its
// place.
auto Giving(std::string text) {
    return [text](const Invocation& call) { return call.Succeeds() ? Value(text) : Value(); };
}

// Ids that stay the same for one device.
std::string DeviceBoundId(std::string_view purpose) {
    // The purpose is mixed into the hash, so one device has different ids for ads, attribution and
    // push messages.
    return support::ToLower(support::AsciiMd5Hex(engine::Device::UniqueIdentifier() + std::string(purpose)));
}

// The arguments are a key and its default.
Value RemoteValue(const Invocation& call) {
    const auto found = call.phone.remoteConfig.find(call.Text(0));
    // A failing call and an unknown key both give the caller's default. The map is read live, so a
    // value is visible here without a fetch before it.
    return call.Succeeds() && found != call.phone.remoteConfig.end() ? found->second : call.Text(1);
}

// Ads.

void ShowAd(const Invocation& call) {
    // A banner sends no closing message, whatever the behaviour.
    if (call.Text(0) == "banner") return;
    // Only a rewarded ad can earn a reward: an ad of another kind that was displayed still reports
    // "false".
    const std::string earned = call.Text(0) == "rewarded" ? call.SuccessText() : "false";
    AnswerJson(call, "OnAdClosed", {{"displayed", call.SuccessText()}, {"reward_earned", earned}});
}

std::string AdvertisingId() {
    std::string id = DeviceBoundId("ads");
    // Turns the 32 hex digits into groups of 8, 4, 4, 4 and 12. The positions count the dashes
    // already put in (13 is 8 + 1 + 4), so they must go in ascending order.
    for (const int dash : {8, 13, 18, 23}) id.insert(dash, "-");
    return id;
}

Methods Ad() {
    return {
        {"initialize", "S"},
        Query("isOnline", "", Succeeds),
        Query("isReady", "S", Succeeds),
        {"show", "SS", ShowAd},
        {"hide", "S"},
        {"showAdMobDebugger", ""},
        {"showMaxDebugger", ""},
        Query("getAndroidAdId", "", Giving(AdvertisingId())),
    };
}

// Billing.

void StartBilling(const Invocation& call) {
    // Billing, ads and push tokens send success as text, while sign-in and consent send a JSON
    // boolean. Whoever reads the answers depends on the difference.
    AnswerJson(call, "OnBillingInitializationResult", {{"success", call.SuccessText()}});
}

// The arguments are the product, whether it is acknowledged, whether it is consumed, the account
// id, the profile id and the payload. Nothing checks whether the product is already held, so
// buying it twice makes two purchases.
void Buy(const Invocation& call) {
    if (!call.Succeeds()) return AnswerJson(call, "OnPurchaseResult", {{"status", "failed"}});
    const bool acknowledged = std::get<bool>(call.arguments[1]);
    const bool consumed = std::get<bool>(call.arguments[2]);
    // The token is 16 random bytes, thus 32 hex digits. It is what `Finish` later finds the
    // purchase by, as the product id need not be unique.
    const Phone::Purchase purchase{
        .sku = call.Text(0),
        .token = support::ToHex(support::SecureRandomBytes(16)),
        .status = acknowledged ? "acked" : "purchased",
        .payload = call.Text(5),
        .obfuscated_account_id = call.Text(3),
        .obfuscated_profile_id = call.Text(4),
    };
    // A purchase consumed at once is never stored: it is answered with its token, but
    // `getPurchases` does not list it and a later `consume` of that token reports "false".
    if (!consumed) call.phone.vault.Change([&](Vault::Content& content) { content.purchases.push_back(purchase); });
    call.Answer("OnPurchaseResult", support::ToJson(purchase));
}

// Acknowledging keeps the purchase with its new status, and consuming removes it. Both answer with
// the same message, so the token tells the application which purchase is meant. Acknowledging
// twice succeeds both times.
void Finish(const Invocation& call, bool consume) {
    bool done = false;
    call.phone.vault.Change([&](Vault::Content& content) {
        const auto held = std::ranges::find(content.purchases, call.Text(0), &Phone::Purchase::token);
        done = call.Succeeds() && held != content.purchases.end();
        // Must come before `held` is used, which points past the end when the token is unknown.
        if (!done) return;
        held->status = "acked";
        if (consume) content.purchases.erase(held);
    });
    AnswerJson(call, "OnConsumeOrAcknowledgeResult", {{"success", done ? "true" : "false"}, {"token", call.Text(0)}});
}

// Every product exists, and all cost the same.
void ListProducts(const Invocation& call) {
    Json::Array products;
    // Empty pieces are dropped, so "a,,b" gives two products and "" gives none.
    for (const std::string& sku : support::Split(call.Text(0), ',', support::EmptyPieces::Drop)) {
        // A failing call leaves at the first product, so its answer carries an empty list.
        if (!call.Succeeds()) break;
        products.push_back(Json::Object{{"sku", sku},
                                        {"title", "Product " + sku},
                                        {"description", "A product of the stand-in store"},
                                        {"priceFormatted", "10,000 IRR"},
                                        {"priceCurrency", "IRR"},
                                        {"priceAmount", 10000}});
    }
    AnswerJson(call, "OnSkuDetailsResult", {{"success", call.SuccessText()}, {"result", products}});
}

void ListPurchases(const Invocation& call) {
    const Json held = call.Succeeds() ? support::ToJsonValue(call.phone.vault.Read().purchases) : Json::Array();
    AnswerJson(call, "OnPurchasesResult", {{"success", call.SuccessText()}, {"result", held}});
}

// In a signature S is a text and Z a boolean, so "SZZSSS" is a text, two booleans and three texts.
// `Buy` reads its arguments by these positions, so the two must change together.
Methods Billing() {
    return {
        {"initialize", "S", StartBilling},
        {"purchase", "SZZSSS", Buy},
        {"acknowledgePurchase", "S", [](const Invocation& call) { Finish(call, false); }},
        {"consume", "S", [](const Invocation& call) { Finish(call, true); }},
        {"getSkuDetails", "S", ListProducts},
        {"getPurchases", "", ListPurchases},
    };
}

// Analytics.

Methods Analytics() {
    // The first three methods have no handler; a test finds them through `Phone::Calls`, as
    // "Analytics.logEvent" for example.
    return {
        {"setUserProperty", "SSS"},
        {"logEvent", "SSS"},
        {"trackRevenue", "SSDS"},
        Query("getAppsFlyerUID", "", Giving(DeviceBoundId("attribution"))),
    };
}

// Success sends the whole config as one JSON object; failure has a message of its own, with an
// empty payload.
void FetchRemoteConfig(const Invocation& call) {
    if (!call.Succeeds()) return call.Answer("OnRemoteConfigFetchFailed", "");
    call.Answer("OnRemoteConfigFetched", support::ToJson(call.phone.remoteConfig));
}

Methods RemoteConfig() {
    return {
        {"setRemoteConfigMinimumFetchInterval", "J"},
        {"fetchRemoteConfig", "", FetchRemoteConfig},
        Query("getRemoteConfigValue", "SS", RemoteValue),
    };
}

// The service has no way to say that it failed to start.
void StartGameAnalytics(const Invocation& call) {
    if (call.Succeeds()) call.Answer("OnGameAnalyticsInitialized", "");
}

Methods GameAnalytics() {
    // The letters must match the types passed exactly. A design event's value is a float (F) and a
    // progression score a double (D); passing the other type finds no method and throws.
    return {
        {"initialize", "S", StartGameAnalytics},
        {"setCustomDimension01", "S"},
        {"setCustomDimension02", "S"},
        {"setCustomDimension03", "S"},
        {"addBusinessEvent", "SISSSSZ"},
        {"addBusinessEventWithReceipt", "SISSSSSSSZ"},
        {"addResourceEvent", "ISFSSSZ"},
        {"addProgressionEvent", "ISSSSZ"},
        {"addProgressionEventWithScore", "ISSSDSZ"},
        {"addDesignEvent", "SSZ"},
        {"addDesignEventWithValue", "SFSZ"},
        {"addErrorEvent", "ISSZ"},
        {"addAdEvent", "IISSSZ"},
        Query("isRemoteConfigsReady", "", Succeeds),
        Query("getRemoteConfigsValueAsString", "SS", RemoteValue),
        Query("getABTestingId", "", Giving("standin")),
        Query("getABTestingVariantId", "", Giving("control")),
    };
}

// Game services.

void SignIn(const Invocation& call) {
    if (!call.Succeeds()) return AnswerJson(call, "OnSignInResult", {{"success", false}});
    // The account id comes from the vault and is the same at each sign-in, while both tokens are
    // new every time.
    const std::string& id = call.phone.vault.Read().accountId;
    AnswerJson(call, "OnSignInResult",
               {{"success", true},
                {"token", support::NewGuid()},
                {"serverAuthCode", support::NewGuid()},
                {"user_id", id},
                {"email", support::ToLower(id) + "@example.com"},
                {"displayName", "Player"}});
}

// No signed-in state is kept, so `load` and `save` work before a sign-in and after a sign-out too.
void SignOut(const Invocation& call) {
    AnswerJson(call, "OnSignOutResult", {{"success", call.Succeeds()}});
}

void LoadFile(const Invocation& call) {
    const auto& files = call.phone.vault.Read().cloudFiles;
    const auto found = files.find(call.Text(0));
    // A failure, a missing file and an empty file all answer with an empty text.
    call.Answer("OnLoadResult", call.Succeeds() && found != files.end() ? found->second : "");
}

// The third argument is recorded with the call but not used here. A failing save leaves the
// earlier data in place.
void SaveFile(const Invocation& call) {
    const auto save = [&](Vault::Content& content) { content.cloudFiles[call.Text(0)] = call.Text(1); };
    if (call.Succeeds()) call.phone.vault.Change(save);
    call.Answer("OnSaveResult", call.SuccessText());
}

Methods PlayServices() {
    return {{"signIn", "SZ", SignIn}, {"signOut", "", SignOut}, {"load", "S", LoadFile}, {"save", "SSS", SaveFile}};
}

// Consent: the player agrees to whatever form is shown.

void AnswerConsent(const Invocation& call, std::string_view message) {
    const bool ok = call.Succeeds();
    AnswerJson(call, message, {{"success", ok}, {"error_code", ok ? 0 : 1}, {"error_message", ok ? "" : "Offline"}});
}

void UpdateConsent(const Invocation& call) {
    AnswerConsent(call, "OnRequestConsentInfoUpdateResult");
}

void ShowConsentForm(const Invocation& call) {
    // The flag is set before the answer is queued, so an application that asks `canRequestAds` on
    // hearing of the dismissal finds the consent.
    if (call.Succeeds()) call.phone.hasConsent = true;
    AnswerConsent(call, "OnConsentFormDismissed");
}

Methods ConsentManager() {
    // Both queries follow the one flag, yet each has its own behaviour by name, so a test can make
    // one fail alone.
    const auto hasConsent = [](const Invocation& call) { return call.Succeeds() && call.phone.hasConsent; };
    return {
        {"requestConsentInfoUpdate", "ZSZ", UpdateConsent},
        {"loadAndShowConsentFormIfRequired", "", ShowConsentForm},
        {"showPrivacyOptionsForm", "", ShowConsentForm},
        {"resetConsentInformation", "", [](const Invocation& call) { call.phone.hasConsent = false; }},
        Query("canRequestAds", "", hasConsent),
        Query("isPrivacyOptionsRequired", "", hasConsent),
    };
}

// Push messages, rating and sharing.

void SendPushToken(const Invocation& call) {
    const std::string token = call.Succeeds() ? DeviceBoundId("push") : "";
    AnswerJson(call, "OnFcmTokenReceived", {{"success", call.SuccessText()}, {"token", token}});
}

void AskForRating(const Invocation& call) {
    // The payload is the bare text, not a JSON object.
    call.Answer("OnRateAppResult", call.SuccessText());
}

// The root's method `getter`, which hands out the object that is named like the rest of it.
Method Feature(Phone::State& phone, std::string_view getter, Methods methods) {
    // `std::size` counts the closing zero, so 4 - 1 = 3 characters are cut: "getAd" names its
    // object "Ad", and its methods are recorded as "Ad.show" and so on.
    const auto object = MakeObject(phone, std::string(getter.substr(std::size("get") - 1)), std::move(methods));
    // The object is made once, with the getter, so repeated calls hand out the same one.
    return Query(getter, "", [object](const Invocation& call) { return call.Succeeds() ? Value(object) : Value(); });
}

}  // namespace

// Each call builds a fresh set of objects, but purchases, files and consent belong to the phone,
// so all sets share them.
engine::Android::Object MakePlugin(Phone::State& phone) {
    return MakeObject(phone, "Quillbay",
                      {
                          Feature(phone, "getAd", Ad()),
                          Feature(phone, "getAnalytics", Analytics()),
                          Feature(phone, "getRemoteConfig", RemoteConfig()),
                          Feature(phone, "getBilling", Billing()),
                          Feature(phone, "getGameAnalytics", GameAnalytics()),
                          Feature(phone, "getPlayServices", PlayServices()),
                          Feature(phone, "getConsentManager", ConsentManager()),
                          Feature(phone, "getFirebaseMessaging", {{"getToken", "", SendPushToken}}),
                          Feature(phone, "getRateApp", {{"show", "", AskForRating}}),
                          Feature(phone, "getSharing", {{"shareText", "S"}, {"shareFile", "SS"}}),
                      });
}

}  // namespace standin
