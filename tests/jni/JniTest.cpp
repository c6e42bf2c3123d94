/*
 * Runs the Android bridge against a real Java virtual machine inside the test process. The machine
 * is started once for the suite, with test classes that write down the proxies' calls as lines of
 * text. A test calls the C++ proxies, then drains those lines with TakeCalls and compares them in
 * order. The machine and its log are shared by the tests, so lines that one leaves behind reach
 * the next.
 */
#include <cstdarg>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <jni.h>

#include "bridge/quillbay/GameServices.h"
#include "bridge/quillbay/Proxy.h"
#include "engine/core/Loop.h"
#include "engine/templates/Assets.h"
#include "tests/harness/EngineTest.h"

// A virtual machine handles its own faults and never frees its heap.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's runtime asks for this name.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace {

namespace Android = engine::Android;
using namespace Quillbay::Proxy;
using namespace testing;

std::mutex outputMutex;
std::string machineOutput;

// Takes the place of vfprintf inside the machine, on whichever thread prints. A message over 1023
// characters is cut to fit the buffer, yet the returned length is that of the whole text, as with
// vfprintf.
jint JNICALL CollectOutput(FILE*, const char* format, va_list arguments) {
    char line[1024];
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    const std::lock_guard lock(outputMutex);
    machineOutput += line;
    return length;
}

// A process can have only one.
void StartMachine() {
    std::string classPath = "-Djava.class.path=" + (engine::Assets::ShareFolder() / "test-classes").string();
    // -Xcheck:jni makes the machine check JNI calls and print a warning on misuse, which TearDown
    // looks for. The other switches keep it small: interpreter only, 32 MB of heap, the serial
    // collector and no performance data file.
    std::string texts[]{classPath, "-Xcheck:jni", "-Xint", "-Xmx32m", "-XX:+UseSerialGC", "-XX:-UsePerfData"};
    std::string hook = "vfprintf";
    // The machine takes the address of its print function through the option named vfprintf. The
    // options only point at the texts, so hook and texts have to live until JNI_CreateJavaVM
    // returns.
    std::vector<JavaVMOption> options{{hook.data(), reinterpret_cast<void*>(CollectOutput)}};
    for (std::string& text : texts) options.push_back({text.data()});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, &env, &arguments), JNI_OK) << machineOutput;
    // Nothing loads the bridge through System.loadLibrary here, so its JNI_OnLoad is called by
    // hand. It returns the JNI version it needs, 1.6, which a machine started for 1.8 also offers.
    ASSERT_EQ(JNI_OnLoad(machine, nullptr), JNI_VERSION_1_6);
}

class Jni : public tests::EngineTest {
protected:
    static void SetUpTestSuite() { StartMachine(); }

    // The output is never cleared, so a warning also fails the tests that run after the one that
    // caused it.
    void TearDown() override {
        const std::lock_guard lock(outputMutex);
        EXPECT_THAT(machineOutput, Not(HasSubstr("WARNING")));
    }

    static Android::Object Plugin() { return Android::Class("com.morvenix.quillbay.Quillbay"); }

    // Empties the log on the Java side: takeCall gives one line at a time, and nullopt once none
    // is left.
    static std::vector<std::string> TakeCalls() {
        std::vector<std::string> calls;
        while (const auto call = Plugin().Call<OptionalText>("takeCall")) calls.push_back(*call);
        return calls;
    }
};

TEST_F(Jni, EveryProxyCallFindsItsMethod) {
    // The constructor itself calls Ad.initialize, so that line comes first in the log.
    // ProxyBilling and ProxyGameAnalytics do the same below, while ProxyAnalytics logs nothing.
    const ProxyAd ad("a", "b", "c", "d", "e", "f");
    ad.Show("rewarded", "shop");
    ad.Hide("banner");
    ad.TestAdMob();
    ad.TestMax();
    EXPECT_TRUE(ad.IsOnline() && ad.IsReady("banner"));
    EXPECT_EQ(ad.GetAndroidAdId(), std::nullopt);
    EXPECT_THAT(TakeCalls(),
                ElementsAre(StartsWith("Ad.initialize[{\"bannerProvider\":\"a\""), "Ad.show[rewarded, shop]",
                            "Ad.hide[banner]", "Ad.showAdMobDebugger[]", "Ad.showMaxDebugger[]", "Ad.isOnline[]",
                            "Ad.isReady[banner]", "Ad.getAndroidAdId[]"));

    const ProxyAnalytics analytics;
    analytics.SetUserProperty("p", "k", "v");
    analytics.LogEvent("p", "e", "{}");
    analytics.TrackRevenue("p", "e", 0.1, "USD");
    analytics.GetAppsFlyerUserId();
    // Five thousand million does not fit in 32 bits, so a value narrowed on the way would be
    // logged as another number.
    analytics.SetRemoteConfigMinimumFetchInterval(5'000'000'000);
    analytics.FetchRemoteConfig();
    EXPECT_EQ(analytics.GetRemoteConfigValue("k", "d"), "d");
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Analytics.setUserProperty[p, k, v]", "Analytics.logEvent[p, e, {}]",
                            "Analytics.trackRevenue[p, e, 0.1, USD]", "Analytics.getAppsFlyerUID[]",
                            "RemoteConfig.setRemoteConfigMinimumFetchInterval[5000000000]",
                            "RemoteConfig.fetchRemoteConfig[]", "RemoteConfig.getRemoteConfigValue[k, d]"));

    const ProxyBilling billing("Myket", "key");
    // The short form leaves both flags false and the account and profile empty; the long one
    // leaves the order empty. Both end in the same six-argument Java method.
    billing.Purchase("12", "order");
    billing.Purchase("12", true, false, "account", "profile");
    billing.Acknowledge("t");
    billing.Consume("t");
    billing.GetSkuDetails("1,2");
    billing.GetPurchases();
    EXPECT_THAT(TakeCalls(),
                ElementsAre(R"(Billing.initialize[{"storeName":"Myket","storeKey":"key"}])",
                            "Billing.purchase[12, false, false, , , order]",
                            "Billing.purchase[12, true, false, account, profile, ]", "Billing.acknowledgePurchase[t]",
                            "Billing.consume[t]", "Billing.getSkuDetails[1,2]", "Billing.getPurchases[]"));

    const ProxyGameAnalytics game("{}");
    game.SetCustomDimension01("1");
    game.SetCustomDimension02("2");
    game.SetCustomDimension03("3");
    game.AddBusinessEvent("IRR", -7, "t", "i", "c", "{}", true);
    game.AddBusinessEventWithReceipt("IRR", 7, "t", "i", "c", "r", "s", "g", "{}", false);
    game.AddResourceEvent(2, "stone", 1.5f, "t", "i", "{}", false);
    game.AddProgressionEvent(1, "a", "b", "c", "{}", false);
    game.AddProgressionEventWithScore(3, "a", "b", "c", 2.25, "{}", false);
    game.AddDesignEvent("e", "{}", false);
    game.AddDesignEventWithValue("e", 0.5f, "{}", false);
    game.AddErrorEvent(4, "m", "{}", false);
    game.AddAdEvent(1, 2, "sdk", "p", "{}", false);
    game.IsRemoteConfigsReady();
    game.GetRemoteConfigsValueAsString("k", "d");
    game.GetABTestingId();
    game.GetABTestingVariantId();
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre("GameAnalytics.initialize[{}]", "GameAnalytics.setCustomDimension01[1]",
                    "GameAnalytics.setCustomDimension02[2]", "GameAnalytics.setCustomDimension03[3]",
                    "GameAnalytics.addBusinessEvent[IRR, -7, t, i, c, {}, true]",
                    "GameAnalytics.addBusinessEventWithReceipt[IRR, 7, t, i, c, r, s, g, {}, false]",
                    "GameAnalytics.addResourceEvent[2, stone, 1.5, t, i, {}, false]",
                    "GameAnalytics.addProgressionEvent[1, a, b, c, {}, false]",
                    "GameAnalytics.addProgressionEventWithScore[3, a, b, c, 2.25, {}, false]",
                    "GameAnalytics.addDesignEvent[e, {}, false]",
                    "GameAnalytics.addDesignEventWithValue[e, 0.5, {}, false]",
                    "GameAnalytics.addErrorEvent[4, m, {}, false]", "GameAnalytics.addAdEvent[1, 2, sdk, p, {}, false]",
                    "GameAnalytics.isRemoteConfigsReady[]", "GameAnalytics.getRemoteConfigsValueAsString[k, d]",
                    "GameAnalytics.getABTestingId[]", "GameAnalytics.getABTestingVariantId[]"));

    const ProxyGameServices services;
    // Java takes these two the other way round, hence [client, true] in the log.
    services.SignIn(true, "client");
    services.SignOut();
    services.Save("f", "data", "about");
    services.Load("f");
    const ProxyGoogleUmp consent;
    consent.RequestConsentInfoUpdate(true, "id", false);
    consent.LoadAndShowConsentFormIfRequired();
    consent.ShowPrivacyOptionsForm();
    consent.ResetConsentInformation();
    consent.CanRequestAds();
    consent.IsPrivacyOptionsRequired();
    ProxyPushNotification().GetToken();
    const ProxyUtils utils;
    utils.ShowRateus();
    utils.ShareText("t");
    utils.ShareFile("p", "t");
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre("PlayServices.signIn[client, true]", "PlayServices.signOut[]", "PlayServices.save[f, data, about]",
                    "PlayServices.load[f]", "Consent.requestConsentInfoUpdate[true, id, false]",
                    "Consent.loadAndShowConsentFormIfRequired[]", "Consent.showPrivacyOptionsForm[]",
                    "Consent.resetConsentInformation[]", "Consent.canRequestAds[]",
                    "Consent.isPrivacyOptionsRequired[]", "Messaging.getToken[]", "RateApp.show[]",
                    "Sharing.shareText[t]", "Sharing.shareFile[p, t]"));
}

TEST_F(Jni, TextSurvivesBothWaysAndAnswersComeFromJavasThreads) {
    // The length is given because a plain literal would end at the zero byte: 2 bytes for the
    // letter, 1 for the zero and 4 for the emoji make 7. JNI's modified UTF-8 writes the zero and
    // the emoji differently from standard UTF-8, so the text has to be converted to give these
    // three code points.
    EXPECT_EQ(Plugin().Call<std::string>("codePoints", std::string("پ\0😀", 7)), "[1662, 0, 128512]");

    engine::Loop::Start("");
    Quillbay::GameServices::SignIn({});
    // Answers are handed over on a step of the loop, so the sign-in and the loaded data are
    // checked only after one.
    tests::Frames::Step();
    ASSERT_TRUE(Quillbay::GameServices::IsSignedIn());
    const std::string text = "سلام، دنیا 😀🃏";
    std::string loaded;
    Quillbay::GameServices::Save("file", text, "", {});
    Quillbay::GameServices::Load("file", [&](const std::string& data) { loaded = data; });
    tests::Frames::Step();
    EXPECT_EQ(loaded, text);
    TakeCalls();
}

TEST_F(Jni, FailuresBecomeOurErrorsAndLeaveJavaUsable) {
    const auto fails = [](const char* message) { return ThrowsMessage<Android::Error>(HasSubstr(message)); };
    EXPECT_THAT([] { ProxyUtils().ShareText("throw"); }, fails("java.lang.IllegalStateException: نه"));
    EXPECT_THAT([] { Android::Create("no.Such"); }, fails("ClassNotFoundException"));
    EXPECT_THAT([] { Android::Create("java.lang.StringBuilder", -1); }, fails("NegativeArraySizeException"));
    EXPECT_THAT([] { Android::Create("java.lang.StringBuilder", 1.5); }, fails("no constructor"));
    EXPECT_THAT([] { Plugin().Call("overload", 1.5f); }, fails("no method overload"));
    EXPECT_THAT([] { Plugin().Call("getAd"); }, fails("no method getAd"));
    EXPECT_THAT([] { Plugin().Get<int>("missing"); }, fails("NoSuchFieldException"));
    // JNI forbids most calls while an exception is pending, so this read succeeds only if the
    // failures above were cleared.
    EXPECT_EQ(Android::Class("java.lang.Long").Get<std::int64_t>("MAX_VALUE"), INT64_MAX);
}

TEST_F(Jni, TheMostSpecificOverloadIsCalled) {
    // A string fits String, CharSequence and Object alike, and the narrowest wins. For numbers the
    // C++ type decides: int goes to int although long could hold it.
    EXPECT_EQ(Plugin().Call<std::string>("overload", "text"), "String");
    EXPECT_EQ(Plugin().Call<std::string>("overload", Android::CurrentActivity()), "CharSequence");
    EXPECT_EQ(Plugin().Call<std::string>("overload", Android::Create("java.lang.Object")), "Object");
    EXPECT_EQ(Plugin().Call<std::string>("overload", 1), "int");
    EXPECT_EQ(Plugin().Call<std::string>("overload", std::int64_t{1}), "long");
}

TEST_F(Jni, AnyThreadMayCall) {
    const ProxyGameAnalytics analytics("{}");
    TakeCalls();
    {
        constexpr int threadCount = 4;
        // A jthread joins when destroyed, so the end of this block waits for all four before the
        // log is read.
        std::vector<std::jthread> threads;
        threads.reserve(threadCount);
        for (int i = 0; i < threadCount; ++i) {
            // Plugin() in the capture runs on the main thread, so each thread compares a class
            // found elsewhere with one it finds itself.
            threads.emplace_back([&analytics, madeElsewhere = Plugin()] {
                for (int n = 0; n < 50; ++n) analytics.AddErrorEvent(4, "خطا", "{}", false);
                EXPECT_EQ(Plugin().ToString(), madeElsewhere.ToString());
            });
        }
    }
    // 4 threads with 50 calls each give 200 lines, the initialize line having been drained before.
    // The threads interleave freely, but the lines are all alike, so their order does not matter.
    EXPECT_THAT(TakeCalls(), AllOf(SizeIs(200), Each("GameAnalytics.addErrorEvent[4, خطا, {}, false]")));
}

}  // namespace
