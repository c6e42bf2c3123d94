/*
 * Checks what the client hands to the phone's services for ads, billing and analytics, and what it
 * sends the server as a result. The phone records each call by name with its arguments, and a flow
 * can set how a call behaves or send an event back. Signing in comes before the recorded calls are
 * read, since it starts the services.
 */
#include "app/dialogs/MessageBoxManager.h"
#include "bridge/glue/AdManager.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/platform/Deployment.h"
#include "framework/console/Console.h"
#include "protocol/session/Network.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace testing;
using Behaviour = standin::Phone::Behaviour;

std::vector<std::string> DesignEvents(const standin::Phone& phone) {
    std::vector<std::string> ids;
    for (const auto& call : phone.Calls("GameAnalytics.addDesignEvent")) ids.push_back(call.Text(0));
    return ids;
}

FLOW(Glue, StartsTheServicesAndSendsEachPushTokenWithoutLoggingASecret) {
    const char* keys[]{"GameKey", "SecretKey", "RewardedZoneId", "marketRsaKey", "revenueEventToken"};
    // Set before signing in, because the services read their keys as they start. The shared prefix
    // lets the last loop find any of them, or the renewed token, in a logged line.
    for (const std::string key : keys) Deployment::Override(key, "private-" + key);
    SignIn();
    AnalyticsManager::Shop::SendBillingShopItem(900, Asset::Stone_0, "12");
    EXPECT_THAT(phone().Calls("Billing.initialize").at(0).Text(0), HasSubstr("private-marketRsaKey"));
    EXPECT_THAT(phone().Calls("Ad.initialize").at(0).Text(0), HasSubstr("private-RewardedZoneId"));
    EXPECT_EQ(phone().Calls("GameAnalytics.setCustomDimension01").at(0).Text(0), "Myket");
    EXPECT_EQ(phone().Calls("GameAnalytics.addBusinessEvent").at(0).arguments,
              (Android::Arguments{"IRR", 900, "Stone_0", "12", "shop", "{}", false}));
    EXPECT_EQ(phone().Calls("Analytics.trackRevenue").at(0).arguments,
              (Android::Arguments{"metrix", "private-revenueEventToken", 900.0, "IRR"}));

    // Debug mode is on from here, so the token's arrival and the ad are covered by the search of
    // the log as well.
    Network::SetDebugMode(true);
    EXPECT_TRUE(Quorix::Console::Enabled());
    phone().Send("OnFcmTokenReceived", R"({"token":"private-renewed"})");
    const auto tokens = [&] { return server.Requests(ProcessCode::SetPushNotificationToken); };
    robot.WaitUntil([&] { return tokens().size() == 2; }, "both tokens");
    EXPECT_EQ(tokens().back().payload, "private-renewed");
    AdManager::ShowRewardedAd_ShopStone(5, {});
    Frames::StepSeconds(1);
    EXPECT_THAT(server.Requests(ProcessCode::TapSellPurchase), SizeIs(1));
    for (const auto& line : tests::LoggedLines()) EXPECT_THAT(line.message, Not(HasSubstr("private-")));
}

FLOW(Glue, ClaimsStonesOnlyForAVideoThatWasWatched) {
    SignIn();
    std::vector<std::optional<Error>> replies;
    const auto note = [&](const ParseResult& reply) { replies.push_back(reply.ErrorType); };
    phone().SetBehaviour("Ad.show", Behaviour::Fail);
    AdManager::ShowRewardedAd_StoneTwice(5, note);
    Frames::StepSeconds(1);
    EXPECT_THAT(server.Requests(ProcessCode::TapSellPurchase), IsEmpty());

    phone().SetBehaviour("Ad.show", Behaviour::Succeed);
    AdManager::ShowRewardedAd_ShopStone(5, note);
    // Waits for the indicator to show before waiting for it to go; otherwise the second wait could
    // end before the claim had begun.
    robot.WaitUntil(Game::ShowLoader, "the busy indicator");
    robot.WaitUntil([] { return !Game::ShowLoader(); }, "the reply");
    // A single reply for two videos: the failed one neither sent a claim nor called back.
    EXPECT_THAT(replies, ElementsAre(Error::NoError));
    EXPECT_THAT(server.Requests(ProcessCode::TapSellPurchase).at(0).payload,
                MatchesRegex("[-0-9a-f]{36}#[0-9/]+ [0-9:]+ [AP]M#5#shop_stone#[0-9A-F]{32}"));
}

FLOW(Glue, ReportsNavigationExceptInDebugMode) {
    SignIn();
    MessageBoxManager::ShowConfirmBox(100981, [](bool) {}, 500, 200);
    robot.Press("Ok");
    AnalyticsManager::Adventure::SendEnd(12, true);
    // Taken before debug mode starts, so that the equality below shows that the card played
    // afterwards added no design event. The error event still goes out.
    const auto sent = DesignEvents(phone());
    EXPECT_THAT(sent, IsSupersetOf({"MenuNavigation:Popup_ConfirmBox", "MenuNavigation:Popup_ConfirmBox:Ok",
                                    "Adventure:12:End:Win"}));

    Network::SetDebugMode(true);
    AnalyticsManager::GamePlay::SendCardPlayed("G001");
    AnalyticsManager::Shop::PurchasedButTokenIsEmpty();
    EXPECT_EQ(DesignEvents(phone()), sent);
    EXPECT_EQ(phone().Calls("GameAnalytics.addErrorEvent").back().Text(1), "Token is Empty!");
}

FLOW(Glue, AStoredShopGroupWinsOverTheRemoteOne) {
    using namespace AnalyticsManager::ABTest;
    SignIn();
    phone().SetRemoteConfig("ShopABTest", "b");
    // "b" is not a number, so the group passed in, 7, is kept. "2" is one and replaces the 0,
    // until the stored 3 wins although the remote value is still "2".
    EXPECT_EQ(GeShopGroup(7), 7);
    phone().SetRemoteConfig("ShopABTest", "2");
    EXPECT_EQ(GeShopGroup(0), 2);
    OverrideShopABTestValue(3);
    EXPECT_EQ(GeShopGroup(0), 3);
}

}  // namespace
}  // namespace Lumo::Tarvelund
