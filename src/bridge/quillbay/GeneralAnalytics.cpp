/*
 * Sends events, revenue and user properties to a chosen set of analytics providers, and reads
 * remote configuration, through one proxy. Providers are flags that become a comma-separated list
 * of names. Event parameters are written by the shared JSON writer and end in the overload of
 * LogEvent that takes JSON. Fetch answers later through two callback slots, while the Get
 * functions return directly and fall back to the default they were given.
 */
#include "bridge/quillbay/GeneralAnalytics.h"

#include "bridge/quillbay/Callbacks.h"
#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/Proxy.h"
#include "support/Secrets.h"

namespace Quillbay::GeneralAnalytics {
namespace {

namespace Jsoner = Utils::Jsoner;
using engine::Contain;

constexpr std::string_view logName = "[GeneralAnalytics]";

// Default and Firebase share one entry, so a set with both flags names "firebase" once. The order
// here is the order of the names in the list.
constexpr std::pair<Provider, std::string_view> providerNames[]{
    {Provider::Default | Provider::Firebase, "firebase"},
    {Provider::Yandex, "yandex"},
    {Provider::Appsflyer, "appsflyer"},
    {Provider::Tenjin, "tenjin"},
    {Provider::Metrix, "metrix"},
};

std::optional<Proxy::ProxyAnalytics> proxyAnalytics;
const engine::FrameService forgetAtStop(engine::Phase::Stop, [] { proxyAnalytics.reset(); });

// True if the two sets share at least one flag; it does not ask for all of `any`.
bool Includes(Provider providers, Provider any) {
    return (static_cast<int>(providers) & static_cast<int>(any)) != 0;
}

// With a default of 5, the answer "12" gives 12, while "abc" or no value gives 5. An answer equal
// to the default's text returns the default itself, so a float loses nothing on the way through
// text. `defaultText` is a std::string, which selects the text overload of Get and avoids
// recursion.
template <class Number>
Number GetNumber(std::string_view key, Number defaultValue) {
    const std::string defaultText = support::ToText(defaultValue);
    const auto text = RemoteConfig::Get(key, defaultText);
    return text && text != defaultText ? support::TryParse<Number>(*text).value_or(defaultValue) : defaultValue;
}

}  // namespace

// Ready as soon as the proxy exists; no answer from the service is awaited.
bool IsNotInitialized() {
    return ReportIfNotInitialized(logName, !proxyAnalytics);
}

void Initialize() {
    if (proxyAnalytics) return Trace("{0} Feature already initialized!", logName);
    // If the constructor throws, the optional stays empty and a later call can try again.
    Contain(logName, [] { proxyAnalytics.emplace(); });
}

// Firebase and Tenjin together give "firebase,tenjin"; a set that matches no entry gives the empty
// text.
std::string CollectProviders(Provider providers) {
    std::vector<std::string> names;
    for (const auto& [flags, name] : providerNames) {
        if (Includes(providers, flags)) names.emplace_back(name);
    }
    return support::Join(names, ",");
}

void SetUserProperty(Provider providers, std::string_view key, std::string_view value) {
    if (IsNotInitialized()) return;
    Trace("{0} SetUserProperty {1} : {2}", logName, key, value);
    Contain(logName, [&] { proxyAnalytics->SetUserProperty(CollectProviders(providers), key, value); });
}

void TrackRevenue(Provider providers, std::string_view eventName, double amount, std::string_view currency) {
    if (IsNotInitialized()) return;
    const std::string names = CollectProviders(providers);
    // For this provider an event's name is the token that authorises it.
    const auto shownName = Includes(providers, Provider::Metrix) ? support::Mask(eventName) : std::string(eventName);
    Trace("{0} TrackRevenue {1} {2} {3} {4}", logName, names, shownName, amount, currency);
    Contain(logName, [&] { proxyAnalytics->TrackRevenue(names, eventName, amount, currency); });
}

void LogEvent(Provider providers, std::string_view eventName, const std::vector<Jsoner::Param>& pairs) {
    // Checked before the writer is touched, so that a dropped event leaves no parameters behind
    // for the next one.
    if (IsNotInitialized()) return;
    Jsoner::AddParams(pairs);
    LogEvent(eventName, Jsoner::GetJsonAndClear(), providers);
}

void LogEvent(Provider providers, std::string_view eventName, const Jsoner::Pairs& pairs) {
    if (IsNotInitialized()) return;
    Jsoner::Add(pairs);
    LogEvent(eventName, Jsoner::GetJsonAndClear(), providers);
}

void LogEvent(std::string_view eventName, std::string_view jsonParams, Provider providers) {
    const std::string names = CollectProviders(providers);
    Trace("{0} LogEvent {1} {2} {3}", logName, names, eventName, jsonParams);
    // This overload makes no readiness check of its own. When it is called directly too early,
    // value() throws and Contain stops the exception, where operator-> on an empty optional would
    // be undefined behaviour.
    Contain(logName, [&] { proxyAnalytics.value().LogEvent(names, eventName, jsonParams); });
}

void RemoteConfig::SetMinimumFetchInterval(std::int64_t seconds) {
    if (IsNotInitialized()) return;
    Trace("{0} SetMinimumFetchInterval RemoteConfig to {1} seconds.", logName, seconds);
    Contain(logName, [&] { proxyAnalytics->SetRemoteConfigMinimumFetchInterval(seconds); });
}

void RemoteConfig::Fetch(std::function<void(const std::string&)> onSucceed, std::function<void()> onFailed) {
    // Before Initialize the failure callback runs immediately, inside this call.
    if (IsNotInitialized()) return Answer(onFailed);
    Proxy::Callbacks::onRemoteConfigFetched = [onSucceed](const std::string& json) {
        Trace("{0} Remote config fetched. Keys:[{1}]", logName, json);
        Answer(onSucceed, json);
    };
    Proxy::Callbacks::onRemoteConfigFailed = [onFailed] {
        Trace("{0} Failed to fetch remote config!", logName);
        Answer(onFailed);
    };
    Trace("{0} Fetching RemoteConfig...", logName);
    // No answer is expected after a call that threw, so both slots are emptied and the failure is
    // reported here. The handler stored above is bypassed, and its log line with it.
    if (!Contain(logName, [] { proxyAnalytics->FetchRemoteConfig(); })) {
        Proxy::Callbacks::onRemoteConfigFetched = nullptr;
        AnswerAtOnce(Proxy::Callbacks::onRemoteConfigFailed, onFailed);
    }
}

std::optional<std::string> RemoteConfig::Get(std::string_view key, std::string_view defaultValue) {
    // Starts as the default, which therefore stays if the proxy is missing or throws. An empty
    // optional can come only from the proxy's own answer.
    std::optional<std::string> value(defaultValue);
    if (IsNotInitialized()) return value;
    Trace("{0} GetRemoteConfigValue for key:<{1}> with defaultValue:<{2}>", logName, key, defaultValue);
    Contain(logName, [&] { value = proxyAnalytics->GetRemoteConfigValue(key, defaultValue); });
    return value;
}

int RemoteConfig::Get(std::string_view key, int defaultValue) {
    // The type of the default selects the overload and the parser, so a text that does not parse
    // as an int gives the default.
    return GetNumber(key, defaultValue);
}

float RemoteConfig::Get(std::string_view key, float defaultValue) {
    return GetNumber(key, defaultValue);
}

}  // namespace Quillbay::GeneralAnalytics
