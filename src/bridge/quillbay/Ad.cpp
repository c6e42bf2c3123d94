/*
 * Shows ads through one proxy, which Initialize creates and the end of the run drops. A
 * full-screen ad needs the game's consent and a successful call to the proxy; then time is frozen
 * and a handler is left in Callbacks, which restores time and tells the caller whether a reward
 * was earned. The banner works by polling instead: a routine compares the public switch with the
 * state last requested. Failures in proxy calls are contained, so the game gets a plain negative
 * answer.
 */
#include "bridge/quillbay/Ad.h"

#include "bridge/quillbay/Callbacks.h"
#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/Jsoner.h"
#include "bridge/quillbay/Proxy.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/debug/DebugGui.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"

namespace Quillbay::Ad {
namespace {

using engine::Contain;

// The flags arrive as text and are compared exactly: "true" in both earns the reward, while "True"
// in either does not.
struct AdClosedResult {
    std::string displayed, reward_earned;
};
DESCRIBE_RECORD(AdClosedResult, displayed, reward_earned);

constexpr std::string_view logName = "[Ad]";

// Functions that use it without a test, such as ShowPlace, rely on their callers having checked
// it.
std::optional<Proxy::ProxyAd> proxyAd;
// What the proxy was last asked for, as opposed to Banner, which is what the game wants.
bool bannerVisibility = false;
// Held from the first of several overlapping shows, for the later ones find time frozen.
std::optional<float> scaleBeforeAd;

// What the game asked of the ads is the run's too.
const engine::FrameService forgetAtStop(engine::Phase::Stop, [] {
    proxyAd.reset();
    bannerVisibility = false;
    scaleBeforeAd.reset();
    // These repeat the defaults in the header. A new switch needs a line here too, or its value
    // leaks into the next run.
    CanShow = nullptr;
    Banner = false;
    FreezTimeWhenShowingAd = true;
});

// Rewarded becomes "rewarded". Null is kept apart because its own name would otherwise be sent as
// a type.
std::string TypeText(Type type) {
    return type == Type::Null ? "" : support::ToLower(support::EnumName(type));
}

// Spelled out because the enum names do not all match: Tapsell goes by "tapsellplus".
std::string_view NetworkName(Provider provider) {
    switch (provider) {
        case Provider::Admob: return "admob";
        case Provider::AppLovin: return "applovin";
        case Provider::Tapsell: return "tapsellplus";
    }
    return {};
}

// Expects an initialized proxy and a place whose type has been checked. A refusal answers false
// before time or the closing handler is touched.
void ShowPlace(const Place& place, std::function<void(bool)> onAdClosed) {
    const auto show = [&] { proxyAd->Show(TypeText(place.type), place.name); };
    // The closing message is handled in a later frame step, so time is frozen only once the ad is on its way.
    if (!CanShowAdPlace(place) || !proxyAd->HasProvider() || !Contain(logName, show)) return Answer(onAdClosed, false);

    // Stored even when freezing is off, because the closing handler takes the value in either
    // case. With a scale of 1.5, a first show stores 1.5 and sets 0; a second one before the close
    // finds the value present and leaves it at 1.5.
    if (!scaleBeforeAd) scaleBeforeAd = engine::Time::Scale();
    if (FreezTimeWhenShowingAd) engine::Time::SetScale(0);
    Proxy::Callbacks::onAdClosed = [onAdClosed](const std::string& json) {
        const auto result = Utils::Jsoner::FromJson<AdClosedResult>(json);
        // Emptying the store lets the next ad record a fresh scale. Time is restored before the
        // answer, so the caller's code already runs at the old scale.
        engine::Time::SetScale(std::exchange(scaleBeforeAd, std::nullopt).value());
        Answer(onAdClosed, result.displayed == "true" && result.reward_earned == "true");
    };
}

}  // namespace

// Keeps the banner shown or hidden as the game wants it, with a black bar behind it.
class AdCompo : public engine::Component {
public:
    void OnStart() override { StartRoutine(FollowSwitch()); }

    void OnFrame() override {
        if (!bannerVisibility) return;
        const engine::Vec2 screen = engine::Screen::Size();
        // On a screen 1920 high the bar is 144 high and starts at 1776.
        const float height = support::Round(screen.y * 0.075f);
        engine::DebugGui::DrawTexture({0, screen.y - height, screen.x, height}, bannerTexture);
    }

private:
    // Polling lets the game change Banner or the outcome of CanShow without telling anyone.
    // Containment sits inside the loop, so one failure does not end the routine, and real seconds
    // keep it going while an ad holds the time scale at 0.
    static engine::Routine FollowSwitch() {
        while (true) {
            Contain(logName, [] { SetBannerVisible(Banner && CanShowAdPlace(Place::Banner)); });
            co_await engine::RealSeconds(0.1f);
        }
    }

    static void SetBannerVisible(bool visible) {
        // The proxy is called on a change alone; a steady wish sends nothing.
        if (std::exchange(bannerVisibility, visible) == visible) return;
        visible ? proxyAd->Show(TypeText(Type::Banner), "main_banner") : proxyAd->Hide(TypeText(Type::Banner));
    }

    // One opaque black pixel, stretched over the whole bar.
    std::shared_ptr<engine::Texture> bannerTexture =
        std::make_shared<engine::Texture>(engine::Pixels(1, 1, {0, 0, 0, 255}));
};

// CanShow sees this name, while the proxy is asked for "main_banner".
const Place Place::Banner{Type::Banner, "banner"};

std::string Place::ToString() const {
    return support::Format("{0} {1}", type, name);
}

void Initialize(Provider bannerProvider, std::string_view bannerZoneId, Provider interstitialProvider,
                std::string_view interstitialZoneId, Provider rewardedProvider, std::string_view rewardedZoneId) {
    if (proxyAd) return Trace("{0} Feature already initialized!", logName);
    Contain(logName, [&] {
        // If the constructor throws, the optional stays empty, so Initialize can be called again.
        proxyAd.emplace(NetworkName(bannerProvider), bannerZoneId, NetworkName(interstitialProvider),
                        interstitialZoneId, NetworkName(rewardedProvider), rewardedZoneId);
        const auto item = engine::SceneItem::Create("Kolvane.AdCompo");
        item->AddComponent<AdCompo>();
        engine::Scene::Keep(*item);
    });
}

bool IsNotInitialized() {
    return ReportIfNotInitialized(logName, !proxyAd);
}

bool IsOnline() {
    // Without a proxy the answer is true; with one, a failed query leaves it false.
    bool online = !proxyAd;
    if (proxyAd) Contain(logName, [&] { online = proxyAd->IsOnline(); });
    return online;
}

bool IsLoaded(Type type) {
    bool loaded = false;
    if (proxyAd) Contain(logName, [&] { loaded = proxyAd->IsReady(TypeText(type)); });
    return loaded;
}

bool CanShowAdPlace(const Place& place) {
    return !CanShow || CanShow(place);
}

void ShowRewarded(const Place& place, std::function<void(bool)> onAdClosed) {
    if (IsNotInitialized()) return Answer(onAdClosed, false);
    if (place.type == Type::Rewarded) return ShowPlace(place, std::move(onAdClosed));
    support::Log::Error(support::Format("Type mismatch on Ad.ShowRewarded({0})!", place));
}

void ShowInterstitial(const Place& place, std::function<void()> onAdClosed) {
    if (IsNotInitialized()) return Answer(onAdClosed);
    // The flag is dropped: the caller learns that the ad is over, not whether it was shown.
    if (place.type == Type::Interstitial) return ShowPlace(place, [onAdClosed](bool) { Answer(onAdClosed); });
    support::Log::Error(support::Format("Type mismatch on Ad.ShowInterstitial({0})!", place));
}

void OpenAdMobDebugger() {
    if (!IsNotInitialized()) Contain(logName, [] { proxyAd->TestAdMob(); });
}

void OpenAppLovinMaxDebugger() {
    if (!IsNotInitialized()) Contain(logName, [] { proxyAd->TestMax(); });
}

std::optional<std::string> GetAndroidAdId() {
    if (IsNotInitialized()) return "";
    std::optional<std::string> id;
    Contain(logName, [&] { id = proxyAd->GetAndroidAdId(); });
    return id;
}

// Ignores case, so "REWARDED" gives Rewarded. Unknown or empty text gives Null.
Type StringToAdType(std::string_view text) {
    for (const Type type : {Type::Interstitial, Type::Rewarded, Type::Banner}) {
        if (support::ToLower(text) == TypeText(type)) return type;
    }
    return Type::Null;
}

}  // namespace Quillbay::Ad

DESCRIBE_COMPONENT(Quillbay::Ad::AdCompo, engine::Component) {}
