/*
 * Checks the number that a menu badge shows, against a signed-in player. The flows make badges
 * from the menu template, switch on the sources they want, then change the player, the card
 * collection or the static flags that badges share, and count again on the same badge. A count
 * must therefore follow the present state, not the state at creation.
 */
#include "app/player/PlayerCards.h"
#include "engine/templates/Assets.h"
#include "meta/menu/UINotificon.h"
#include "standin/server/player/Inventory.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

Ref<UINotificon> Badge(const std::function<void(UINotificon&)>& sources) {
    const auto badge = Instantiate(Assets::LoadTemplate("Protoforms/Menu/Notificon"))->GetComponent<UINotificon>();
    sources(*badge);
    return badge;
}

FLOW(Badges, CountTheMarksOfAFreshInstallationUntilTheirButtonsAreUsed) {
    SignIn();
    EXPECT_EQ(Badge([](auto&) {})->Count(), 0);
    const auto markers = Badge([](UINotificon& badge) {
        badge.discord = badge.telegram = badge.loginButtons = badge.accountInformationButton = true;
    });
    ASSERT_TRUE(player().LoggedinWithUserPass());
    // Four sources are on, but the two account marks exclude each other: discord, telegram and one
    // of those two make 3.
    EXPECT_EQ(markers->Count(), 3) << "The account's button in place of the login buttons";

    player().SetPassword("");
    ASSERT_FALSE(player().LoggedinWithUserPass() || player().LoggedinWithThirthParty());
    EXPECT_EQ(markers->Count(), 3) << "The login buttons in place of the account's";
    UINotificon::TelegramExist.Set(false);
    UINotificon::LoginButtons.Set(false);
    EXPECT_EQ(markers->Count(), 1);
}

FLOW(Badges, CountTheNewCardsOfTheHeroThatIsPlayedNow) {
    SignIn();
    server.EditAccount(account.id, [](standin::Account& stored) {
        auto& cards = stored.Edit<standin::Inventory>().cards;
        cards["H201"] = cards["P201"] = cards["G201"] = 1;
    });
    PlayerCards& collection = *Base::game().playerCards;
    collection.GetCardsFromServer();
    // The cards arrive some time after the request, so counting earlier could still find none.
    robot.WaitUntil([&] { return collection.GetNewCount(HeroType::Hunter) == 1; }, "the new cards");

    const auto own = Badge([](UINotificon& badge) {
        badge.newHeroCards = true;
        // Count is no hero here: it makes the source follow whichever hero is current, so one
        // badge serves every row below.
        badge.newHeroCardsType = HeroType::Count;
    });
    const auto others = Badge([](UINotificon& badge) {
        badge.totalNewCardsButHero = true;
        badge.newHeroCardsType = HeroType::Count;
    });
    const auto all = Badge([](UINotificon& badge) { badge.totalNewCards = true; });
    const struct {
        HeroType hero;
        int own, others;
    } cases[] = {{HeroType::Hunter, 1, 1}, {HeroType::Priest, 1, 1}, {HeroType::Mage, 0, 2}};
    // Mage owns none of the new cards, so both hero cards fall to the others: 0 and 2.
    for (const auto& [hero, ownCount, othersCount] : cases) {
        player().SetCurrentHero(hero);
        EXPECT_EQ(own->Count(), ownCount) << support::EnumName(hero);
        EXPECT_EQ(others->Count(), othersCount) << "The neutral card is left out";
        EXPECT_EQ(all->Count(), 3);
    }
}

FLOW(Badges, MarkAFallInTheLeagueUntilTheLeaderboardClearsIt) {
    SignIn();
    const auto badge = Badge([](UINotificon& made) { made.leagueChanges = true; });
    EXPECT_EQ(badge->Count(), 0);
    player().SetLastLeague(player().CurrentLeague() + 1);
    EXPECT_EQ(badge->Count(), 1);
    player().SetLastLeague(player().CurrentLeague());
    // The leagues are level again, so only the remembered change can keep this at 1.
    EXPECT_EQ(badge->Count(), 1) << "It stays until it is cleared";
    UINotificon::SetLeagueChanged(false);
    EXPECT_EQ(badge->Count(), 0);
}

}  // namespace
}  // namespace Lumo::Tarvelund
