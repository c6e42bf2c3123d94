#include <mutex>

#include "app/root/WaitWatch.h"
#include "meta/menu/GUI_MainMenu.h"
#include "meta/shop/Purchasing.h"
#include "support/Log.h"
#include "tests/flows/ShopFlow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;
using namespace Purchasing::PurchaseInfo;
using Behaviour = standin::Phone::Behaviour;
using testing::IsEmpty;

constexpr int boughtStones = 200;  // In package 20.
// Carries successes and cancellations alike, so checks on these requests look into the payload to
// tell which it was.
constexpr ProcessCode sendResult = ProcessCode::UpdateMarketPurchaseStatus;

// Adds the two steps that the flows share, and serves as the base for the killed purchases further
// down.
class PurchaseFlow : public ShopFlow {
protected:
    // Returns right after the press, with the purchase still under way. What happens next depends
    // on the faults set up before the call.
    void BuyStones() {
        EnterShop("Resources");
        PressTile("20");
    }

    // All three have to be clear: no token on the client, nothing held by the store, no busy
    // indicator. That is also true before a purchase has begun, so callers first wait for a text
    // that shows it got going.
    void WaitUntilSettled() {
        robot.WaitUntil([&] { return !TokenExist() && phone().HeldPurchases().empty() && !Game::ShowLoader(); },
                        "the purchase to be finished");
    }
};

FLOW_ON(PurchaseFlow, Purchase, IsCreditedConsumedAndReportedWithoutItsSecretsInTheLog) {
    SignIn();
    const int stones = player().Stone();
    std::mutex lock;
    std::string log;
    // Declared after the lock and the string it writes to, so it is destroyed before them. The
    // lock is needed because messages may come from other threads.
    const support::Log::Listener listener([&](const support::Log::Entry& entry) {
        const std::lock_guard guard(lock);
        log += entry.message;
    });
    BuyStones();
    robot.WaitForText(Text(101061));
    WaitUntilSettled();
    EXPECT_EQ(player().Stone(), stones + boughtStones);
    EXPECT_EQ(phone().Calls("GameAnalytics.addBusinessEvent").size(), 1);

    // The result's payload is split at '#': the first field is the purchase payload, the second
    // the store's token.
    const auto sent = support::Split(server.Requests(sendResult).at(0).payload, '#');
    const std::lock_guard guard(lock);
    // Proves that purchase messages were caught at all; on an empty log the two checks after it
    // would pass without meaning anything.
    EXPECT_THAT(log, testing::HasSubstr("[Purchasing] [8]"));
    EXPECT_FALSE(support::Contains(log, sent.at(0))) << "The payload";
    EXPECT_FALSE(support::Contains(log, sent.at(1))) << "The token";
}

FLOW_ON(PurchaseFlow, Purchase, ThatFailsLeavesNothingPending) {
    SignIn();
    const int stones = player().Stone();
    EnterShop("Resources");
    // Each round must leave the client as it was, with no payload, token or busy indicator,
    // because the next round starts from the same shop page.
    const auto attempt = [&] {
        PressTile("20");
        Frames::StepSeconds(1);
        EXPECT_FALSE(Game::ShowLoader());
        EXPECT_FALSE(PayloadExist() || TokenExist());
        EXPECT_EQ(player().Stone(), stones);
    };

    server.FailNext(ProcessCode::GetMarketPayload, Error::CanNotBuyThisPackage);
    attempt();
    // A package that may not be bought has nothing to close, so no result is sent.
    EXPECT_THAT(server.Requests(sendResult), IsEmpty());

    server.FailNext(ProcessCode::GetMarketPayload, Error::SkuNotDefined);
    attempt();
    // Here a cancellation is sent although no payload was ever received, which leaves the first
    // field empty.
    EXPECT_EQ(server.Requests(sendResult).back().payload, "#cancel###");

    phone().SetBehaviour("Billing.purchase", Behaviour::Fail);
    attempt();
    // The store got as far as being called, so the cancellation names the payload that was handed
    // to it, read back from the call's arguments.
    EXPECT_EQ(server.Requests(sendResult).back().payload,
              phone().Calls("Billing.purchase").at(0).Text(5) + "#cancel###");

    phone().SetBehaviour("Billing.purchase", Behaviour::Succeed);
    // The store succeeds this time and the refusal comes from the server, so a token has existed
    // and must be gone afterwards.
    server.FailNext(sendResult, Error::PurchaseWasNotSuccessfull);
    attempt();
    EXPECT_TRUE(robot.Sees(Text(101063)));

    // The expected error has to be announced before the call that logs it.
    tests::ExpectError("names no store");
    Purchasing::Purchase("20", std::nullopt);
    EXPECT_FALSE(Game::ShowLoader());
}

FLOW_ON(PurchaseFlow, Purchase, ThatIsUnfinishedGoesBeforeTheNextAndIsAnnouncedAsItself) {
    SignIn();
    const int stones = player().Stone();
    // The server credits the stones, but the store cannot consume the purchase, so the token stays
    // behind.
    phone().SetBehaviour("Billing.consume", Behaviour::Fail);
    BuyStones();
    Frames::StepSeconds(5);
    ASSERT_TRUE(TokenExist());

    phone().SetBehaviour("Billing.consume", Behaviour::Succeed);
    // Pressing another package finishes the old one instead. The balance grows by the 200 of
    // package 20 once, and nothing is bought for 23.
    PressTile("23");
    robot.WaitForText(Text(101060));
    robot.WaitForText(Text(101061));
    WaitUntilSettled();
    EXPECT_THAT(server.Requests(ProcessCode::BuyMarketItem), IsEmpty());
    EXPECT_EQ(OnServer(Asset::Stone_0), stones + boughtStones);
}

// A late answer to the purchase before, or a push of the same code, must not finish this one: the server never
// credited it, and its token would be consumed and forgotten.
FLOW_ON(PurchaseFlow, Purchase, MovesOnOnlyByTheAnswerToItsOwnRequest) {
    SignIn();
    BuyStones();
    robot.WaitForText(Text(101061));
    WaitUntilSettled();
    // The number ties an answer to its request. Keeping this one allows a stale answer to be
    // imitated later.
    const std::string earlierAnswer = server.Requests(sendResult).at(0).number;
    const int stones = player().Stone();

    // Answers with the request's own code instead of the response code, so the client gets no
    // valid answer and the second purchase stays open.
    server.AnswerNext(sendResult, {sendResult});
    PressTile("20");
    robot.WaitUntil([&] { return server.Requests(sendResult).size() == 2; }, "the second result to be sent");
    Frames::StepSeconds(1);
    ASSERT_TRUE(TokenExist());
    const std::string token = Token.Get();
    // The first round imitates a late answer to the finished purchase, the second a push that
    // belongs to no request. Neither may touch the token, the store or the balance.
    for (const std::string& number : {earlierAnswer, std::string()}) {
        server.Push({ProcessCode::UpdateMarketPurchaseStatusResponse, "20"}, number);
        Frames::StepSeconds(1);
        EXPECT_EQ(Token.Get(), token) << number;
        EXPECT_EQ(phone().HeldPurchases().size(), 1) << number;
        EXPECT_EQ(player().Stone(), stones) << number;
    }
    EXPECT_TRUE(tests::WasLogged("[Parser] Dropped"));

    PressTile("23");
    robot.WaitForText(Text(101060));
    robot.WaitForText(Text(101061));
    WaitUntilSettled();
    // The count of stones was taken after the first purchase, so exactly one more package is added
    // here.
    EXPECT_EQ(player().Stone(), stones + boughtStones);
    EXPECT_EQ(OnServer(Asset::Stone_0), player().Stone());
}

BILINGUAL_FLOW_ON(PurchaseFlow, Purchase, OfAnUnknownPackageIsKeptUntilThePlayerGivesItUp) {
    SignIn();
    // The answer names a package that the client does not know.
    server.AnswerNext(sendResult, {ProcessCode::UpdateMarketPurchaseStatusResponse, "999"});
    BuyStones();
    robot.WaitFor("Popup_SuspiciousPurchase");
    // Going back must not close this popup; the picture and the token check after it need it still
    // open.
    robot.Back();
    Picture("Popup_SuspiciousPurchase");
    EXPECT_TRUE(robot.Sees(Token.Get()));
    robot.Press("MissingSku/Telegram");
    EXPECT_THAT(openedLinks, testing::ElementsAre(testing::EndsWith("/tarvelund")));
    robot.Press("MissingSku/Dismiss");
    robot.WaitUntilGone("Popup_SuspiciousPurchase");
    EXPECT_FALSE(TokenExist());
    // Giving up clears the client's token but does not consume the purchase, so the store goes on
    // holding it.
    EXPECT_EQ(phone().HeldPurchases().size(), 1);
}

// The server stops answering while a payload is asked for, and the game gives up and says so. The payload that comes
// once the server is back starts no payment over the main menu; it is logged, and closed on the server.
FLOW_ON(PurchaseFlow, Purchase, WhosePayloadComesAfterTheGameGaveUpStartsNoPayment) {
    SignIn();
    const int stones = player().Stone();
    // Long enough for the game to give up first, yet short enough for the late payload to arrive
    // within the 120 seconds allowed below.
    server.DelayNext(ProcessCode::GetMarketPayload, 90s);
    BuyStones();
    robot.WaitUntil([] { return WaitWatch::GiveUps() > 0; }, "the wait to be given up", 120.0f);
    WaitForPage("GUI_MainMenu");
    robot.WaitUntil([] { return tests::WasLogged("Payload received from server after the game gave up"); },
                    "the late payload", 120.0f);
    robot.WaitUntil([&] { return !server.Requests(sendResult).empty(); }, "the payload to be cancelled");
    // Leaves time for a payment to start by mistake before its absence is checked.
    Frames::StepSeconds(2);
    EXPECT_THAT(phone().Calls("Billing.purchase"), IsEmpty());
    EXPECT_THAT(server.Requests(sendResult).at(0).payload, testing::HasSubstr("#cancel#"));
    EXPECT_FALSE(robot.Sees(Text(101061)));
    EXPECT_TRUE(gui().CurrentPage<GUI_MainMenu>());
    EXPECT_FALSE(Game::ShowLoader());
    EXPECT_EQ(player().Stone(), stones);
    EXPECT_EQ(OnServer(Asset::Stone_0), stones);

    // The player may buy again, and that goes through.
    BuyStones();
    robot.WaitForText(Text(101061));
    WaitUntilSettled();
    EXPECT_EQ(player().Stone(), stones + boughtStones);
}

// The store's sheet keeps the busy indicator, and the game gives up on it: what the store charged all the same is held,
// and credited at the next start.
FLOW_ON(PurchaseFlow, Purchase, ChargedAfterTheGameGaveUpIsCreditedAtTheNextStart) {
    CreateAccount();
    // Taken from the server because no client is running yet.
    const int stones = OnServer(Asset::Stone_0);
    EarlierLife([&] {
        StartClient();
        WaitForPage("GUI_MainMenu");
        // The store charges but never answers, so the first life ends without a token and the next
        // one has to learn of the purchase from the store.
        phone().SetBehaviour("Billing.purchase", Behaviour::StaySilent);
        BuyStones();
        robot.WaitUntil([] { return WaitWatch::GiveUps() > 0; }, "the wait to be given up", 120.0f);
        WaitForPage("GUI_MainMenu");
    });
    StartClient();
    WaitForPage("GUI_MainMenu");
    robot.WaitForText(Text(101061));
    WaitUntilSettled();
    EXPECT_EQ(player().Stone(), stones + boughtStones);
    EXPECT_EQ(OnServer(Asset::Stone_0), player().Stone());
}

// A step at which a purchase is held up, by the server or by the store, until the client is killed.
struct Death {
    std::string name;
    // May be left empty when the store is what holds the purchase up; it is tested before it is
    // called.
    std::function<void(standin::Server&)> holdServer;
    // Null leaves the store as it is. The behaviour below is applied just when a call is named.
    const char* storeCall = nullptr;
    Behaviour storeBehaviour = Behaviour::StaySilent;
    // Decides whether the next start must credit the stones or leave the balance alone.
    bool isCharged = true;
    // Whether the token is still on the client at the next start. Being charged does not imply it:
    // a kill inside the store leaves a charge without a token.
    bool keepsToken = true;
};

// In the order of the purchase's steps. The first has neither charge nor token, the second a
// charge alone, and the other four both.
const Death deaths[] = {
    {.name = "WaitingForThePayload",
     .holdServer = [](auto& server) { server.DelayNext(ProcessCode::GetMarketPayload, 60s); },
     .isCharged = false,
     .keepsToken = false},
    {.name = "InTheStore", .storeCall = "Billing.purchase", .keepsToken = false},
    {.name = "BeforeTheServerCredits", .holdServer = [](auto& server) { server.AnswerNext(sendResult, {sendResult}); }},
    {.name = "BeforeTheServerAnswers", .holdServer = [](auto& server) { server.DelayNext(sendResult, 60s); }},
    {.name = "BeforeTheStoreConsumes", .storeCall = "Billing.consume", .storeBehaviour = Behaviour::Fail},
    {.name = "BeforeTheStoreAnswers", .storeCall = "Billing.consume"},
};

class KilledPurchaseFlow : public PurchaseFlow {
public:
    // Keeps its own copy of the step.
    explicit KilledPurchaseFlow(const Death& when) : death(when) {}

private:
    void TestBody() override {
        CreateAccount();
        const int stones = OnServer(Asset::Stone_0);
        // Set before the first life, as the hold is meant for the first request of its kind.
        if (death.holdServer) death.holdServer(server);
        EarlierLife([&] { BuyUntilStuck(); });

        // Nobody presses "Find a lost purchase": the menu asks the store by itself, and says nothing of finding none.
        StartClient();
        WaitForPage("GUI_MainMenu");
        // Has to be checked as soon as the menu is up, since settling the purchase removes the
        // token.
        EXPECT_EQ(TokenExist(), death.keepsToken);
        if (death.isCharged) {
            robot.WaitForText(Text(101061));
        } else {
            // Without a charge no text announces the end, so the call to the store is the sign to
            // wait for.
            robot.WaitUntil([&] { return !phone().Calls("Billing.getPurchases").empty(); }, "the store to be asked");
        }
        Frames::StepSeconds(1);
        EXPECT_FALSE(robot.Sees(Text(101067)));
        EXPECT_THAT(phone().HeldPurchases(), IsEmpty());
        EXPECT_FALSE(TokenExist()) << "It would stand in the way of the next purchase";
        // With a charge the balance is 200 higher, not 400, even where the server had already
        // credited it before the kill.
        EXPECT_EQ(player().Stone(), stones + (death.isCharged ? boughtStones : 0));
        EXPECT_EQ(OnServer(Asset::Stone_0), player().Stone());
    }

    // The second after the press lets the purchase run into the step that holds it; the client is
    // then ended there.
    void BuyUntilStuck() {
        StartClient();
        WaitForPage("GUI_MainMenu");
        if (death.storeCall) phone().SetBehaviour(death.storeCall, death.storeBehaviour);
        BuyStones();
        Frames::StepSeconds(1);
    }

    Death death;
};

// The variable exists for its initialiser, which registers one flow per entry before the tests
// run, such as Purchase_IsCreditedOnceAfterAKillInTheStore. It stops at the first registration
// that yields false. The parameter must stay a reference: the factory keeps a reference to the
// array's element, which outlives it, whereas a copy would be gone by the time the flow is made.
[[maybe_unused]] const bool deathsAreRegistered = std::ranges::all_of(deaths, [](const Death& death) {
    return Flow::Register("Purchase_IsCreditedOnceAfterAKill" + death.name, false, __FILE__, __LINE__,
                          [&death] { return new KilledPurchaseFlow(death); });
});

}  // namespace
}  // namespace Lumo::Tarvelund
