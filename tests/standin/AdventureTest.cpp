#include <gmock/gmock.h>

#include "TestClient.h"
#include "protocol/payloads/AdventureRecords.h"
#include "standin/server/World.h"
#include "standin/server/adventure/AdventureProgress.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"

namespace standin {
namespace {

using namespace std::chrono_literals;
using enum ProcessCode;

class AdventureTest : public StandinTest {
protected:
    // Has passed the levels up to that one, stands there, and meets every requirement.
    void PassUpTo(int level) {
        server.EditAccount(id, [level](Account& account) {
            auto& progress = account.Edit<AdventureProgress>();
            // Equal road and target mean that the player stands at the level and is not on a trip.
            progress = {.domination = 99, .road = level, .target = level};
            for (int each = 1; each <= level; ++each) progress.passedLevels.push_back(each);
            account.Edit<Career>().xp = XpOfLevel(9);
        });
    }
    wire::AdventurerLocation Location() { return client.Ask(GetAdventurerLocation).As<wire::AdventurerLocation>(); }

    // Starts the level that the player stands at, and ends it with one blow.
    void Win(int level) {
        // Must come before StartAdventure, since it shapes the next match to be set up. The player
        // moves first with one card on the desk, against an empty desk and a hero with 1 health,
        // so a single attack decides the match.
        server.Do([](World& world) {
            world.Get<Duels>().AdjustNext([](MatchSetup& setup) {
                setup.swap = false;
                setup.first = 0;
                setup.script = {};
                setup.contestants[0].side.desk = {"G012"};
                setup.contestants[1].side.desk = {};
                setup.contestants[1].side.health = 1;
            });
        });
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(client.Ask(StartAdventure, FieldText(level)).error, Error::NoError);
        const int attacker =
            server.Do([&](World& world) { return world.Get<Duels>().MatchOf(id)->Board().NumberOf(0, "G012"); });
        client.Ask(Attack, Digits(attacker, 2) + "02");
    }
};

TEST_F(AdventureTest, RefusesWhatIsNotOpenOrNotReached) {
    for (const char* level : {"0", "2", "8", "99"})
        EXPECT_EQ(client.Ask(GoToAdventure, level).error, Error::AdventureNotAllowed) << level;
    // A level that is not open yet hides its opponent's health behind -1.
    EXPECT_EQ(client.Ask(GetAdventureInfo, "8").As<wire::Adventure>().OppHeroHealth, -1);

    PassUpTo(9);
    EXPECT_EQ(client.Ask(StartAdventure, "10").error, Error::AdventureNotAllowed) << "from afar";
    client.Ask(GoToAdventure, "12");
    EXPECT_EQ(client.Ask(StartAdventure, "12").error, Error::AdventureNotAllowed) << "on the way";
    server.Advance(1h);
    // The error changes on arrival: the place is now right, and only the hero is refused.
    EXPECT_EQ(client.Ask(StartAdventure, "12").error, Error::InvalidHero);

    server.EditAccount(id, [](Account& account) { account.Edit<AdventureProgress>().domination = 11; });
    EXPECT_EQ(client.Ask(GoToAdventure, "10").error, Error::AdventureNotAllowed) << "too little domination";
}

// From 9 up to 8 takes 180 s, and from there down to 10 takes 240 s.
TEST_F(AdventureTest, LeadsATripUpAndDownTheTreeAndTurnsRound) {
    PassUpTo(9);
    EXPECT_EQ(client.Ask(GetAdventureTripTime, "10").payload, "420");
    client.Ask(GoToAdventure, "10");

    server.Advance(90s);
    auto place = Location();
    // After 90 of 420 s, 330 remain. NextID is still 9 on the way up to 8: it names the lower end
    // of the road, and TowardParent gives the direction.
    EXPECT_EQ(std::tie(place.NextID, place.TargetID, place.RemainingSeconds, place.TowardParent),
              std::tuple(9, 10, 330, true));
    EXPECT_NEAR(place.DistanceToNext, 50, 1);

    // Brings the trip to 179.9 of the 180 s up to 8. It already counts as the road down to 10, and
    // since DistanceToNext falls to 0 on arrival, a value just under 100 means that this road has
    // barely begun.
    server.Advance(89'900ms);
    place = Location();
    EXPECT_EQ(std::tie(place.NextID, place.TowardParent, place.TimeToParent), std::tuple(10, false, 240))
        << "the road is all but done";
    EXPECT_THAT(place.DistanceToNext, testing::AllOf(testing::Gt(99), testing::Lt(100)));

    // Now 240 s have passed, 60 of them on the road down to 10. Turning round costs those 60 s
    // back to 8, which leaves 120 of the 180 s for the way from 8 to 7.
    server.Advance(60'100ms);
    EXPECT_EQ(client.Ask(GoToAdventure, "7").payload, "180");
    client.Ask(UseMarketItem, "7#1");
    place = Location();
    EXPECT_EQ(std::tie(place.NextID, place.RemainingSeconds, place.DistanceToNext), std::tuple(7, 0, 0.0f));
}

TEST_F(AdventureTest, EveryLevelCanBeReachedInOrderAndPaysInFullOnce) {
    const auto levels = client.Ask(GetAdventuresList).As<std::vector<wire::Adventure>>();
    for (const wire::Adventure& listed : levels) {
        SCOPED_TRACE(listed.ID);
        // Asked again at its turn, because the list was fetched before the later levels were open
        // and their details may have been held back.
        const auto level = client.Ask(GetAdventureInfo, FieldText(listed.ID)).As<wire::Adventure>();
        ASSERT_EQ(client.Ask(GoToAdventure, FieldText(level.ID)).error, Error::NoError);
        // An hour is longer than the trip to the next level, so the player has arrived.
        server.Advance(1h);
        if (level.OwnHeros) {
            ASSERT_EQ(client.Ask(SelectPresetForPlaying, Digits(level.OwnHeros->front(), 2) + "1#-1#-1").error,
                      Error::NoError);
        }
        const int stones = server.Read<Inventory>(id).Count(Asset::Stone_0);
        const int xp = server.Read<Career>(id).xp;
        // The first win pays Asset and the experience, the second only RepeatAsset. The sums below
        // would be off if either win paid the other's share.
        Win(level.ID);
        Win(level.ID);
        EXPECT_EQ(server.Read<Inventory>(id).Count(Asset::Stone_0),
                  stones + level.Asset->at(0) + level.RepeatAsset->at(0));
        EXPECT_EQ(server.Read<Career>(id).xp, xp + level.XPReward);
    }
    // Each level was won twice but counts once.
    EXPECT_EQ(client.Ask(GetAdventureSummary).As<wire::AdventureSummary>().TotalPassedLevels, std::ssize(levels));
    EXPECT_EQ(server.Read<Career>(id).heroes.size(), 8);
}

}  // namespace
}  // namespace standin
