#include <thread>

#include "BridgeTest.h"
#include "bridge/quillbay/Ad.h"
#include "bridge/quillbay/Billing.h"
#include "bridge/quillbay/Callbacks.h"
#include "bridge/quillbay/GameAnalytics.h"
#include "bridge/quillbay/GameServices.h"
#include "bridge/quillbay/GeneralAnalytics.h"
#include "bridge/quillbay/GoogleUmp.h"
#include "bridge/quillbay/PushNotification.h"
#include "bridge/quillbay/Utils.h"

namespace {

using namespace Quillbay;
using namespace testing;
using namespace tests;
using Proxy::Callbacks;
namespace Android = engine::Android;
namespace Jsoner = Utils::Jsoner;

TEST(Jsoner, WritesFlatObjectsAndEscapes) {
    EXPECT_EQ(Jsoner::GetJsonAndClear(), "{}");
    Jsoner::Add("a", "x/سلام");
    // A value of "[]" is written as an array, without quotes.
    Jsoner::Add("b", "[]");
    Jsoner::Add("c\"", "1\",\"d\":\"\\\n");
    EXPECT_EQ(Jsoner::GetJsonAndClear(), R"({"a":"x/سلام","b":[],"c\"":"1\",\"d\":\"\\\n"})");

    // Pairs with a bool or a null are left out, so neither flag nor none turns up in the result.
    Jsoner::AddParams({"flag", true, "none", nullptr, "real", 1.5f, "whole", -2, "text", "t"});
    ExpectError("Params must contain pair of Key-Value!");
    // An odd number of params is refused as a whole: even the complete pair of "odd" and 1 is not
    // added.
    Jsoner::AddParams({"odd", 1, "key"});
    EXPECT_EQ(Jsoner::GetJsonAndClear(), R"({"real":1.5,"whole":-2,"text":"t"})");
}

using Receiver = BridgeTest;

TEST_F(Receiver, AOneShotSlotTakesOneAnswerButMayBeRefilledByItsHandler) {
    std::string heard;
    Callbacks::onPurchaseResult = [&](const std::string& first) {
        heard += first;
        // The slot has to be emptied before its handler runs. Emptied afterwards, it would lose
        // the handler set here, and "2" would go unheard. "3" finds the slot empty again, because
        // the second handler does not refill it.
        Callbacks::onPurchaseResult = [&](const std::string& second) { heard += second; };
    };
    for (const char* payload : {"1", "2", "3"}) phone.Send("OnPurchaseResult", payload);
    Frames::Step();
    EXPECT_EQ(heard, "12");
}

TEST_F(Receiver, ReadsFlagsInAnyCaseAndLogsAnAnswerThatNobodyAwaits) {
    Receive("OnSaveResult", "nobody asked");
    EXPECT_TRUE(WasLogged("[Quillbay] [Callback] OnSaveResult : nobody asked"));

    std::vector<bool> flags;
    const auto note = [&](bool flag) { flags.push_back(flag); };
    // The slots are filled anew for each payload, since an answer empties them. Two slots and four
    // payloads give eight flags: "TRUE" and "true" count as true, "yes" and the empty text as
    // false.
    for (const char* payload : {"TRUE", "true", "yes", ""}) {
        Callbacks::onPlayServiceSaveResult = note;
        Callbacks::onRateAppResult = note;
        phone.Send("OnSaveResult", payload);
        phone.Send("OnRateAppResult", payload);
        Frames::Step();
    }
    EXPECT_THAT(flags, ElementsAre(true, true, true, true, false, false, false, false));
}

TEST_F(Receiver, RunsActionsOnTheMainThreadAndLogsOneThatThrows) {
    std::vector<std::thread::id> ranOn;
    const auto note = [&] { ranOn.push_back(std::this_thread::get_id()); };
    // The thread is joined before the check, so an empty list proves that nothing ran on the
    // calling thread. One step then has to get past the action that throws, and also run the inner
    // action that the last one hands in.
    std::jthread([&] {
        Callbacks::CallInVantorThread([] { throw std::runtime_error("dropped"); });
        Callbacks::CallInVantorThread([&] { Callbacks::CallInVantorThread(note); });
    }).join();
    EXPECT_THAT(ranOn, IsEmpty());
    ExpectError("dropped");
    Frames::Step();
    EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id()));
}

TEST_F(Receiver, NoFacadeThrowsWithoutTheAndroidHalf) {
    Android::SetRuntime(nullptr);
    ExpectError("There is no Android runtime");
    const auto never = [](auto&&...) { ADD_FAILURE() << "Nothing can answer"; };

    Billing::Initialize(never);
    std::vector<bool> answers;
    const auto note = [&](bool ok, auto&&...) { answers.push_back(ok); };
    Billing::StartPurchase("1", [&](auto status, auto) { note(status != Billing::PurchaseStatus::Failed); });
    Billing::FinishPurchase("token", note);
    Billing::GetPurchases(note);
    Billing::GetSkuDetails(note, {"1"});
    Ad::Initialize({}, "", {}, "", {}, "");
    Ad::ShowRewarded({Ad::Type::Rewarded, "shop"}, note);
    GameServices::SignIn(never);
    GameServices::SignOut(never);
    GameServices::Save("file", "data", "", note);
    GameServices::Load("file", [&](const std::string& data) { note(!data.empty()); });
    // Checked before any frame is stepped, so these requests are answered at once. The seven are
    // the four of Billing after Initialize, the rewarded ad, Save and Load.
    EXPECT_THAT(answers, AllOf(SizeIs(7), Each(false)));
    // A rewarded ad that could not be shown must not leave the time frozen.
    EXPECT_EQ(engine::Time::Scale(), 1);

    GameAnalytics::Initialize({"key", "secret"}, never);
    GameAnalytics::AddDesignEvent("event");
    GeneralAnalytics::Initialize();
    GeneralAnalytics::LogEvent(GeneralAnalytics::Provider::Default, "event");
    GeneralAnalytics::RemoteConfig::Fetch(never, never);
    GoogleUmp::ShowPrivacyOptionsForm(never);
    PushNotification::GetToken(never);
    Utils::ShowRateUs(never);
    Utils::ShareText("text");
    // Gives a late answer two frames in which to reach one of the callbacks that must never be
    // called.
    Frames::Step(2);

    EXPECT_TRUE(Ad::IsOnline());
    EXPECT_FALSE(Ad::IsLoaded(Ad::Type::Rewarded) || GoogleUmp::CanRequestAds());
    EXPECT_EQ(Ad::GetAndroidAdId(), std::nullopt);
    // What comes back without a runtime differs by method: this one gives an empty text although
    // "5" was passed, RemoteConfig::Get gives no value for a text, and for a number it gives the
    // default.
    EXPECT_EQ(GameAnalytics::GetRemoteConfigsValueAsString("key", "5"), "");
    EXPECT_EQ(GeneralAnalytics::RemoteConfig::Get("key", "5"), std::nullopt);
    EXPECT_EQ(GeneralAnalytics::RemoteConfig::Get("key", 5), 5);
}

using StandinPhone = BridgeTest;

TEST_F(StandinPhone, RecordsIntentsAndRefusesWhatAndroidWould) {
    const auto constants = Android::Class("android.content.Intent");
    const auto intent = Android::Create("android.content.Intent");
    const auto picture = Android::Class("android.net.Uri").Call<Android::Object>("parse", "file:///sc1.png");
    // setAction gives back the intent, which is why setType can be chained to it.
    intent.Call<Android::Object>("setAction", constants.Get<std::string>("ACTION_SEND")).Call("setType", "image/png");
    intent.Call("putExtra", constants.Get<std::string>("EXTRA_STREAM"), picture);
    Android::CurrentActivity().Call("startActivity", intent);
    EXPECT_THAT(phone.StartedIntents(), ElementsAre(FieldsAre("ACTION_SEND", "image/png", "", "",
                                                              ElementsAre(Pair("EXTRA_STREAM", "file:///sc1.png")))));

    // The phone throws for an argument of the wrong type, so a mistaken call from C++ shows up
    // here and not first on a device.
    EXPECT_THROW(intent.Call("setType", 1), Android::Error);
    EXPECT_THROW(Android::CurrentActivity().Call("startActivity", picture), Android::Error);
    phone.SetBehaviour("Activity.startActivity", Behaviour::Fail);
    EXPECT_THROW(Android::CurrentActivity().Call("startActivity", intent), Android::Error);
}

TEST_F(StandinPhone, PurchasesAndTheCloudSaveOutliveTheApplication) {
    Billing::Initialize();
    GameServices::SignIn({});
    Frames::Step();
    // The phone carries out the purchase but keeps its answer to itself, as if the application had
    // ended in between.
    phone.SetBehaviour("Billing.purchase", Behaviour::StaySilent);
    Billing::StartPurchase("12", [](auto...) { ADD_FAILURE() << "The answer was to be lost"; }, "order");
    GameServices::Save("login", "name#password", "", {});
    Frames::Step();

    // Built while the first phone still exists, it stands for the next start and must find the
    // same purchase, save and account.
    const standin::Phone nextRun;
    EXPECT_THAT(nextRun.HeldPurchases(), ElementsAre(FieldsAre("12", Not(IsEmpty()), "purchased", "order", "", "")));
    EXPECT_EQ(nextRun.CloudFile("login"), "name#password");
    EXPECT_EQ(nextRun.AccountId(), phone.AccountId());
}

}  // namespace
