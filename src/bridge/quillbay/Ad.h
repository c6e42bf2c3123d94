#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "support/Describe.h"

// Shows banners, interstitials and rewarded videos.
namespace Quillbay::Ad {

enum class Type { Null, Interstitial, Rewarded, Banner };
DESCRIBE_ENUM(Type, Null, Interstitial, Rewarded, Banner);

enum class Provider { Admob, AppLovin, Tapsell };
DESCRIBE_ENUM(Provider, Admob, AppLovin, Tapsell);

// Where in the game an ad appears.
struct Place {
    Type type = Type::Null;
    std::string name;

    static const Place Banner;
    std::string ToString() const;
};

// While it is absent every place may show.
inline std::function<bool(const Place&)> CanShow;
// Whether the banner is wanted.
inline bool Banner = false;
// Whether game time stands still while an ad covers the screen.
inline bool FreezTimeWhenShowingAd = true;

void Initialize(Provider bannerProvider, std::string_view bannerZoneId, Provider interstitialProvider,
                std::string_view interstitialZoneId, Provider rewardedProvider, std::string_view rewardedZoneId);
// Says so in the log when it is true.
bool IsNotInitialized();
bool IsOnline();
bool IsLoaded(Type type);
bool CanShowAdPlace(const Place& place);

// An ad that cannot be shown counts as closed at once. A place of the wrong type is an error and gets no answer.
void ShowRewarded(const Place& place, std::function<void(bool rewarded)> onAdClosed);
void ShowInterstitial(const Place& place, std::function<void()> onAdClosed);

void OpenAdMobDebugger();
void OpenAppLovinMaxDebugger();
// Empty before `Initialize`; absent when the device does not tell.
std::optional<std::string> GetAndroidAdId();

Type StringToAdType(std::string_view text);

}  // namespace Quillbay::Ad
