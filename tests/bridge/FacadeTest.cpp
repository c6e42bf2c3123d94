/*
 * Tests what the game gets from the Quillbay facades: the answers to its requests, the arguments
 * that reach the phone, and that tokens, keys and saves stay out of the log. Note makes a callback
 * that writes down its arguments as text. Answers steps one frame, so that the phone's messages
 * are handled, and then hands over the list and empties it, so each call shows just what came
 * since the last. The tests steer the phone by the behaviour of single methods, or keep a method
 * silent and send a payload of their own.
 */
#include <thread>

#include "BridgeTest.h"
#include "bridge/quillbay/Ad.h"
#include "bridge/quillbay/Billing.h"
#include "bridge/quillbay/GameAnalytics.h"
#include "bridge/quillbay/GameServices.h"
#include "bridge/quillbay/GeneralAnalytics.h"
#include "bridge/quillbay/GoogleUmp.h"
#include "bridge/quillbay/PushNotification.h"
#include "engine/core/Screen.h"
#include "engine/platform/AppInfo.h"
#include "engine/render/Camera.h"
#include "support/Format.h"
#include "tests/harness/Picture.h"

namespace {

using namespace Quillbay;
using namespace testing;
using namespace tests;
using Arguments = engine::Android::Arguments;
namespace Log = support::Log;
namespace Time = engine::Time;

// Collects answers in their text form, such as "Failed,".
class Facade : public BridgeTest {
protected:
    // Takes any number of values, so it fits callbacks of different signatures. The values are
    // joined by commas and an empty one keeps its place: a failure without a token becomes
    // "Failed,". The callback points to the fixture and must not be called after it is gone.
    auto Note() {
        return [this](const auto&... values) {
            answers_.push_back(support::Join(std::vector{support::ToText(values)...}, ","));
        };
    }

    // Answers given at once and answers that arrive in this frame end up in the same list, in the
    // order in which they came. An answer given twice therefore shows as an extra element, here or
    // in the next call.
    std::vector<std::string> Answers() {
        Frames::Step();
        return std::exchange(answers_, {});
    }

private:
    std::vector<std::string> answers_;
};

class BillingFacade : public Facade {
protected:
    void Start() {
        Billing::SetRsaKey("the-store-key");
        Billing::Initialize(Note());
        // A failed assertion leaves only this helper, and the test that called it goes on.
        ASSERT_THAT(Answers(), ElementsAre("True"));
    }
};

TEST_F(BillingFacade, BuysListsAndConsumesWithoutLoggingSecrets) {
    Start();
    Billing::StartPurchase("12", Note(), "order-", "4711", true, true);
    // The two flags passed as true reach the phone as false, and the two parts of the payload
    // arrive joined as "order-4711".
    EXPECT_EQ(LastCall("Billing.purchase").arguments, (Arguments{"12", false, false, "", "", "order-4711"}));
    // The phone holds the purchase as soon as it is made, so its token can be read before the
    // answer is handled in the next frame.
    const std::string token = phone.HeldPurchases().at(0).token;
    EXPECT_THAT(Answers(), ElementsAre("Purchased," + token));

    std::vector<Billing::History> held;
    // Asked before the purchase is consumed, so the list still has it, although both answers are
    // handled in the same frame.
    Billing::GetPurchases([&](bool, const auto& purchases) { held = purchases; });
    Billing::FinishPurchase(token, Note());
    EXPECT_THAT(Answers(), ElementsAre("True," + token));
    EXPECT_THAT(held, ElementsAre(FieldsAre(Billing::PurchaseStatus::Purchased, "12", token, "order-4711", "", "")));
    EXPECT_THAT(phone.HeldPurchases(), IsEmpty());

    // A second Initialize is answered from what is already known, and the phone still counts one
    // call. Consuming the same token again fails, but the answer names the token.
    Billing::Initialize(Note());
    Billing::FinishPurchase(token, Note());
    EXPECT_THAT(Answers(), ElementsAre("True", "False," + token));
    EXPECT_THAT(phone.Calls("Billing.initialize"), SizeIs(1));
    // token.c_str() gives the list a single element type, since a std::string among literals would
    // not compile here.
    for (const std::string secret : {token.c_str(), "4711", "the-store-key"}) EXPECT_FALSE(WasLogged(secret)) << secret;
}

TEST_F(BillingFacade, EveryFailureIsAnswered) {
    phone.SetBehaviour("Billing.initialize", Behaviour::Fail);
    Billing::Initialize(Note());
    EXPECT_THAT(Answers(), ElementsAre("False"));
    // A purchase after a failed start is answered as well, so the game is not left waiting.
    Billing::StartPurchase("12", Note());
    EXPECT_THAT(Answers(), ElementsAre("Failed,"));

    phone.SetBehaviour("Billing.initialize", Behaviour::Succeed);
    Start();
    // An empty token is refused before it reaches the phone. Its answer is the first of the four
    // checked at the end.
    Billing::FinishPurchase("", Note());
    EXPECT_THAT(phone.Calls("Billing.consume"), IsEmpty());
    for (const std::string method : {"purchase", "consume", "getPurchases"}) MakeThrow("Billing." + method);
    Billing::StartPurchase("12", Note());
    Billing::FinishPurchase("token", Note());
    Billing::GetPurchases([this](bool ok, const auto& purchases) { Note()(ok, purchases.size()); });
    EXPECT_THAT(Answers(), ElementsAre("False,", "Failed,", "False,", "False,0"));
}

TEST_F(BillingFacade, ReadsWhateverTheStoreSays) {
    Start();
    // The phone's own answer is held back, so the payload sent below is the only one that the
    // callback can get.
    phone.SetBehaviour("Billing.purchase", Behaviour::StaySilent);
    ExpectError("Malformed JSON");
    // The status is read in any case, and a missing token becomes an empty text. A status that is
    // not known and JSON that is cut off both count as failed, the latter without the part of the
    // token that could be read.
    const std::pair<const char*, const char*> cases[]{
        {R"({"status":"PURCHASED","token":"t"})", "Purchased,t"},
        {R"({"status":"acked"})", "Acked,"},
        {R"({"status":"Pending"})", "Pending,"},
        {R"({"status":"none"})", "Failed,"},
        {R"({"status":"purchased","token":"cut-short)", "Failed,"},
    };
    for (const auto& [payload, answer] : cases) {
        Billing::StartPurchase("12", Note());
        phone.Send("OnPurchaseResult", payload);
        EXPECT_THAT(Answers(), ElementsAre(answer)) << payload;
    }
    // The error about the malformed payload must not quote it, since it may hold a token.
    EXPECT_FALSE(WasLogged("cut-short"));

    phone.SetBehaviour("Billing.getPurchases", Behaviour::StaySilent);
    // A failure drops the list even if one was sent: both payloads hold two results, but "false"
    // gives "False,0". The doubled braces are how fmt writes single ones.
    for (const auto& [success, answer] : {std::pair("True", "True,2"), std::pair("false", "False,0")}) {
        Billing::GetPurchases([this](bool ok, const auto& purchases) { Note()(ok, purchases.size()); });
        phone.Send("OnPurchasesResult", fmt::format(R"({{"success":"{}","result":[{{}},{{}}]}})", success));
        EXPECT_THAT(Answers(), ElementsAre(answer));
    }
}

class AdFacade : public Facade {
protected:
    // Each kind of ad gets a different provider, so that a mix-up between them would show in the
    // JSON.
    AdFacade() { Ad::Initialize(Ad::Provider::Admob, "", Ad::Provider::AppLovin, "", Ad::Provider::Tapsell, "zone-9"); }

    const Ad::Place shop{Ad::Type::Rewarded, "shop"};
};

TEST_F(AdFacade, FreezesTimeUntilTheLastOfOverlappingAdsCloses) {
    EXPECT_EQ(LastCall("Ad.initialize").Text(0),
              R"({"bannerProvider":"admob","bannerZoneId":"","interstitialProvider":"applovin",)"
              R"("interstitialZoneId":"","rewardedProvider":"tapsellplus","rewardedZoneId":"zone-9"})");
    EXPECT_FALSE(WasLogged("zone-9"));

    // A scale other than 1 shows that the earlier scale is restored and not just set to 1. The
    // second request comes when the time already stands still. Were its 0 taken as the scale to go
    // back to, the game would stay frozen.
    Time::SetScale(0.5f);
    // The second request takes the place of this one, whose callback is dropped.
    Ad::ShowRewarded(shop, [](bool) { ADD_FAILURE() << "Only the latest request is answered"; });
    Ad::ShowRewarded(shop, Note());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Answers(), ElementsAre("True"));
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(AdFacade, AnAdThatWasNotWatchedEarnsNothingAndLeavesTimeRunning) {
    // Keeps the phone from answering by itself, so each round is decided by the payload sent
    // below.
    phone.SetBehaviour("Ad.show", Behaviour::StaySilent);
    ExpectError("Malformed JSON");
    for (const char* payload : {R"({"displayed":"True","reward_earned":"true"})", R"({"displayed":"true"})", "?"}) {
        Ad::ShowRewarded(shop, Note());
        phone.Send("OnAdClosed", payload);
        EXPECT_THAT(Answers(), ElementsAre("False")) << payload;
    }
    MakeThrow("Ad.show");
    Ad::ShowRewarded(shop, Note());
    // From here on the facade itself refuses, so this request ends before it reaches the phone.
    Ad::CanShow = [](const Ad::Place&) { return false; };
    Ad::ShowRewarded(shop, Note());
    ExpectError("Type mismatch on Ad.ShowRewarded");
    Ad::ShowRewarded(Ad::Place::Banner, Note());
    EXPECT_THAT(Answers(), ElementsAre("False", "False"));
    EXPECT_EQ(Time::Scale(), 1);
    // The three silent requests and the one that threw reached the phone. The one refused by
    // CanShow and the one with the wrong type did not.
    EXPECT_THAT(phone.Calls("Ad.show"), SizeIs(4));
}

TEST_F(AdFacade, TheBannerFollowsItsSwitchOverABlackBar) {
    engine::Screen::SetSize(200, 1000);
    // The white background makes the black bar stand out, as PaintedArea looks for what differs
    // from white.
    engine::SceneItem::Create("Camera")->AddComponent<engine::Camera>()->background = engine::Colors::White;
    Frames::StepSeconds(0.5f);
    // A banner that was never shown needs no hiding, so leaving the switch off must not call the
    // phone.
    EXPECT_THAT(phone.Calls("Ad.hide"), IsEmpty());

    // The banner has to follow its switch even while the game time stands still, as it does during
    // a rewarded ad.
    Time::SetScale(0);
    Ad::Banner = true;
    Frames::StepSeconds(0.5f);
    EXPECT_THAT(phone.Calls("Ad.show"), ElementsAre(FieldsAre(_, Arguments{"banner", "main_banner"})));
    // The bar spans the full width of 200 and is 75 high.
    EXPECT_EQ(PaintedArea(TakePicture(), engine::Colors::White), (engine::Rect{0, 0, 200, 75}));

    Ad::Banner = false;
    Frames::StepSeconds(0.5f);
    EXPECT_THAT(phone.Calls("Ad.hide"), SizeIs(1));
}

class AnalyticsFacade : public Facade {
protected:
    // The frame lets the answer to Initialize arrive. Without it the service would not count as
    // started, and events would still be dropped.
    static void Start() {
        GameAnalytics::Initialize(GameAnalytics::Builder{"game-key", "secret-key"}.ConfigureItemTypes({"a", "b"}));
        Frames::Step();
    }

    // Takes the severity and the text of each forwarded message, in the order of the calls. A
    // warning has severity 3, an error 4 and an exception 5. std::get throws if the first argument
    // is not an int.
    std::vector<std::pair<int, std::string>> ErrorEvents() const {
        std::vector<std::pair<int, std::string>> events;
        for (const auto& call : phone.Calls("GameAnalytics.addErrorEvent")) {
            events.emplace_back(std::get<int>(call.arguments[0]), call.Text(1));
        }
        return events;
    }
};

TEST_F(AnalyticsFacade, SendsOnlyOnceTheServiceHasStarted) {
    phone.SetRemoteConfig("group", "2");
    // Dropped and not kept for later: after the start the phone has seen only the event "late".
    GameAnalytics::AddDesignEvent("early");
    // Before the start the answer is an empty text, although the phone has a value and a default
    // was passed.
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("group", "5"), "");
    Start();
    EXPECT_EQ(LastCall("GameAnalytics.initialize").Text(0),
              R"({"gameKey":"game-key","secretKey":"secret-key","userId":"","buildVersion":")" +
                  std::string(engine::AppInfo::Version) +
                  R"(","resourceCurrencies":[],"resourceItemTypes":["a","b"],"customDimensions01":[],)"
                  R"("customDimensions02":[],"customDimensions03":[],"infoLog":true,"verboseLog":false,)"
                  R"("submitVantorDebug":false,"submitVantorInfo":false,"submitVantorWarning":true,)"
                  R"("submitVantorError":true,"submitVantorCritical":true})");
    EXPECT_FALSE(WasLogged("secret-key"));

    GameAnalytics::AddDesignEvent("late", {{"k", "v"}}, true);
    EXPECT_THAT(phone.Calls("GameAnalytics.addDesignEvent"),
                ElementsAre(FieldsAre(_, Arguments{"late", R"({"k":"v"})", true})));
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("group", "5"), "2");
    MakeThrow("GameAnalytics.getRemoteConfigsValueAsString");
    // Once the service has started, a call that throws gives the default instead.
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("group", "5"), "5");
}

TEST_F(AnalyticsFacade, ForwardsTroubleFromAnyThread) {
    GameAnalytics::AddLogFilter("Known");
    Start();
    ExpectError("broken");
    // Info and a failed assertion are not forwarded, so neither turns up in the list below.
    Log::Info("plain");
    Log::Assert(false, "broken promise");
    Log::Warning("Known quirk");
    // The filter stops "Known quirk" but not this text, which has the word further in. Double
    // quotes become single ones, and \r and \n become a space each, which explains the two spaces
    // before "yet". The space at the end is put before the stack, which is empty here; for the
    // exception below it parts "broken" from "in a hook".
    std::jthread([] { Log::Warning("Not \"Known\"\r\nyet"); }).join();
    Log::Error("broken");
    Log::Exception(std::runtime_error("broken"), "in\na hook");
    // One space is added to each.
    Log::Warning(std::string(8191, 'a'));
    // 8191 + 1 = 8192 characters go through whole. 8192 + 1 = 8193 are too many and are cut to
    // 8191, one less than the longest text that passes.
    Log::Warning(std::string(8192, 'b'));
    EXPECT_THAT(ErrorEvents(), ElementsAre(Pair(3, "Not 'Known'  yet "), Pair(4, "broken "),
                                           Pair(5, "broken in a hook"), Pair(3, SizeIs(8192)), Pair(3, SizeIs(8191))));
}

TEST_F(AnalyticsFacade, AFailureToForwardIsNotForwarded) {
    Start();
    MakeThrow("GameAnalytics.addErrorEvent");
    Log::Warning("once");
    // The failed call is itself logged as an error. Were that forwarded too, it would fail again
    // and go on without end, so the count must stay at 1.
    EXPECT_THAT(ErrorEvents(), SizeIs(1));
}

TEST_F(AnalyticsFacade, GeneralAnalyticsNamesProvidersAndReadsRemoteValues) {
    using namespace GeneralAnalytics;
    // Default adds no second name beside firebase. The names come in a fixed order and not in the
    // order written: Metrix | Yandex gives "yandex,metrix".
    EXPECT_EQ(CollectProviders(Provider::Default | Provider::Firebase), "firebase");
    EXPECT_EQ(CollectProviders(Provider::Metrix | Provider::Yandex), "yandex,metrix");
    // Nothing has been initialized yet, so the fetch goes straight to its failure callback.
    RemoteConfig::Fetch(Note(), [this] { Note()("failed"); });
    EXPECT_THAT(Answers(), ElementsAre("failed"));

    Initialize();
    LogEvent(Provider{}, "event", {"level", 3, "hero", "mage"});
    EXPECT_EQ(LastCall("Analytics.logEvent").arguments, (Arguments{"", "event", R"({"level":3,"hero":"mage"})"}));
    TrackRevenue(Provider::Metrix, "qzvrk", 2.5, "IRR");
    EXPECT_EQ(LastCall("Analytics.trackRevenue").arguments, (Arguments{"metrix", "qzvrk", 2.5, "IRR"}));
    // The event name of a revenue reaches the phone but must not reach the log.
    EXPECT_FALSE(WasLogged("qzvrk"));

    phone.SetRemoteConfig("number", "12");
    phone.SetRemoteConfig("word", "twelve");
    EXPECT_EQ(RemoteConfig::Get("number", 7), 12);
    // A text that is no number gives the default, just as a missing key does.
    EXPECT_EQ(RemoteConfig::Get("word", 7), 7);
    EXPECT_EQ(RemoteConfig::Get("missing", 1 / 3.0f), 1 / 3.0f);

    MakeThrow("RemoteConfig.fetchRemoteConfig");
    RemoteConfig::Fetch(Note(), [this] { Note()("failed"); });
    EXPECT_THAT(Answers(), ElementsAre("failed"));
    // The failed fetch has emptied both of its slots, so neither a late success nor a late failure
    // finds a callback.
    phone.Send("OnRemoteConfigFetched", "{}");
    phone.Send("OnRemoteConfigFetchFailed", "");
    EXPECT_THAT(Answers(), IsEmpty());
}

using ServicesFacade = Facade;

TEST_F(ServicesFacade, OnlyASuccessChangesWhoIsSignedIn) {
    phone.SetBehaviour("PlayServices.signOut", Behaviour::Fail);
    GameServices::SignOut(Note());
    EXPECT_THAT(Answers(), ElementsAre("False"));
    EXPECT_FALSE(GameServices::IsSignedIn());

    GameServices::SignResult account;
    // The account is filled in during the next call of Answers, by way of a reference to the local
    // variable. The sign-out that follows is handled in the same frame and fails, so the player
    // stays signed in.
    GameServices::SignIn([&](const auto& result) { account = result; });
    GameServices::SignOut(Note());
    EXPECT_THAT(Answers(), ElementsAre("False"));
    EXPECT_TRUE(GameServices::IsSignedIn());
    EXPECT_EQ(account.user_id, phone.AccountId());
    for (const auto& secret : {account.token, account.serverAuthCode, account.user_id, account.email}) {
        EXPECT_FALSE(WasLogged(secret)) << secret;
    }

    phone.SetBehaviour("PlayServices.signOut", Behaviour::Succeed);
    GameServices::SignOut(Note());
    EXPECT_THAT(Answers(), ElementsAre("True"));
    EXPECT_FALSE(GameServices::IsSignedIn());
}

TEST_F(ServicesFacade, TheCloudSaveIsNotLoggedAndAReaderThatThrowsIsAskedAgain) {
    GameServices::SignIn({});
    Frames::Step();
    GameServices::Save("login", "hunter2", "ignored", Note());
    // The description passed as the third argument is replaced by a fixed text.
    EXPECT_EQ(LastCall("PlayServices.save").Text(2), "Automated saved data");
    ExpectError("unreadable");
    GameServices::Load("login", [this](const std::string& data) {
        Note()(data);
        // Throws only for data that is not empty, since the reader is then called again with an
        // empty text. That second call must get through, and it gives the last of the three
        // answers.
        if (!data.empty()) throw std::runtime_error("unreadable");
    });
    EXPECT_THAT(Answers(), ElementsAre("True", "hunter2", ""));
    EXPECT_FALSE(WasLogged("hunter2"));
}

TEST_F(ServicesFacade, ConsentOptionsStayHereAndAFailedCallIsAnswered) {
    GoogleUmp::RequestConsentInfoUpdate(Note(), true, true, "device");
    // The debug settings passed above are withheld: both flags arrive as false and the device as
    // an empty text.
    EXPECT_EQ(LastCall("ConsentManager.requestConsentInfoUpdate").arguments, (Arguments{false, "", false}));
    EXPECT_THAT(Answers(), ElementsAre("success:True, error_code:0, error_message:"));
    MakeThrow("ConsentManager.showPrivacyOptionsForm");
    GoogleUmp::ShowPrivacyOptionsForm(Note());
    // The message of the exception is handed on as the error message, while the code stays at 0.
    EXPECT_THAT(Answers(), ElementsAre(AllOf(StartsWith("success:False, error_code:0"), EndsWith("Form failed"))));
}

// A request that is answered without the Android half empties its slot, so that an answer that comes anyway, to it or
// to an earlier request, is not handed to it a second time.
TEST_F(ServicesFacade, ARequestAnsweredAtOnceIsNotAnsweredAgain) {
    // Nobody has signed in here, so both requests are answered without the phone: an empty text
    // for Load and a false for Save.
    GameServices::Load("login", Note());
    GameServices::Save("login", "data", "", Note());
    EXPECT_THAT(Answers(), ElementsAre("", "False"));
    phone.Send("OnLoadResult", "stale");
    phone.Send("OnSaveResult", "true");
    EXPECT_THAT(Answers(), IsEmpty());

    MakeThrow("Billing.initialize");
    Billing::Initialize(Note());
    EXPECT_THAT(Answers(), ElementsAre("False"));
    // Even a success that comes late must not reach the callback, which has already been told of
    // the failure.
    phone.Send("OnBillingInitializationResult", R"({"success":"true"})");
    EXPECT_THAT(Answers(), IsEmpty());

    // A failed start is not final: with the phone working again, the next Initialize succeeds,
    // which the purchase below needs.
    phone.SetBehaviour("Billing.initialize", Behaviour::Succeed);
    Billing::Initialize(Note());
    EXPECT_THAT(Answers(), ElementsAre("True"));
    MakeThrow("Billing.purchase");
    Billing::StartPurchase("12", Note());
    EXPECT_THAT(Answers(), ElementsAre("Failed,"));
    // Without the emptied slot the game would hear of a failure and then of a purchase for the
    // same request.
    phone.Send("OnPurchaseResult", R"({"status":"PURCHASED","token":"t"})");
    EXPECT_THAT(Answers(), IsEmpty());

    MakeThrow("ConsentManager.requestConsentInfoUpdate");
    GoogleUmp::RequestConsentInfoUpdate(Note());
    EXPECT_THAT(Answers(), ElementsAre(StartsWith("success:False")));
    phone.Send("OnRequestConsentInfoUpdateResult", R"({"success":true})");
    EXPECT_THAT(Answers(), IsEmpty());
}

// Every other facade answers an unreadable answer with its default; so does the consent form.
TEST_F(ServicesFacade, AnUnreadableConsentAnswerIsAnsweredAsAFailure) {
    phone.SetBehaviour("ConsentManager.requestConsentInfoUpdate", Behaviour::StaySilent);
    ExpectError("Malformed JSON");
    GoogleUmp::RequestConsentInfoUpdate(Note());
    phone.Send("OnRequestConsentInfoUpdateResult", R"({"success":tru)");
    // Unlike a call that throws, an unreadable answer leaves the error message empty. The trouble
    // shows only in the log.
    EXPECT_THAT(Answers(), ElementsAre("success:False, error_code:0, error_message:"));
}

TEST_F(ServicesFacade, PushCallbacksStayAndNeverGetAnEmptyToken) {
    phone.SetBehaviour("FirebaseMessaging.getToken", Behaviour::Fail);
    // A failed request for a token gives no answer at all. If it did, the first round below would
    // find one element too many.
    PushNotification::GetToken(Note());
    PushNotification::SetMessageReceivedCallback(Note());
    // The callbacks are set once and must serve both rounds, unlike the slots of the other
    // facades, which one answer empties. The words are the tokens, so they must not be logged.
    for (const std::string word : {"first-one", "second-one"}) {
        phone.Send("OnFcmTokenReceived", R"({"token":")" + word + "\"}");
        phone.Send("OnFcmMessageReceived", R"({"title":"t","body":"b"})");
        EXPECT_THAT(Answers(), ElementsAre(word, "title:t body:b"));
        EXPECT_FALSE(WasLogged(word));
    }
}

}  // namespace
