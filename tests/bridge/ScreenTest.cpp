/*
 * Drives the bridge's test screen through its buttons: finds them by the start of their labels,
 * scrolls to them, presses them, and then checks which calls reached the phone and what was
 * logged. The fixture lets two frames pass before a test looks for controls. One test walks a
 * table of presses in which earlier rows prepare later ones, and the other follows a purchase
 * until it is consumed. Log checks search the lines that the running test has logged so far.
 */
#include "BridgeTest.h"
#include "engine/core/Screen.h"
#include "engine/debug/DebugGui.h"
#include "tests/harness/Robot.h"

namespace {

using namespace testing;
using namespace tests;
namespace DebugGui = engine::DebugGui;

class BridgeScreen : public BridgeTest {
protected:
    // Members are constructed before this body runs, so the robot already exists when the two
    // frames pass.
    BridgeScreen() : BridgeTest("BridgeTest") { Frames::Step(2); }

    // Matches by prefix and keeps the order of DebugGui::Controls(). The list is built anew at
    // each call, so a position taken from an older result may be out of date.
    static std::vector<DebugGui::Control> Showing(std::string_view start) {
        auto controls = DebugGui::Controls();
        std::erase_if(controls, [&](const auto& control) { return !control.text.starts_with(start); });
        return controls;
    }

    // Scrolls its column until the button is on the screen.
    void Press(std::string_view start) {
        const float middle = engine::Screen::Size().y / 2;
        // at(0) takes the first match. If no control starts with the text it throws
        // std::out_of_range, so a missing button fails the test instead of leading to a press
        // somewhere else.
        const auto place = [&] { return Showing(start).at(0).pointerPosition; };
        // A button within 20 units of the top or bottom edge counts as out of reach: at a height
        // of 600 the middle is 300, so y = 590 is 290 away, more than 280, and the column scrolls.
        // The position is looked up at each turn because scrolling moves the button. After 100
        // turns the press goes ahead wherever the button then is.
        for (int turns = 0; turns < 100 && std::abs(place().y - middle) > middle - 20; ++turns) {
            engine::Input::Feed::MouseMove({place().x, middle});
            engine::Input::Feed::Wheel({0, place().y > middle ? 1 : -1});
            Frames::Step(3);
        }
        robot.PressAt(place());
        // Callers read the phone's calls and the log straight afterwards, so a result that takes a
        // few frames has to arrive within these ten.
        Frames::Step(10);
    }

    Robot robot;
};

TEST_F(BridgeScreen, DrivesEveryFeature) {
    // An empty `method` or `logged` switches that check off. Rows such as {"Ad"} give just a
    // button and so check nothing themselves.
    struct Step {
        std::string_view button, method, logged;
    };
    // The order matters. "Initialize" stands in four rows and must reach a different method each
    // time, so the row before it has to change what is showing. The banner button shows first and
    // hides next, and Get Purchases relies on the purchase made before it.
    const Step steps[]{
        {"Ad"},
        {"Initialize", "Ad.initialize"},
        {"Show/Hide Banner", "Ad.show"},
        {"Show/Hide Banner", "Ad.hide"},
        {"Show Interstitial\nis ready: True", "Ad.show", "[Test] Ad Closed Interstitial"},
        {"Show Rewarded", "Ad.show", "[Test] Ad Closed Rewarded: True"},
        {"Test AdMob", "Ad.showAdMobDebugger"},
        {"Test AppLovin", "Ad.showMaxDebugger"},
        {"Get Android Ad ID", "Ad.getAndroidAdId", "[Test] Android Ad ID: "},
        {"Billing"},
        {"Initialize", "Billing.initialize", "[Test] GooglePlay Billing initialization result:True"},
        {"Get Sku Details", "Billing.getSkuDetails", "sku=test_pack_2, title=Product test_pack_2"},
        {"Purchase\ntest_pack_1", "Billing.purchase", "Purchase result:Purchased token:***"},
        {"Get Purchases", "Billing.getPurchases", "procudt: sku=test_pack_1, status=Purchased"},
        {"ConsumeOrAcknowledge", "Billing.consume", "Finish result:True token:***"},
        {"General Analytics"},
        {"Initialize", "Quillbay.getAnalytics"},
        {"Set User Property", "Analytics.setUserProperty"},
        {"Log Event", "Analytics.logEvent", "firebase,yandex,appsflyer test_event {}"},
        {"Log Event With", "Analytics.logEvent", R"("test_param3":"test_value3")"},
        {"Track Revenue", "Analytics.trackRevenue"},
        {"Remote Config Set", "RemoteConfig.setRemoteConfigMinimumFetchInterval"},
        {"Remote Config Fetch", "RemoteConfig.fetchRemoteConfig", "[Test] GeneralAnalytics Remote Config fetched."},
        {"Remote Config Get", "RemoteConfig.getRemoteConfigValue", "is:default_value"},
        {"Game Analytics"},
        {"Initialize", "GameAnalytics.initialize", "[Test] game analytics initialized."},
        {"Set Custom Dimension01", "GameAnalytics.setCustomDimension01"},
        {"Set Custom Dimension02", "GameAnalytics.setCustomDimension02"},
        {"Set Custom Dimension03", "GameAnalytics.setCustomDimension03"},
        {"Business Event", "GameAnalytics.addBusinessEvent"},
        {"Business Event +", "GameAnalytics.addBusinessEventWithReceipt"},
        {"Resource Event", "GameAnalytics.addResourceEvent", "flowType:Source currency:stone amount:125"},
        {"Progression Event", "GameAnalytics.addProgressionEvent"},
        {"Progression Event +", "GameAnalytics.addProgressionEventWithScore"},
        {"Design Event", "GameAnalytics.addDesignEvent"},
        {"Design Event +", "GameAnalytics.addDesignEventWithValue"},
        {"Error Event", "GameAnalytics.addErrorEvent"},
        {"Ad Event", "GameAnalytics.addAdEvent"},
        {"Is RemoteConfigs", "GameAnalytics.isRemoteConfigsReady", "IsRemoteConfigsReady result:True"},
        {"Remote Configs Get", "GameAnalytics.getRemoteConfigsValueAsString", "result:default value"},
        {"AB Testing Id", "GameAnalytics.getABTestingId", "GetABTestingId result:standin"},
        {"AB Variant Id", "GameAnalytics.getABTestingVariantId", "GetABTestingVariantId result:control"},
        {"Game Services"},
        {"Signin", "PlayServices.signIn", "signin result... success:True"},
        {"Save", "PlayServices.save", "[Test] Play Services save result:True"},
        {"Load", "PlayServices.load", R"(load result:{"test_data":123456})"},
        {"Google Ump"},
        {"Can Request Ads", "ConsentManager.canRequestAds", "CanRequestAds:False"},
        {"Request Consent", "ConsentManager.requestConsentInfoUpdate", "InfoUpdate result:success:True"},
        {"Load And Show", "ConsentManager.loadAndShowConsentFormIfRequired", "IfRequired result:success:True"},
        {"Is Privacy Options", "ConsentManager.isPrivacyOptionsRequired", "IsPrivacyOptionsRequired:True"},
        {"Show Privacy", "ConsentManager.showPrivacyOptionsForm", "OptionsForm result:success:True"},
        {"Reset Consent", "ConsentManager.resetConsentInformation"},
        {"Utils"},
        {"Show RateUs", "RateApp.show", "ShowRateUs result:True"},
        {"Share Text", "Sharing.shareText"},
        {"Push Notification"},
        {"Get Token", "FirebaseMessaging.getToken", "GetToken result:***"},
    };
    for (const auto& [button, method, logged] : steps) {
        SCOPED_TRACE(button);
        // Counted before the press because methods recur: Ad.show serves the banner, the
        // interstitial and the rewarded ad, so a row can only ask for exactly one call more than
        // before.
        const size_t before = phone.Calls(method).size();
        Press(button);
        if (!method.empty()) EXPECT_EQ(phone.Calls(method).size(), before + 1);
        // WasLogged searches the whole test's log, not just what followed this press, so a
        // fragment proves its row only if no earlier row logs the same text.
        if (!logged.empty()) EXPECT_TRUE(WasLogged(logged));
    }
    Receive("OnFcmMessageReceived", R"({"title":"a","body":"b"})");
    EXPECT_TRUE(WasLogged("[Test] New push received: title:a body:b"));
}

// Listing the purchases twice must not add a second button for the same token, and a failed
// consume must leave the button in place for another try.
TEST_F(BridgeScreen, ATokenIsListedOnceUntilItIsFinished) {
    // The newline limits the match to labels whose first line is exactly "Purchase"; the first
    // such product is bought.
    for (const char* button : {"Billing", "Initialize", "Purchase\n", "Get Purchases", "Get Purchases"}) Press(button);
    phone.SetBehaviour("Billing.consume", Behaviour::Fail);
    Press("Consume");
    ASSERT_THAT(Showing("Consume"), SizeIs(1));
    // The label carries the first 12 characters of the token and three dots. The ASSERT above
    // makes the index valid.
    EXPECT_THAT(Showing("Consume")[0].text, EndsWith(":" + phone.HeldPurchases().at(0).token.substr(0, 12) + "..."));
    phone.SetBehaviour("Billing.consume", Behaviour::Succeed);
    Press("Consume");
    EXPECT_THAT(Showing("Consume"), IsEmpty());
}

}  // namespace
