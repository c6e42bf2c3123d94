#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/quillbay/Jsoner.h"

// Addresses several analytics and attribution providers with one call. Nothing is sent before `Initialize`.
namespace Quillbay::GeneralAnalytics {

enum class Provider { Default = 1, Firebase = 2, Yandex = 4, Appsflyer = 8, Tenjin = 16, Metrix = 32 };

constexpr Provider operator|(Provider a, Provider b) {
    return static_cast<Provider>(static_cast<int>(a) | static_cast<int>(b));
}

// Says so in the log when it is true.
bool IsNotInitialized();
void Initialize();

// The providers' names, joined by commas.
std::string CollectProviders(Provider providers);

void SetUserProperty(Provider providers, std::string_view key, std::string_view value);
void TrackRevenue(Provider providers, std::string_view eventName, double amount, std::string_view currency);
// The parameters as a flat list (key, value, key, value), as pairs, or as a JSON object.
void LogEvent(Provider providers, std::string_view eventName, const std::vector<Utils::Jsoner::Param>& pairs = {});
void LogEvent(Provider providers, std::string_view eventName, const Utils::Jsoner::Pairs& pairs);
void LogEvent(std::string_view eventName, std::string_view jsonParams, Provider providers);

namespace RemoteConfig {

void SetMinimumFetchInterval(std::int64_t seconds);
void Fetch(std::function<void(const std::string& json)> onSucceed, std::function<void()> onFailed);
// Absent when the Android half has no remote configuration.
std::optional<std::string> Get(std::string_view key, std::string_view defaultValue);
int Get(std::string_view key, int defaultValue);
float Get(std::string_view key, float defaultValue);

}  // namespace RemoteConfig
}  // namespace Quillbay::GeneralAnalytics
