#include "engine/platform/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "meta/shop/tiles/UIShopItem.h"
#include "protocol/session/Network.h"
#include "social/ticket/TicketLeagueManager.h"
#include "standin/server/World.h"
#include "standin/server/features/TicketLeague.h"
#include "standin/server/player/Profile.h"
#include "tests/flows/Duellist.h"
#include "tests/flows/Flow.h"
#include "tests/flows/StruckPrice.h"

namespace Lumo::Tarvelund {
namespace {

using namespace std::chrono_literals;
using standin::TicketLeague;
using standin::TicketSeasons;
using testing::ElementsAre;
using testing::HasSubstr;
using Helper = TicketLeagueManager::Helper;

class TicketFlow : public Flow {
protected:
    // A veteran who has only just reached the level that the league's popups ask for.
    void CreateVeteran(standin::Duration sinceStart, TicketSeasons::Entry played = {}) {
        // Open takes the moment of the announcement, which comes before the start. With 14 days
        // the season began two weeks ago; with -100s it is announced already but starts in 100
        // seconds.
        server.Do([&](standin::World& world) {
            world.Get<TicketLeague>().Open(world.clock.Now() - sinceStart - TicketLeague::announcement);
        });
        CreateAccount([&](standin::Account& made) {
            made.Edit<standin::Career>().xp = standin::XpOfLevel(TicketLeagueModel::UnlockLeagueLevel);
            // The record is written only when it holds a battle, so an entry with nothing but
            // bought tickets would be ignored. The key 1 is the season's number.
            if (played.wins + played.losses > 0) made.Edit<TicketSeasons>().byNumber[1] = played;
        });
    }

    void Enter(standin::Duration sinceStart, TicketSeasons::Entry played = {}) {
        CreateVeteran(sinceStart, played);
        StartClient();
        WaitForPage("GUI_MainMenu");
    }

    // Needs the start popup, so the league must be running and not yet announced to this player.
    void EnterPage() {
        robot.Press("Popup_TicketLeagueStart/Enter");
        WaitForPage("GUI_TicketLeague");
    }

    // The tab is checked after the press, because a refusal may also switch tabs, as the lack of
    // tickets does by opening the shop.
    void ExpectRefusal(std::string_view hint, const std::string& tab) {
        robot.Press("GUI_TicketLeague/Battle");
        robot.WaitFor("Side/Hint");
        EXPECT_TRUE(robot.Sees(hint, "Side/Hint")) << robot.TextOf("Side/Hint");
        EXPECT_TRUE(robot.Find("Panel/" + tab));
    }

    int Sent(ProcessCode code) { return static_cast<int>(server.Requests(code).size()); }
    int Fetches() { return Sent(ProcessCode::GetCurrentTicketLeagueLeaderboardMeta); }
    // Counts what the server holds, so a change made only in the client does not show here.
    int Owned(Asset asset) { return server.Read<standin::Inventory>(account.id).Count(asset); }
    int RowsMade() { return robot.Find("Table/Content")->ChildCount(); }
};

BILINGUAL_FLOW_ON(TicketFlow, TicketLeague, IsPlayedFromItsStartPopupToTheClaim) {
    Enter(14 * 24h, {.wins = 6, .losses = 2});
    robot.WaitFor("Popup_TicketLeagueStart");
    Picture("Popup_TicketLeagueStart");
    EXPECT_EQ(robot.TextOf("Gift/Count"), Base::PersianText(8));
    EnterPage();
    Picture("GUI_TicketLeague");
    const int tickets = Owned(Asset::Ticket_35);

    tests::Duellist duellist(robot, server, account.id);
    duellist.ArrangeQuickEnd(true);
    robot.Press("GUI_TicketLeague/Battle");
    robot.Press("GUI_SelectHero/Battle");
    duellist.PlayToTheEnd();
    EXPECT_EQ(Helper::OwnRow()->WinCount, 7);
    robot.Press("GUI_WinLoss/Continue");
    robot.WaitFor("GUI_Rewards/PlayAgain");
    Picture("GUI_Rewards-TicketLeague", 4);
    robot.Back();
    WaitForPage("GUI_TicketLeague");
    EXPECT_EQ(Owned(Asset::Ticket_35), tickets - 1);
    EXPECT_EQ(server.Read<TicketSeasons>(account.id).byNumber.at(1).wins, 7);

    robot.Press("GUI_TicketLeague/Back");
    WaitForPage("GUI_MainMenu");
    robot.WaitFor("TicketLeague/Started");
    Picture("GUI_MainMenu-TicketLeague", 3);
    EXPECT_FALSE(gui().CurrentPopup()) << "A league is announced once";
    EXPECT_FALSE(robot.Find("Spells"));

    // The snapshot outlasts the league, so that it is the league's own timer that ends it.
    SkipTime(std::chrono::seconds(Helper::StartedRemainingSeconds() - 30));
    // With more than 60 seconds left on the snapshot, the 30 seconds skipped next reach the end of
    // the league first.
    robot.WaitUntil([] { return TicketLeagueManager::CacheHelper::ExpirationRemainingSeconds() > 60; },
                    "a new snapshot");
    SkipTime(30s);
    robot.WaitFor("Popup_TicketLeagueFinish");
    Picture("Popup_TicketLeagueFinish");
    const int stones = Owned(Asset::Stone_0);
    // Read before the claim, after which the league may no longer hold it.
    const auto prize = *TicketLeagueManager::DataModel()->AggregatedFinishedLeagueRewards;
    EXPECT_EQ(robot.TextOf("Item_Stone_0"), Base::PersianText(prize.Counts->front()));
    EXPECT_FALSE(robot.Find("Item_Elixir_1"));
    robot.Press("Popup_TicketLeagueFinish/Claim");
    robot.WaitUntilGone("Popup_TicketLeagueFinish");
    EXPECT_EQ(Owned(Asset::Stone_0), stones + prize.Counts->front());
    // The menu's number may lag behind the server's, hence the wait for this text.
    const std::string balance = Base::PersianText(Owned(Asset::Stone_0));
    robot.WaitUntil([&] { return robot.TextOf("GUI_MainMenu/Stones") == balance; }, "the menu's stones");

    robot.Press("TicketLeague/Finished");
    WaitForPage("GUI_TicketLeague");
    EXPECT_NE(robot.Obstacle("ShopTab"), "");
    ExpectRefusal(Text(404005), "Leaderboard");
    robot.Back();
    WaitForPage("GUI_MainMenu");
    // Gives a second finish popup time to appear, if one were still due.
    Frames::StepSeconds(3);
    EXPECT_FALSE(gui().CurrentPopup()) << "The prize is gone";
}

BILINGUAL_FLOW_ON(TicketFlow, TicketLeague, TheTableGrowsAsItScrollsAndPinsTheOwnRow) {
    Enter(8 * 24h, {.wins = 12, .losses = 5});
    EnterPage();
    robot.Press("LeaderboardTab");
    Picture("GUI_TicketLeague-Leaderboard");
    EXPECT_LT(RowsMade(), 25);
    // The rest relies on the own row lying below the rows made at first, since that is when it is
    // pinned.
    ASSERT_GT(Helper::OwnRow()->Rank, 25);

    robot.Press("Content/Row[0]/Rank");
    robot.WaitForText(Text(402006));
    Picture("GUI_TicketLeague-RankHint");
    robot.Press("Content/Row[3]/Prize");
    robot.WaitFor("Preview/Item_Elixir_1");
    EXPECT_FALSE(robot.Find("Leaderboard/Hint"));
    Picture("GUI_TicketLeague-Prize");
    robot.Press("Content/Row[1]/Name");
    robot.Press("Popup_ProfileSummary/Close");

    // Each turn scrolls a little and lets the table add rows. The limit of 300 turns, about 30
    // seconds of game time, ends the loop if the pinned row never goes.
    for (int turns = 0; robot.Find("Pinned") && turns < 300; ++turns) {
        robot.Scroll("Table", 1);
        Frames::StepSeconds(0.1f);
    }
    EXPECT_FALSE(robot.Find("Pinned"));
    EXPECT_TRUE(robot.Find("Content/OwnRow"));
    robot.Find("Table")->GetComponent<ScrollView>()->SetVerticalPosition(1);
    robot.WaitFor("Pinned");
}

BILINGUAL_FLOW_ON(TicketFlow, TicketLeague, SellsTicketsOnlyOnceItHasStarted) {
    Enter(-100s);
    robot.Press("TicketLeague/PreStart");
    WaitForPage("GUI_TicketLeague");
    EXPECT_NE(robot.Obstacle("LeaderboardTab"), "");
    robot.Press("ShopTab");
    ExpectRefusal(Text(404003), "Shop");
    Picture("GUI_TicketLeague-Refusal");
    robot.Press("Shelf/Tile[1]/Button");
    robot.WaitForText(Text(403003));

    SkipTime(100s);
    EnterPage();
    EXPECT_TRUE(robot.Find("Panel/Shop")) << "The last tab is remembered";
    // Set in the client alone, to give the tile a known number of tokens to show.
    player().SetAssetValue(Asset::TicketToken_36, 4);
    Picture("GUI_TicketLeague-Shop");
    int struck = 0;
    for (const auto tile : robot.Find("Panel/Shop")->GetComponentsInChildren<UIShopItem>()) {
        const auto price = tile->sceneItem().Find("Button/OldPrice");
        if (!price || !price->ActiveInHierarchy()) continue;
        // The price is judged from a picture of the screen, so the tile has to be scrolled into
        // view first.
        robot.ScrollTo(price);
        ExpectStruckOutWhole(*price, "the ticket tile " + std::string(tile->marketData->PackageId));
        ++struck;
    }
    EXPECT_EQ(struck, 1) << "One package of tickets is discounted";
    EXPECT_FALSE(robot.Find("Shelf/Tile[0]/Tokens")) << "It is not sold for money";
    EXPECT_EQ(robot.TextOf("Shelf/Tile[1]/Tokens"), Base::PersianText(4));
    const int tickets = Owned(Asset::Ticket_35);
    EXPECT_GE(tickets, TicketLeague::freeTickets);
    robot.Press("Shelf/Tile[1]/Button");
    robot.WaitUntil([] { return Helper::OwnRow()->PurchasedTicketCount == 5; }, "the purchase counted");
    EXPECT_EQ(Owned(Asset::Ticket_35), tickets + 5);
    EXPECT_EQ(server.Read<TicketSeasons>(account.id).byNumber.at(1).bought, 5);

    gui().OpenPopup("Popup_ShopSendGiftCode");
    // The code is typed with Persian digits and must still be accepted. Its 3 tickets count as
    // purchased: 5 + 3 = 8.
    robot.Fill(gui().CurrentPopup()->GetComponentInChildren<InputField>(), "TICKET۱۴۰۵");
    robot.Press("Popup_ShopSendGiftCode/Send");
    robot.WaitUntil([] { return Helper::OwnRow()->PurchasedTicketCount == 8; }, "the gift counted");
}

BILINGUAL_FLOW_ON(TicketFlow, TicketLeague, SendsAWinnerToSupport) {
    // The season ended an hour ago, and 500 wins put the player first.
    Enter(TicketLeague::playingTime + 1h, {.wins = 500});
    robot.WaitFor("Honour/Rank1");
    Picture("Popup_TicketLeagueFinish-Winner");
    robot.Press("Popup_TicketLeagueFinish/Claim");
    EXPECT_THAT(openedLinks, ElementsAre(HasSubstr("telegramSupport")));
    EXPECT_EQ(Sent(ProcessCode::ConsumeFinishedTicketLeagueRewards), 0);
    robot.Press("Popup_TicketLeagueFinish/Close");

    // The menu may have started before the league was known.
    Game::LoadMenu("GUI_MainMenu");
    // The popup is back because pressing Claim sent the server no request, so the prize is still
    // waiting.
    robot.Press("Popup_TicketLeagueFinish/Close");
    robot.Press("ClanGift");
    // Waits for the first word; a text without a space is taken whole, since find then returns
    // npos.
    robot.WaitForText(Text(100210).substr(0, Text(100210).find(' ')));
    EXPECT_FALSE(robot.Find("ClanGift/Hand"));
    robot.Back();
    EXPECT_THAT(openedLinks.back(), HasSubstr("clan-gift"));
}

FLOW_ON(TicketFlow, TicketLeague, TheBattleButtonSaysWhyItRefuses) {
    // An hour into the season 60 wins are refused and 59 are let through, as the checks below
    // show.
    Enter(1h, {.wins = 60});
    EnterPage();
    ExpectRefusal("صبر", "Leaderboard");
    Helper::OwnRow()->WinCount = 520;
    ExpectRefusal("۵۲۰", "Leaderboard");

    Helper::OwnRow()->WinCount = 59;
    player().SetTicket(1);
    // With a single ticket, 0 passes and 1 does not.
    EXPECT_TRUE(Helper::CanGoToBattle(0));
    EXPECT_FALSE(Helper::CanGoToBattle(1));
    robot.WaitUntilGone("Battle/Shut");

    TicketLeagueManager::CurrentLeague().DailyEndTimeConstraintRaw = -1;
    ExpectRefusal("بسته", "Leaderboard");
    // The daily window is still shut here, so the hint about tickets shows that they are checked
    // before the window.
    player().SetTicket(0);
    ExpectRefusal("بلیت", "Shop");
    robot.WaitFor("Battle/Shut");
    // The own row is found by nickname, so the new name loses it. That refusal comes before the
    // one for tickets, which are still at 0.
    Helper::OnCurrentPlayerNickNameChanged(player().NickName(), "Another");
    ExpectRefusal("جدول", "Shop");
}

// A daily window that ends before it starts allows no battle, and takes nothing else from the player.
BILINGUAL_FLOW_ON(TicketFlow, TicketLeague, ABrokenDailyWindowLeavesTheWayOutOfABattle) {
    Enter(1h);
    EnterPage();
    tests::Duellist duellist(robot, server, account.id);
    duellist.ArrangeQuickEnd(true);
    robot.Press("GUI_TicketLeague/Battle");
    robot.Press("GUI_SelectHero/Battle");
    duellist.PlayToTheEnd();

    tests::ExpectError("Cannot have StartTime greater than EndTime");
    // The window is changed only after the battle, since it would have kept the player from
    // starting one. It runs from 20:00 to 04:00, in seconds of the day.
    TicketLeagueModel& league = TicketLeagueManager::CurrentLeague();
    league.DailyStartTimeConstraintRaw = 20 * 3600;
    league.DailyEndTimeConstraintRaw = 4 * 3600;
    robot.Press("GUI_WinLoss/Continue");
    robot.WaitFor("GUI_Rewards/Leave");
    Picture("GUI_Rewards-TicketLeagueClosed", 4);
    EXPECT_FALSE(robot.Find("GUI_Rewards/PlayAgain"));
    robot.Press("GUI_Rewards/Leave");
    WaitForPage("GUI_TicketLeague");
    robot.Press("GUI_TicketLeague/Battle");
    robot.WaitFor("Side/Hint");
    EXPECT_TRUE(robot.Sees(Text(404004), "Side/Hint")) << robot.TextOf("Side/Hint");
}

FLOW_ON(TicketFlow, TicketLeague, RanksAreKeptUpUntilTheNextSnapshot) {
    Enter(8 * 24h, {.wins = 12, .bought = 4});
    EnterPage();
    // No battle is fought here, so the mode is set by hand before the result is reported.
    Game::gameModeType = GameModeType::TicketLeague;
    Helper::OwnRow()->WinCount = 400;
    Helper::OwnRow()->PurchasedTicketCount = 1000;
    // No frame passes before the checks, so the client itself works out the new rank and the loss.
    Helper::UpdateWinLoseAndRank(false);
    EXPECT_EQ(Helper::OwnRow()->Rank, 1);
    EXPECT_EQ(Helper::OwnRow()->LoseCount, 1);
    EXPECT_EQ(TicketLeagueManager::CurrentLeague().MaximumChance, 5000);

    // The player has over 400 wins, yet the rank stays at 150: without the rows around it the
    // client cannot tell the new place.
    Helper::OwnRow()->Rank = 150;
    Helper::UpdateWinLoseAndRank(true);
    EXPECT_EQ(Helper::OwnRow()->Rank, 150) << "It lay below the rows that the server sends";
}

FLOW_ON(TicketFlow, TicketLeague, ThoseInTheRaceSeeTheLiveTableNearTheEnd) {
    Enter(TicketLeague::playingTime - 30min, {.wins = 20});
    EnterPage();
    // The rush lasts the final hour, and the flow enters 30 minutes before the end.
    Network::TicketLeagueRushTimeDurationSeconds.Set(3600);
    // The limit is exclusive: rank 200 still gets the snapshot's rows, and rank 199 the live ones.
    for (const auto& [rank, isLive] : {std::pair(200, false), {199, true}}) {
        Helper::OwnRow()->Rank = rank;
        // Fox appears only in this prepared answer, so his name in the first row shows that the
        // live table was used. The answer lacks the player, whose row the client must add itself.
        server.AnswerNext(ProcessCode::GetCurrentTicketLeagueLeaderboard,
                          {ProcessCode::GetCurrentTicketLeagueLeaderboardResponse, "Fox#1#8#5#2"});
        TicketLeagueRows rows;
        Helper::GetLeaderboardItems([&](const TicketLeagueRows& given) { rows = given; });
        // The callback writes to rows by reference, so it has to run before this turn of the loop
        // ends.
        robot.WaitUntil([&] { return !rows.empty(); }, "the rows");
        EXPECT_EQ(rows.front().Nickname == "Fox", isLive);
        EXPECT_TRUE(Helper::GetPlayer(rows, player().NickName()));
    }
}

FLOW_ON(TicketFlow, TicketLeague, TheSnapshotIsStoredExpiresAndIsDroppedOnAFailure) {
    Enter(1h);
    EnterPage();
    const int fetches = Fetches();
    // Changed in memory only; Initialize must bring back the stored title without asking the
    // server.
    TicketLeagueManager::CurrentLeague().LeagueTitle = "Forgotten";
    TicketLeagueManager::Initialize();
    Frames::StepSeconds(2);
    EXPECT_EQ(TicketLeagueManager::CurrentLeague().LeagueTitle, "Season1");
    EXPECT_EQ(Fetches(), fetches);

    server.AnswerNext(ProcessCode::GetCurrentTicketLeagueLeaderboardMeta,
                      {ProcessCode::GetCurrentTicketLeagueLeaderboardMetaResponse,
                       "0@@0@@Last$$Started$$0$$0$$0$$3$$1$$9$$9$$1$$NULL$$NULL$$0$$ $$ $$ $$$NULL#NULL"});
    // Makes the snapshot expire now, so the client fetches the prepared reply.
    TicketLeagueManager::ResetExpirationTimer();
    Frames::StepSeconds(6);
    EXPECT_EQ(TicketLeagueManager::CurrentLeague().LeagueTitle, "Last");
    EXPECT_EQ(Fetches(), fetches + 1) << "A reply with no time left is not asked for again at once";

    // Nothing is pressed here: the client's own next fetch meets the failure, which must clear
    // both the league in memory and the stored copy.
    server.FailNext(ProcessCode::GetCurrentTicketLeagueLeaderboardMeta, Error::NotSuccessfull);
    robot.WaitUntil([] { return !TicketLeagueManager::CurrentLeague().IsActive(); }, "the league dropped");
    EXPECT_EQ(Settings::GetString("TicketLeague.Cache", ""), "null");
}

}  // namespace
}  // namespace Lumo::Tarvelund
