/*
 * Checks the rules of the ticket league on models built by hand: chances and rewards by rank,
 * daily limits on games and hours, the stored JSON and the short form of large counts. Most tests
 * walk a small table with values on both sides of a limit, where an error of one would show.
 */
#include <gtest/gtest.h>

#include "social/ticket/TicketLeagueJson.h"
#include "social/ticket/widgets/UiTicketLeagueHintPanel.h"
#include "tests/common/LogWatch.h"

namespace Lumo::Tarvelund {
namespace {

using Item = TicketLeagueLeaderboardItemModel;

TEST(TicketLeague, RanksFindTheFirstBandThatHoldsThem) {
    TicketLeagueModel league{.MinimumGamePlayedConstraint = 3};
    // A band holds its high rank, its low rank and a coefficient, and the first match wins. Rank 2
    // lies in both bands and takes 5, so 7 tickets give 35; rank 1 lies only in the second and
    // gives 7 * 2 = 14. Rank 11 lies in neither and keeps the plain 7.
    league.RankCoefficients = {{{2, 4, 5}, {1, 10, 2}}};
    for (const auto& [rank, chance] : {std::pair(1, 14), {2, 35}, {4, 35}, {10, 14}, {11, 7}}) {
        EXPECT_EQ((Item{.Rank = rank, .PurchasedTicketCount = 7}.Chance(league)), chance) << rank;
    }
    league.Rewards.reset();
    EXPECT_EQ(league.GetRewardImageIdByRank(1), -1);

    // Wins and losses add up to the games played: 2 + 1 meets the minimum of 3, while 2 alone does
    // not, whatever the rank.
    EXPECT_TRUE((Item{.Rank = 3, .WinCount = 2, .LoseCount = 1}.RankIsTop3(league)));
    EXPECT_FALSE((Item{.Rank = 3, .WinCount = 2}.RankIsTop3(league)));
    EXPECT_FALSE((Item{.Rank = Item::NoRank, .WinCount = 9}.RankIsValid(league)));
}

TEST(TicketLeague, DailyCapsAddUp) {
    const TicketLeagueModel league{.MaxAllowedGames = 600};
    // Days 0 and 32 lie outside a month and fall back to MaxAllowedGames. It is set to 600 so that
    // the fallback differs from the 520 of days 14 and 31.
    for (const auto& [day, cap] : {std::pair(0, 600), {1, 60}, {13, 515}, {14, 520}, {31, 520}, {32, 600}}) {
        EXPECT_FALSE(Item{.WinCount = cap - 1}.MaximumDailyPlayConstraintReached(league, day)) << day;
        EXPECT_TRUE(Item{.WinCount = cap}.MaximumDailyPlayConstraintReached(league, day)) << day;
    }
}

TEST(TicketLeague, TheDailyWindowIncludesItsBounds) {
    const auto isInside = [](std::optional<double> start, std::optional<double> end, double now) {
        const TicketLeagueModel league{.DailyStartTimeConstraintRaw = start, .DailyEndTimeConstraintRaw = end};
        return league.IsDuringDailyTimeConstraints(support::TimeSpan::FromSeconds(now));
    };
    // Two equal bounds mean no limit, so 5 passes between 9 and 9. With one bound missing only the
    // other counts, so an end of 0 still admits 0 and shuts out 1.
    EXPECT_TRUE(isInside({}, {}, 5) && isInside(9, 9, 5) && isInside({}, 0, 0) && isInside(5, {}, 5));
    EXPECT_TRUE(isInside(5, 9, 5) && isInside(5, 9, 9));
    EXPECT_FALSE(isInside({}, 0, 1) || isInside(5, {}, 4) || isInside(5, 9, 4) || isInside(5, 9, 10));
    // The server's mistake closes the window, and is reported.
    tests::ExpectError("Cannot have StartTime greater than EndTime");
    // At 10 the start of 9 has passed, so this also shows that reversed bounds are not read as a
    // window that runs past midnight.
    EXPECT_FALSE(isInside(9, 5, 7) || isInside(9, 5, 10));
}

TEST(TicketLeague, TheStoredSnapshotReadsBackAsItWas) {
    const std::string stored =
        R"({"expirationDuration":60.5,"data":{"currentLeague":{"title":"Cup","ticketLeagueState":2,)"
        R"("preStartRemainingSeconds":1.5,"startedRemainingSeconds":2.5,"finishedRemainingSeconds":3.5,)"
        R"("startTimeConstraint":null,"endTimeConstraint":4.5,"winScore":3,"loseScore":1,"maxAllowedGame":520,)"
        R"("topToShowLimit":100,"minimumGamePlayedConstraint":5,"maximumChance":12,)"
        R"("leaderboard":[{"nickname":"Fox","rank":1,"purchasedTicketCount":8,"winCount":5,"loseCount":2}],)"
        R"("rewards":[{"highRank":1,"lowRank":3,"clientImageID":7,"assets":[35],"counts":null}],)"
        R"("coefficients":[{"highRank":1,"lowRank":3,"coefficient":5}]},)"
        R"("aggregatedFinishedRewards":{"assets":[0,1],"counts":[5,6]}}})";
    const auto snapshot = TicketLeagueJson::Read(stored);
    ASSERT_TRUE(snapshot);
    // The stored name speaks of remaining seconds, but the value lands in FinishedElapsedDuration.
    EXPECT_EQ(snapshot->Data->CurrentLeague->FinishedElapsedDuration, 3.5);
    // Compares the text itself, so the order of the keys, the nulls and the form of the numbers
    // must all come back unchanged.
    EXPECT_EQ(TicketLeagueJson::Write(snapshot), stored);

    EXPECT_EQ(TicketLeagueJson::Write(std::nullopt), "null");
    // One wrong part, such as a leaderboard that is no list or a state of 4, rejects the whole
    // snapshot.
    for (const char* text : {"", "null", "{", "[1]", R"({"data":{"currentLeague":{"leaderboard":3}}})",
                             R"({"data":{"currentLeague":{"ticketLeagueState":4}}})"}) {
        EXPECT_FALSE(TicketLeagueJson::Read(text)) << text;
    }
}

TEST(TicketLeague, LargeCountsAreWrittenInThousands) {
    // The fraction is neither rounded nor padded: 12345 keeps its three digits, and 1000 has none.
    for (const auto& [count, text] : {std::pair(999, "999"), {1000, "1 K"}, {1500, "1.5 K"}, {12345, "12.345 K"}}) {
        EXPECT_EQ(UiAssetRewards::SimplifiedCount(count), text);
    }
}

}  // namespace
}  // namespace Lumo::Tarvelund
