#include "meta/shop/Purchasing.h"
#include "protocol/session/Network.h"
#include "support/Log.h"
#include "tests/flows/ShopFlow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;
using namespace Purchasing::PurchaseInfo;
using Behaviour = standin::Phone::Behaviour;
using testing::IsEmpty;

constexpr int boughtStones = 200;  // In package 20.
constexpr ProcessCode sendResult = ProcessCode::UpdateMarketPurchaseStatus;

class PurchaseFlow : public ShopFlow {
protected:
    void BuyStones() {
        EnterShop("Resources");
        PressTile("20");
    }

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
    const support::Log::Listener listener([&](const support::Log::Entry& entry) {
        const std::lock_guard guard(lock);
        log += entry.message;
    });
    BuyStones();
    robot.WaitForText(Text(101061));
    WaitUntilSettled();
    EXPECT_EQ(player().Stone(), stones + boughtStones);
    EXPECT_EQ(phone().Calls("GameAnalytics.addBusinessEvent").size(), 1);

    const auto sent = support::Split(server.Requests(sendResult).at(0).payload, '#');
    const std::lock_guard guard(lock);
    EXPECT_THAT(log, testing::HasSubstr("[Purchasing] [8]"));
    EXPECT_FALSE(support::Contains(log, sent.at(0))) << "The payload";
    EXPECT_FALSE(support::Contains(log, sent.at(1))) << "The token";
}

FLOW_ON(PurchaseFlow, Purchase, ThatFailsLeavesNothingPending) {
    SignIn();
    const int stones = player().Stone();
    EnterShop("Resources");
    const auto attempt = [&] {
        PressTile("20");
        Frames::StepSeconds(1);
        EXPECT_FALSE(Game::ShowLoader());
        EXPECT_FALSE(PayloadExist() || TokenExist());
        EXPECT_EQ(player().Stone(), stones);
    };

    server.FailNext(ProcessCode::GetMarketPayload, Error::CanNotBuyThisPackage);
    attempt();
    EXPECT_THAT(server.Requests(sendResult), IsEmpty());

    server.FailNext(ProcessCode::GetMarketPayload, Error::SkuNotDefined);
    attempt();
    EXPECT_EQ(server.Requests(sendResult).back().payload, "#cancel###");

    phone().SetBehaviour("Billing.purchase", Behaviour::Fail);
    attempt();
    EXPECT_EQ(server.Requests(sendResult).back().payload, phone().Calls("Billing.purchase").at(0).Text(5) + "#cancel###");

    phone().SetBehaviour("Billing.purchase", Behaviour::Succeed);
    server.FailNext(sendResult, Error::PurchaseWasNotSuccessfull);
    attempt();
    EXPECT_TRUE(robot.Sees(Text(101063)));

    tests::ExpectError("names no store");
    Purchasing::Purchase("20", std::nullopt);
    EXPECT_FALSE(Game::ShowLoader());
}

FLOW_ON(PurchaseFlow, Purchase, ThatIsUnfinishedGoesBeforeTheNextAndIsAnnouncedAsItself) {
    SignIn();
    const int stones = player().Stone();
    phone().SetBehaviour("Billing.consume", Behaviour::Fail);
    BuyStones();
    Frames::StepSeconds(5);
    ASSERT_TRUE(TokenExist());

    phone().SetBehaviour("Billing.consume", Behaviour::Succeed);
    PressTile("23");
    robot.WaitForText(Text(101060));
    robot.WaitForText(Text(101061));
    WaitUntilSettled();
    EXPECT_THAT(server.Requests(ProcessCode::BuyMarketItem), IsEmpty());
    EXPECT_EQ(OnServer(Asset::Stone_0), stones + boughtStones);
}

BILINGUAL_FLOW_ON(PurchaseFlow, Purchase, OfAnUnknownPackageIsKeptUntilThePlayerGivesItUp) {
    SignIn();
    server.AnswerNext(sendResult, {ProcessCode::UpdateMarketPurchaseStatusResponse, "999"});
    BuyStones();
    robot.WaitFor("Popup_SuspiciousPurchase");
    robot.Back();
    Picture("Popup_SuspiciousPurchase");
    EXPECT_TRUE(robot.Sees(Token.Get()));
    robot.Press("MissingSku/Telegram");
    EXPECT_THAT(openedLinks, testing::ElementsAre(testing::EndsWith("/tarvelund")));
    robot.Press("MissingSku/Dismiss");
    robot.WaitUntilGone("Popup_SuspiciousPurchase");
    EXPECT_FALSE(TokenExist());
    EXPECT_EQ(phone().HeldPurchases().size(), 1);
}

// A moment at which the client is killed.
struct Death {
    const char* name;
    // What holds the purchase at that step: the server's answer to a request, or the store's to a call.
    std::optional<ProcessCode> unanswered;
    const char* silentCall = nullptr;
    bool isOffline = false;  // The store's answer finds the link down.
    bool isCharged = true;
    bool keepsToken = true;
};

const Death deaths[] = {
    {.name = "WaitingForThePayload", .unanswered = ProcessCode::GetMarketPayload, .isCharged = false, .keepsToken = false},
    {.name = "InTheStore", .silentCall = "Billing.purchase", .keepsToken = false},
    {.name = "BeforeTheServerHears", .isOffline = true},
    {.name = "BeforeTheServerAnswers", .unanswered = sendResult},
    {.name = "WhileConsuming", .silentCall = "Billing.consume"},
};

class KilledPurchaseFlow : public PurchaseFlow {
public:
    explicit KilledPurchaseFlow(const Death& when) : death(when) {}

private:
    void TestBody() override {
        CreateAccount();
        const int stones = OnServer(Asset::Stone_0);
        if (death.unanswered) server.DelayNext(*death.unanswered, 60s);
        EarlierLife([&] { BuyUntilStuck(); });

        StartClient();
        WaitForPage("GUI_MainMenu");
        EXPECT_EQ(TokenExist(), death.keepsToken);
        if (!death.keepsToken) {
            EnterShop();
            robot.Press("CheckPurchases");
        }
        robot.WaitForText(Text(death.isCharged ? 101061 : 101067));
        Frames::StepSeconds(1);
        EXPECT_THAT(phone().HeldPurchases(), IsEmpty());
        EXPECT_EQ(player().Stone(), stones + (death.isCharged ? boughtStones : 0));
        EXPECT_EQ(OnServer(Asset::Stone_0), player().Stone());
    }

    void BuyUntilStuck() {
        StartClient();
        WaitForPage("GUI_MainMenu");
        if (death.silentCall) phone().SetBehaviour(death.silentCall, Behaviour::StaySilent);
        BuyStones();
        Frames::StepSeconds(1);
    }

    Death death;
};

}  // namespace
}  // namespace Lumo::Tarvelund
