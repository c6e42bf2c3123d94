/*
 * Draws a debug screen in two columns: the left one picks a section, and the right one draws the
 * picked section through the stored testModule. A pressed button calls one of the bridge's
 * facades, and the outcome goes to the log, mostly through callbacks. Billing also keeps state:
 * tokens of completed purchases gather in marketModel.purchased and leave it once they are
 * finished. Callbacks that touch the component hold an engine::Ref and test it first, since an
 * answer may come after the component is gone.
 */
#include "bridge/quillbay/SampleTest.h"

#include "bridge/quillbay/Ad.h"
#include "bridge/quillbay/Billing.h"
#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/GameAnalytics.h"
#include "bridge/quillbay/GameServices.h"
#include "bridge/quillbay/GeneralAnalytics.h"
#include "bridge/quillbay/GoogleUmp.h"
#include "bridge/quillbay/PushNotification.h"
#include "bridge/quillbay/Utils.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/debug/DebugGui.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Secrets.h"

namespace Quillbay {

// Both records are the types of fields that the component describes at the end of this file, so
// their own members are described here.
DESCRIBE_RECORD(SampleTest::MarketModel, skus, purchased);
DESCRIBE_RECORD(SampleTest::GAModel, gameKey, secretKey);

namespace {

namespace DebugGui = engine::DebugGui;
using Billing::PurchaseStatus;
using DebugGui::Button;
using DebugGui::Label;
using support::Format;
using support::Mask;

constexpr std::string_view logName = "[Test]";
constexpr std::string_view storeName = "GooglePlay";

// The ad network's public test units.
constexpr std::string_view bannerUnit = "ca-app-pub-3940256099942544/6300978111";
constexpr std::string_view interstitialUnit = "ca-app-pub-3940256099942544/1033173712";
constexpr std::string_view rewardedUnit = "ca-app-pub-3940256099942544/5224354917";

// Constructing this object registers the function, so no other code has to call it by name.
const engine::StartupHook startup(engine::Startup::AfterFirstScene, SampleTest::OnRuntimeInitializeMethod);

// A callback that logs its one value as the format's {1}.
auto Logging(std::string_view format) {
    // The format is kept as a view and read when the answer comes, so it must outlive the
    // callback. The string literals passed in this file do. The generic parameter lets one helper
    // serve callbacks with different value types.
    return [format](const auto& result) { Trace(format, logName, result); };
}

// The count is logged before the products, so an empty answer still leaves a line.
void LogDetails(bool ok, const std::vector<Billing::Detail>& details) {
    Trace("{0} Billing {1} GetSkuDetails success:{2}, count:{3}", logName, storeName, ok, details.size());
    for (const Billing::Detail& product : details) {
        Trace(
            "{0} Billing {1} procudt: sku={2}, title={3}, desc={4}, formatted price={5}, currency={6}, price value={7}",
            logName, storeName, product.sku, product.title, product.description, product.priceFormatted,
            product.priceCurrency, product.priceAmount);
    }
}

void GameAnalyticsEvents() {
    using namespace GameAnalytics;
    if (Button("Business Event")) AddBusinessEvent("USD", 1, "shop", "stone_pack", "shop_01");
    if (Button("Business Event + Receipt")) {
        AddBusinessEventWithReceipt("USD", 1, "shop", "stone_pack", "shop_01", "test_receipt", "google_play",
                                    "test_signature");
    }
    // "stone" and "shop" are the currency and item type that InitializeGameAnalytics declares.
    // GameAnalytics accepts resource events just for declared ones, so change both places
    // together.
    if (Button("Resource Event")) AddResourceEvent(ResourceFlowType::Source, "stone", 125, "shop", "stone_pack");
    if (Button("Progression Event")) AddProgressionEvent(ProgressionStatus::Start, "world_0", "zone_1", "boos_2");
    if (Button("Progression Event + Score")) {
        // Same progression as the button above, so that the two events differ in the score alone.
        AddProgressionEventWithScore(ProgressionStatus::Start, "world_0", "zone_1", "boos_2", 20);
    }
    if (Button("Design Event")) AddDesignEvent("test_event");
    if (Button("Design Event + Value")) AddDesignEventWithValue("test_event", 1.5f);
    if (Button("Error Event")) AddErrorEvent(ErrorSeverity::Error, "test error message");
    if (Button("Ad Event")) {
        AddAdEvent(AdAction::Clicked, AdType::RewardedVideo, support::EnumName(Ad::Provider::Admob), "test_placement");
    }
}

// These calls return their result directly, so it is logged on the spot without a callback.
void GameAnalyticsQueries() {
    using namespace GameAnalytics;
    if (Button("Is RemoteConfigs Ready")) {
        Trace("{0} GameAnalytics IsRemoteConfigsReady result:{1}", logName, IsRemoteConfigsReady());
    }
    if (Button("Remote Configs Get")) {
        Trace("{0} GameAnalaytics Remote Config Get result:{1}", logName,
              GetRemoteConfigsValueAsString("test_key", "default value"));
    }
    if (Button("AB Testing Id")) Trace("{0} GameAnalytics GetABTestingId result:{1}", logName, GetABTestingId());
    if (Button("AB Variant Id")) {
        Trace("{0} GameAnalytics GetABTestingVariantId result:{1}", logName, GetABTestingVariantId());
    }
}

}  // namespace

void SampleTest::OnRuntimeInitializeMethod() {
    // Set at startup and not from the push section, so that messages are logged without that
    // section being opened. The callback captures nothing of a component and can stay for the
    // whole run. A later call with another callback replaces it.
    PushNotification::SetMessageReceivedCallback(Logging("{0} New push received: {1}"));
}

void SampleTest::OnFrame() {
    const engine::Vec2 screen = engine::Screen::Size();
    // Sizes follow the screen. On 1080 by 2100 pixels the font is 38 (37.8 rounded), the margin
    // 30, the padding 42 and the scroll bar 32.4 wide.
    const DebugGui::ColumnStyle style{
        .fontSize = support::Round(screen.x * 0.035f),
        .margin = std::floor(screen.y / 70),
        .padding = std::floor(screen.y / 50),
        .scrollBarWidth = screen.x * 0.03f,
    };
    // On a screen 1000 wide the left column ends at 480 and the right one runs from 500 to 980,
    // which leaves a gap of 20.
    DebugGui::Column("leftScroll", {0, 0, screen.x * 0.48f, screen.y}, style, [this] { ListSections(); });
    // testModule is an empty function until a section is chosen, so at first this column has
    // nothing to show.
    DebugGui::Column("rightScroll", {screen.x * 0.5f, 0, screen.x * 0.48f, screen.y}, style,
                     [this] { Answer(testModule); });
}

void SampleTest::ListSections() {
    // A new section needs a private method and a row here; the order of the rows is the order of
    // the buttons.
    static constexpr std::pair<std::string_view, void (SampleTest::*)()> sections[]{
        {"Ad", &SampleTest::AdTest},
        {"Billing", &SampleTest::BillingTest},
        {"General Analytics", &SampleTest::GeneralAnalyticsTest},
        {"Game Analytics", &SampleTest::GameAnalyticsTest},
        {"Game Services", &SampleTest::GameServicesTest},
        {"Google Ump", &SampleTest::GoogleUmpTest},
        {"Utils", &SampleTest::UtilsTest},
        {"Push Notification", &SampleTest::PushNotification},
    };
    for (const auto& [title, draw] : sections) {
        // The bound `this` is a plain pointer. That works because testModule is a member of the
        // same object and goes away with it.
        if (Button(title)) testModule = std::bind_front(draw, this);
    }
    // The hook runs on every draw, as it has its own controls to show. An empty result means that
    // nothing was chosen and must not be assigned, or the right column would go blank on the next
    // draw. A section given here wins over a button pressed above in the same pass.
    if (Section chosen = additionals ? additionals() : nullptr) testModule = std::move(chosen);
}

void SampleTest::AdTest() {
    using Ad::Type;
    constexpr auto provider = Ad::Provider::Admob;
    Label(Format("Ad is online :{0}", Ad::IsOnline()));
    if (Button("Initialize")) Ad::Initialize(provider, bannerUnit, provider, interstitialUnit, provider, rewardedUnit);
    // The facade's own value is flipped, so there is no second flag here that could drift from it.
    if (Button("Show/Hide Banner")) Ad::Banner = !Ad::Banner;
    // The title shows whether an ad is loaded but does not block the button, so the call can also
    // be tried with no ad ready.
    if (Button(Format("Show Interstitial\nis ready: {0}", Ad::IsLoaded(Type::Interstitial)))) {
        Ad::ShowInterstitial({Type::Interstitial, "test"}, [] { Trace("{0} Ad Closed Interstitial", logName); });
    }
    if (Button(Format("Show Rewarded is\nready: {0}", Ad::IsLoaded(Type::Rewarded)))) {
        Ad::ShowRewarded({Type::Rewarded, "test"}, Logging("{0} Ad Closed Rewarded: {1}"));
    }
    if (Button("Test AdMob Mediation")) Ad::OpenAdMobDebugger();
    if (Button("Test AppLovin Mediation")) Ad::OpenAppLovinMaxDebugger();
    if (Button("Get Android Ad ID")) Trace("{0} Android Ad ID: {1}", logName, Ad::GetAndroidAdId());
}

void SampleTest::BillingTest() {
    Label(Format("{0} Billing {1}", logName, storeName));
    if (Button("Initialize")) {
        Billing::Initialize(
            [](bool ok) { Trace("{0} {1} Billing initialization result:{2}", logName, storeName, ok); });
    }
    if (Button("Get Purchases")) GetPurchases();
    if (Button("Get Sku Details")) Billing::GetSkuDetails(LogDetails, marketModel.skus);
    // Loops over a copy, because Finish may be answered at once, and its callback erases from
    // marketModel.purchased. Erasing from the list being walked would invalidate the loop.
    for (const std::string& token : std::vector(marketModel.purchased)) {
        const auto title = "ConsumeOrAcknowledge\nOrFinishTransaction\ntoken:" + support::Truncate(token, 12) + "...";
        // The empty test comes first, so no button is drawn for an empty token. Remember does not
        // filter those out.
        if (!token.empty() && Button(title)) Finish(token);
    }
    // No copy is needed here: a purchase changes the tokens and leaves skus alone.
    for (const std::string& sku : marketModel.skus) {
        if (Button("Purchase\n" + sku)) Purchase(sku);
    }
}

void SampleTest::GetPurchases() {
    Billing::GetPurchases([self = engine::Ref(this)](bool ok, const std::vector<Billing::History>& purchases) {
        Trace("{0} Billing {1} GetPurchases result:{2} count:{3}", logName, storeName, ok, purchases.size());
        for (const Billing::History& purchase : purchases) {
            Trace("{0} Billing {1} procudt: sku={2}, status={3}", logName, storeName, purchase.sku, purchase.status);
            // The component is tested here and not at the top, so the purchases are logged even
            // when it is gone. Those with another status are logged but not kept for finishing.
            if (self && purchase.status == PurchaseStatus::Purchased) self->Remember(purchase.token);
        }
    });
}

void SampleTest::Purchase(const std::string& sku) {
    const auto onResult = [self = engine::Ref(this)](PurchaseStatus status, const std::string& token) {
        // The log gets the masked token, while Remember keeps the whole one, which FinishPurchase
        // needs.
        Trace("{0} Billing {1} Purchase result:{2} token:{3}", logName, storeName, status, Mask(token));
        if (self && status == PurchaseStatus::Purchased) self->Remember(token);
    };
    // The ids differ by product: for the sku "gold" the account is "test_accountId_gold".
    Billing::StartPurchase(sku, onResult, "test_accountId_" + sku, "test_profileId_" + sku);
}

void SampleTest::Finish(const std::string& token) {
    // The token is captured by value, since the parameter refers to an element of the temporary
    // copy in BillingTest, which is gone when a later answer arrives.
    Billing::FinishPurchase(token, [self = engine::Ref(this), token](bool ok, const std::string& finished) {
        Trace("{0} Billing {1} Finish result:{2} token:{3}", logName, storeName, ok, Mask(finished));
        // Erases the token that was asked for, whatever text the answer carries. After a failure
        // it stays in the list, and so does its button for another try.
        if (self && ok) std::erase(self->marketModel.purchased, token);
    });
}

void SampleTest::Remember(const std::string& token) {
    // One token can arrive from both Purchase and GetPurchases, and again with each new query.
    // Without this test it would get several buttons.
    if (std::ranges::count(marketModel.purchased, token) == 0) marketModel.purchased.push_back(token);
}

void SampleTest::GeneralAnalyticsTest() {
    using namespace GeneralAnalytics;
    constexpr Provider providers = Provider::Firebase | Provider::Yandex | Provider::Appsflyer;
    constexpr std::string_view remoteKey = "midgame_interstitial_interval";
    Label("General Analytics");
    if (Button("Initialize")) Initialize();
    // Goes to two of the three providers, unlike the events below.
    if (Button("Set User Property")) SetUserProperty(Provider::Firebase | Provider::Yandex, "tester", "yes");
    if (Button("Log Event")) LogEvent(providers, "test_event");
    if (Button("Log Event With Params")) {
        const Utils::Jsoner::Pairs pairs{
            {"test_param1", "test_value1"}, {"test_param2", "test_value2"}, {"test_param3", "test_value3"}};
        LogEvent(providers, "test_event", pairs);
    }
    if (Button("Track Revenue")) TrackRevenue(providers, "test_revenue", 1, "USD");
    if (Button("Remote Config Set Interval")) RemoteConfig::SetMinimumFetchInterval(300);
    if (Button("Remote Config Fetch")) {
        // Success brings the keys and suits Logging; failure brings no value and so needs a lambda
        // of its own.
        RemoteConfig::Fetch(Logging("{0} GeneralAnalytics Remote Config fetched. Keys:[{1}]"),
                            [] { Trace("{0} GeneralAnalytics Remote Config fetch FAILED!", logName); });
    }
    if (Button("Remote Config Get")) {
        Trace("{0} GeneralAnalaytics Remote Config get value for key ({1}) is:{2}", logName, remoteKey,
              RemoteConfig::Get(remoteKey, "default_value"));
    }
}

void SampleTest::GameAnalyticsTest() {
    Label("Game Analytics");
    if (Button("Initialize")) InitializeGameAnalytics();
    // This value and the two below come from the lists that InitializeGameAnalytics configures,
    // and have to stay among them.
    if (Button("Set Custom Dimension01")) GameAnalytics::SetCustomDimension01("tester");
    if (Button("Set Custom Dimension02")) GameAnalytics::SetCustomDimension02("group1");
    if (Button("Set Custom Dimension03")) GameAnalytics::SetCustomDimension03("Archer");
    GameAnalyticsEvents();
    GameAnalyticsQueries();
}

void SampleTest::InitializeGameAnalytics() const {
    // The builder must be complete before Initialize, because GameAnalytics takes currencies, item
    // types and dimensions as configuration ahead of its start.
    GameAnalytics::Builder builder{gameAnalytics.gameKey, gameAnalytics.secretKey};
    builder.SetUserId("test_user_id")
        .ConfigureResourceCurrencies({"stone"})
        .ConfigureItemTypes({"shop"})
        .ConfigureCustomDimensions01({"tester", "player"})
        .ConfigureCustomDimensions02({"group1", "group2"})
        .ConfigureCustomDimensions03({"Warrior", "Archer"});
    GameAnalytics::Initialize(builder, [] { Trace("{0} game analytics initialized.", logName); });
}

void SampleTest::GameServicesTest() {
    // Asked again on every draw, so the label follows a sign-in or sign-out without a callback.
    Label(Format("Game Services\nIsSignedIn:{0}", GameServices::IsSignedIn()));
    if (Button("Signin")) {
        GameServices::SignIn([](const GameServices::SignResult& result) {
            Trace("{0} Play Services signin result... success:{1}", logName, result.success);
        });
    }
    if (Button("Save")) {
        // Load uses the same file name, so that it reads back what this button saved.
        GameServices::Save("test_filename", R"({"test_data":123456})", "test_description",
                           Logging("{0} Play Services save result:{1}"));
    }
    if (Button("Load")) GameServices::Load("test_filename", Logging("{0} Play Services load result:{1}"));
}

void SampleTest::GoogleUmpTest() {
    using namespace GoogleUmp;
    Label("Google Ump");
    if (Button("Can Request Ads")) Trace("{0} Utils CanRequestAds:{1}", logName, CanRequestAds());
    if (Button("Is Privacy Options\nRequired")) {
        Trace("{0} Utils IsPrivacyOptionsRequired:{1}", logName, IsPrivacyOptionsRequired());
    }
    // Google's consent flow starts with this update; the forms below depend on the information it
    // brings.
    if (Button("Request Consent\nInfo Update")) {
        RequestConsentInfoUpdate(Logging("{0} Utils RequestConsentInfoUpdate result:{1}"));
    }
    if (Button("Load And Show\nConsent Form\nIf Required")) {
        LoadAndShowConsentFormIfRequired(Logging("{0} Utils LoadAndShowConsentFormIfRequired result:{1}"));
    }
    if (Button("Show Privacy\nOptions Form")) {
        ShowPrivacyOptionsForm(Logging("{0} Utils ShowPrivacyOptionsForm result:{1}"));
    }
    // Forgets the stored consent, so that the flow can be tried again from the beginning.
    if (Button("Reset Consent\nInformation")) ResetConsentInformation();
}

void SampleTest::UtilsTest() {
    Label("Utils");
    if (Button("Show RateUs")) Utils::ShowRateUs(Logging("{0} Utils ShowRateUs result:{1}"));
    if (Button("Share Text")) Utils::ShareText("This is a simple text to share!");
}

void SampleTest::PushNotification() {
    Label("Push Notification");
    if (!Button("Get Token")) return;
    // Before `::` the compiler looks for namespaces and types and skips functions, so this names
    // the namespace and not the method it stands in. The callback stays after the press and runs
    // again when the token is renewed, so it captures nothing of the component.
    PushNotification::GetToken(
        [](const std::string& token) { Trace("{0} PushNotifications GetToken result:{1}", logName, Mask(token)); });
}

}  // namespace Quillbay

// testModule is left out: it is a function chosen while running, not data.
DESCRIBE_COMPONENT(Quillbay::SampleTest, engine::Component) {
    FIELDS(marketModel, gameAnalytics);
}
