// An impatient player taps twice or three times at one point on what asks the server for something, or on what closes
// a box or turns the screen round, or presses Return or the back key so. The first press counts; the others neither
// send it again nor land on what comes to lie under the finger.

#include <ranges>
#include <set>

#include "app/dialogs/UINotificationBox.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Press.h"
#include "meta/collection/Popup_DailyReward.h"
#include "meta/menu/Popup_ChangeUsername.h"
#include "protocol/session/Network.h"
#include "standin/server/player/Profile.h"
#include "tests/flows/ShopFlow.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;

class DoubleTapFlow;

// How the player presses: a finger at one point, Return in the field that has the focus, or the back key.
enum class By { Tap, Return, Back };

// Seconds from one tap's touch to the next.
const std::vector<std::vector<float>> rhythms{{0.15f}, {0.04f, 0.04f}, {0.15f, 0.15f}};

struct Burst {
    const char* name;
    std::function<void(standin::Account&)> prepare;
    // Brings up the screen and gives what the taps are aimed at.
    std::function<tests::Target(DoubleTapFlow&)> open;
    // What the first tap, and it alone, has the client ask the server for, and what it brings up on the screen.
    std::vector<ProcessCode> sends;
    std::vector<std::string> shows;
    // What the player presses on purpose a moment after the answer, to have it sent again; or nothing.
    std::function<tests::Target(DoubleTapFlow&)> pressAgain;
    // Those of the rhythms above that it is tapped in. A free item is locked once it has been taken, and the busy
    // indicator soon covers a real-money one, so that only some rhythms could take them twice.
    std::vector<int> rhythms{0, 1, 2};
    By by = By::Tap;
};

class DoubleTapFlow : public ShopFlow {
public:
    DoubleTapFlow(const Burst& burst, const std::vector<float>& rhythm) : burst_(burst), rhythm_(rhythm) {}

    void TestBody() override;

    using ShopFlow::Enrich;
    using ShopFlow::Tile;

    tests::Target OpenTile(const std::string& stall, const std::string& packageId) {
        EnterShop(stall);
        robot.ScrollTo(Tile(packageId));
        return Tile(packageId);
    }

    tests::Target OpenCalendarButton() {
        // Today's reward has not been claimed on this phone.
        Settings::SetString(Popup_DailyReward::LastUpdate.key, "");
        EnterShop("Free");
        robot.ScrollTo("Tiles/DailyReward/Button");
        return "Tiles/DailyReward/Button";
    }

    tests::Target OpenPackPreview() {
        EnterShop("Free");
        PressTile("2");
        robot.WaitFor("Popup_ShopPreviewCardPack");
        return "Popup_ShopPreviewCardPack/Ok";
    }

    tests::Target OpenAdvisorName() {
        server.CreateAccount([](standin::Account& made) { made.Edit<standin::Identity>().nickname = "Sohrab"; });
        robot.WaitFor("Popup_AdvisorName");
        robot.Fill("Popup_AdvisorName/Name", "Sohrab");
        return "Popup_AdvisorName/Ok";
    }

    // With a name that the server refuses, so that the box stays and says why under the field.
    tests::Target OpenNamingBox() {
        gui().OpenPopup<Popup_ChangeUsername>();
        robot.Fill("Popup_ChangeUsername/Name", "Zal_");
        return "Popup_ChangeUsername/Send";
    }

    tests::Target OpenSettings() {
        robot.Press("GUI_MainMenu/Settings");
        return "InMenu/Language";
    }

private:
    // Presses at one point, or with a key, each press the given time after the one before.
    void PressAt(Vec2 spot, const std::vector<float>& gaps) {
        for (int tap = 0; tap <= std::ssize(gaps); ++tap) {
            if (tap > 0) {
                const float due = lastTouch_ + gaps.at(tap - 1);
                robot.WaitUntil([&] { return Time::UnscaledNow() >= due - 0.001f; }, "the next tap's moment");
            }
            lastTouch_ = Time::UnscaledNow();
            if (burst_.by != By::Tap) {
                robot.PressKey(burst_.by == By::Return ? Input::Key::Enter : Input::Key::Back);
                Look();
                continue;
            }
            robot.PutDown(spot);
            Look();
            robot.Lift();
            Look();
        }
    }

    // Notes what came up on the screen since the last look.
    void Look() {
        for (const auto popup : Scene::FindAll<GUI_Popup>()) {
            if (seen_.insert(popup->Id()).second) shown_.emplace_back(popup->TypeName());
        }
        for (const auto toast : Scene::FindAll<UINotificationBox>()) {
            if (seen_.insert(toast->Id()).second) shown_.emplace_back("a toast");
        }
    }

    void Settle(float seconds) {
        for (float waited = 0; waited < seconds; waited += 0.1f) {
            Frames::StepSeconds(0.1f);
            Look();
        }
    }

    // The codes of the requests from the `since`th on.
    std::vector<ProcessCode> SentSince(size_t since) {
        std::vector<ProcessCode> codes;
        for (const standin::Received& request : server.Requests() | std::views::drop(since))
            codes.push_back(request.code);
        return codes;
    }

    const Burst& burst_;
    const std::vector<float>& rhythm_;
    std::set<ObjectId> seen_;
    std::vector<std::string> shown_;
    float lastTouch_ = 0;
};

void DoubleTapFlow::TestBody() {
    SignIn(burst_.prepare);
    const tests::Target target = burst_.open(*this);
    const Vec2 spot = robot.Reach(target);
    const auto page = gui().CurrentPage();
    Look();
    shown_.clear();
    const size_t before = server.Requests().size();

    PressAt(spot, rhythm_);
    Settle(2);
    EXPECT_THAT(SentSince(before), testing::ElementsAreArray(burst_.sends));
    EXPECT_THAT(shown_, testing::ElementsAreArray(burst_.shows));
    EXPECT_EQ(gui().CurrentPage(), page) << "the page beneath was not pressed";
    if (!burst_.pressAgain) return;

    // A moment later, the player buys another on purpose.
    const size_t again = server.Requests().size();
    robot.Press(burst_.pressAgain(*this));
    robot.WaitUntil([&] { return std::ranges::count(SentSince(again), burst_.sends.front()) == 1; },
                    "the second purchase");
}

using enum ProcessCode;

const std::vector<Burst> bursts{
    {"AStoneItem",
     DoubleTapFlow::Enrich,
     [](DoubleTapFlow& flow) { return flow.OpenTile("Resources", "23"); },
     {BuyMarketItem, GetProfile, GetMarketPackages},
     {"a toast"},
     [](DoubleTapFlow& flow) { return tests::Target(flow.Tile("23")); }},
    {"AFreeItem",
     nullptr,
     [](DoubleTapFlow& flow) { return flow.OpenTile("Free", "1"); },
     {BuyMarketItem, GetProfile, GetMarketPackages},
     {"a toast"},
     nullptr,
     {1}},
    {"ARealMoneyItem",
     nullptr,
     [](DoubleTapFlow& flow) { return flow.OpenTile("Resources", "20"); },
     {GetMarketPayload, UpdateMarketPurchaseStatus, GetProfile, GetMarketPackages},
     {"a toast"},
     nullptr,
     {0, 2}},
    {"SeeCalendar",
     nullptr,
     [](DoubleTapFlow& flow) { return flow.OpenCalendarButton(); },
     // Today's reward is due, so the look is its claim, which asks for the goods.
     {GetDailyReward, GetProfile},
     {"Popup_DailyReward"}},
    {"ClaimReward",
     [](standin::Account& made) { made.Edit<standin::Identity>().advisorSettled = false; },
     [](DoubleTapFlow& flow) { return flow.OpenAdvisorName(); },
     // The main menu goes on with what it opens at the start.
     {ReportAdvisorNickname, GetPreviousLeagueStanding, GetStockOfPackages},
     {}},
    {"APackPreviewsGreat", nullptr, [](DoubleTapFlow& flow) { return flow.OpenPackPreview(); }, {}, {}},
    {"TheNamingBoxByReturn",
     nullptr,
     [](DoubleTapFlow& flow) { return flow.OpenNamingBox(); },
     {SetNickName},
     {},
     nullptr,
     {0, 1, 2},
     By::Return},
    {"TheReferrerBoxByReturn",
     [](standin::Account& made) { made.Edit<standin::Identity>().advisorSettled = false; },
     [](DoubleTapFlow& flow) { return flow.OpenAdvisorName(); },
     {ReportAdvisorNickname, GetPreviousLeagueStanding, GetStockOfPackages},
     {},
     nullptr,
     {0, 1, 2},
     By::Return},
    // The box's back key declines the offer, and sends that.
    {"TheReferrerBoxsBackKey",
     [](standin::Account& made) { made.Edit<standin::Identity>().advisorSettled = false; },
     [](DoubleTapFlow& flow) { return flow.OpenAdvisorName(); },
     {ReportAdvisorNickname, GetPreviousLeagueStanding, GetStockOfPackages},
     {},
     nullptr,
     {0, 1, 2},
     By::Back},
    {"TheLanguageButton",
     nullptr,
     [](DoubleTapFlow& flow) { return flow.OpenSettings(); },
     {SetLanguage, GetRecentMessages},
     {}},
};

const bool registered = [] {
    for (const Burst& burst : bursts) {
        for (const int index : burst.rhythms) {
            const auto& rhythm = rhythms.at(index);
            const std::string name =
                fmt::format("DoubleTap_{}_{}{}{}ms", burst.name, rhythm.size() + 1,
                            burst.by == By::Tap ? "Taps" : "Presses", std::lround(rhythm.front() * 1000));
            Flow::Register(name, false, __FILE__, __LINE__, [&] { return new DoubleTapFlow(burst, rhythm); });
        }
    }
    return true;
}();

// The link between a press and the requests that it sends, and those that their answers send in turn.
FLOW(DoubleTap, APressIsTakenUntilTheAnswersItAskedForHaveCome) {
    SignIn();
    Settings::SetString(Popup_DailyReward::LastUpdate.key, "");
    const ObjectId shop = robot.Find("GUI_MainMenu/Shop")->GetComponent<Button>()->Id();
    const size_t profiles = server.Requests(ProcessCode::GetProfile).size();
    server.DelayNext(ProcessCode::GetDailyReward, 1s);
    server.DelayNext(ProcessCode::GetProfile, 1s);
    // The claim's answer asks for the profile again.
    Presses::Handle(shop, [] { Popup_DailyReward::Display(false); });
    Frames::StepSeconds(1.5f);
    ASSERT_EQ(server.Requests(ProcessCode::GetProfile).size(), profiles + 1);
    EXPECT_FALSE(Presses::IsFree(shop)) << "the profile is on its way";
    robot.WaitUntil([&] { return Presses::IsFree(shop); }, "the press to be let go");
    EXPECT_TRUE(robot.Find("Popup_DailyReward"));
}

// The store's sheet belongs to the press that opened it, up to the server's answer to what the store said.
FLOW_ON(ShopFlow, DoubleTap, APurchaseIsTakenUntilTheServerHasHeardWhatTheStoreSaid) {
    SignIn();
    EnterShop("Resources");
    robot.ScrollTo(Tile("20"));
    const ObjectId tile = Tile("20")->GetComponent<Button>()->Id();
    server.DelayNext(ProcessCode::UpdateMarketPurchaseStatus, 2s);
    robot.Press(Tile("20"));
    robot.WaitUntil([&] { return !server.Requests(ProcessCode::UpdateMarketPurchaseStatus).empty(); }, "the report");
    Frames::StepSeconds(1);
    EXPECT_FALSE(Presses::IsFree(tile));
    robot.WaitUntil([&] { return Presses::IsFree(tile); }, "the press to be let go");
    EXPECT_EQ(server.Requests(ProcessCode::GetMarketPayload).size(), 1);
}

}  // namespace
}  // namespace Lumo::Tarvelund
