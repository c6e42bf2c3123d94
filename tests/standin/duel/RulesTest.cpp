/*
 * Plays small duels to pin down the rules, the bot and the event stream. Most rule tests build a
 * fixed position with Arranged, play moves into it, then ask Check for an error or compare both
 * desks through Row. Moves name cards by number, so a case depends on the order in which its hand
 * and desks are listed. The last test plays seeded wild duels and keeps one client board per seat
 * up to date from events alone, comparing it with a fresh snapshot as it goes.
 */
#include <set>

#include <gmock/gmock.h>

#include "../TestClient.h"
#include "ClientBoard.h"
#include "protocol/payloads/parsers/Parsers.h"
#include "standin/server/duel/rules/Bot.h"

namespace standin::duel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Codes = std::vector<std::string>;
using enum Move::Kind;

// Seat 0's hero is 1 and seat 1's is 2 whichever seat is moving, which leaves 3 for the first
// listed card.
constexpr int ownHero = 1;
constexpr int enemyHero = 2;

const CardSet& Set() {
    // Built on the first call and shared by the tests, so the content is loaded once per run.
    static const CardSet set(TestOptions().content);
    return set;
}

// A duel in seat 0's first turn, with ten energy a side and no draws. Cards are numbered from 3 as they are listed.
Duel Arranged(Codes hand, Codes desk, Codes enemyDesk, const std::function<void(DuelSetup&)>& adjust = nullptr) {
    // An empty hand must be given explicitly: one left unset is dealt from the deck, as the swap
    // test below relies on.
    DuelSetup setup{.sides = {{{.hand = hand, .desk = desk, .energy = 10, .draws = false},
                               {.hand = Codes{}, .desk = enemyDesk, .energy = 10, .draws = false}}},
                    .first = 0,
                    .shuffle = false};
    if (adjust) adjust(setup);
    Duel duel(Set(), setup, 1);
    duel.Begin();
    return duel;
}

// Like "G004 3/2", for each card of the row.
Codes Row(const std::vector<Card>& row) {
    Codes texts;
    for (const Card& card : row) texts.push_back(card.spec->code + " " + Fields("/", card.damage, card.health));
    return texts;
}

TEST(CardSet, StarterDecksAreLegalAndTextsFitACard) {
    ASSERT_EQ(Set().Heroes().size(), 8U);
    for (const HeroSpec& hero : Set().Heroes()) {
        EXPECT_EQ(hero.starterDeck.size(), 30U) << hero.code;
        for (const std::string& code : hero.starterDeck) {
            // Thirty cards with each code found exactly twice make fifteen different cards.
            EXPECT_EQ(std::ranges::count(hero.starterDeck, code), 2) << code;
            EXPECT_THAT(Set().Card(code).Hero(), testing::AnyOf(hero.Hero(), HeroType::UnknownType)) << code;
        }
    }
    for (const CardSpec& card : Set().Cards()) {
        // A zero FlagWord alone does not prove a card has no keywords, so Frost is asked for
        // separately.
        const bool plain =
            card.abilities.empty() && card.keywords.FlagWord() == 0 && !card.keywords.Has(Keyword::Frost);
        // A missing text fails here, and so does a text on a card that has nothing to explain.
        EXPECT_EQ(card.text.en.empty(), plain) << card.code;
        EXPECT_EQ(card.text.fa.empty(), plain) << card.code;
        EXPECT_LE(card.text.en.size(), 60U) << card.code;
    }
    EXPECT_EQ(Set().Card("R002").KeywordsHint(), "AC");
    EXPECT_EQ(Set().Card("G401").type, CardType::EpicCreature);
}

TEST(Rules, RefusesEachWrongMoveWithItsOwnError) {
    struct Case {
        Error error;
        Codes hand, desk, enemyDesk;
        std::vector<Move> moves;  // The last is the wrong one.
    };
    // The cast at 9 counts on five slots: H201 is 3, the full desk 4 to 8 and the enemy's G001 9.
    const Codes fullDesk(deskSlots, "G001");
    // The earlier moves of a case must be legal and lead up to the wrong one. Slots count from 0,
    // so slot deskSlots is one past the end. The frozen attacker needs two EndTurns, because only
    // then is it seat 0's turn again and the freeze, not the turn, is what refuses the attack.
    const Case cases[]{
        {Error::WrongTurn, {}, {}, {}, {{EndTurn}, {EndTurn}}},
        {Error::NotEnoughEnergy, {"G013", "G013"}, {}, {}, {{Place, 3}, {Place, 4}}},
        {Error::MaxCardOnTheGroundExceeded, {"G001"}, fullDesk, {}, {{Place, 3}}},
        {Error::MaxCardOnTheGroundExceeded, {"H201"}, fullDesk, {"G001"}, {{Cast, 3, 9}}},
        {Error::InvalidPosition, {"G001"}, {}, {}, {{Place, 3, 0, deskSlots}}},
        {Error::CardsShouldBeInHand, {}, {"G001"}, {}, {{Place, 3}}},
        {Error::InvalidCardOrCardsNumber, {"H001"}, {}, {}, {{Place, 3}}},
        {Error::InvalidCardOrCardsNumber, {}, {}, {}, {{Cast, 77}}},
        {Error::InvalidCardOrCardsNumber, {"H001"}, {}, {"G106"}, {{Cast, 3, 4}}},
        {Error::CanUseMagic1TimeInARound, {}, {}, {}, {{Cast, ownHero, enemyHero}, {Cast, ownHero, enemyHero}}},
        {Error::CardsShouldBeOnTheGround, {"G001"}, {}, {}, {{Attack, 3, enemyHero}}},
        {Error::AttackerCardShouldBeFromOwnCards, {}, {}, {"G001"}, {{Attack, 3, ownHero}}},
        {Error::SelectedCardsShouldBelongToDifferentPlayers, {}, {"G001"}, {}, {{Attack, 3, ownHero}}},
        {Error::CanAttackAfterRoundPlaced, {"G001"}, {}, {}, {{Place, 3}, {Attack, 3, enemyHero}}},
        {Error::CanAttack1TimeInARound, {"G006"}, {}, {}, {{Place, 3}, {Attack, 3, enemyHero}, {Attack, 3, enemyHero}}},
        {Error::CanAttack2TimesInAround, {}, {"G105"}, {}, std::vector<Move>(3, {Attack, 3, enemyHero})},
        {Error::CantAttack, {}, {"G108"}, {}, {{Attack, 3, enemyHero}}},
        {Error::FirstAttackToDefender, {}, {"G001"}, {"G002"}, {{Attack, 3, enemyHero}}},
        {Error::TargetIsHidden, {}, {"G001"}, {"G008"}, {{Attack, 3, 4}}},
        {Error::AttackerIsFreezed, {}, {"G011"}, {"G107"}, {{Attack, 3, 4}, {EndTurn}, {EndTurn}, {Attack, 3, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(support::EnumName(c.error));
        Duel duel = Arranged(c.hand, c.desk, c.enemyDesk);
        for (std::size_t i = 0; i + 1 < c.moves.size(); ++i) duel.Play(c.moves[i]);
        // Check judges the move for seat 0 without playing it, so the first EndTurn case asks
        // after the turn has passed on.
        EXPECT_EQ(Check(duel.State(), 0, c.moves.back()), c.error);
    }
}

TEST(Rules, KeywordsAndAbilitiesLeaveTheseDesks) {
    struct Case {
        const char* name;
        Codes hand, desk, enemyDesk;
        std::vector<Move> moves;
        // Cards appear in slot order; an empty list means that no creature is left on that side.
        Codes deskAfter, enemyDeskAfter;
    };
    // Base values can be read across the cases. G013 starts at 6/7, so R001 alone takes 2 health
    // and after another card 4. G011 starts at 3/6: G004 hits it down to 3/3, and healing stops at
    // 6 again. D003 turns 3/6 into 2/4 and removes G004, which had 2 health. N401 raises G001 from
    // 2/1 to 3/2 once although two turns end, since only its owner's turn counts. The silencer is
    // placed in slot 1, so it stands after G013.
    const Case cases[]{
        {"both strike", {}, {"G011"}, {"G004"}, {{Attack, 3, 4}}, {"G011 3/3"}, {}},
        {"poison", {}, {"G101"}, {"G013"}, {{Attack, 3, 4}}, {}, {}},
        {"shield stops poison", {}, {"G101"}, {"G010"}, {{Attack, 3, 4}}, {}, {"G010 3/3"}},
        {"irritate", {}, {"G103"}, {"G001"}, {{Attack, 3, 4}}, {"G103 4/3"}, {}},
        {"death", {}, {"G302"}, {"G013"}, {{Attack, 3, 4}}, {"E002 3/3"}, {"G013 6/3"}},
        {"silenced death",
         {"G201"},
         {"G013"},
         {"G302"},
         {{Place, 3, 5, 1}, {Attack, 4, 5}},
         {"G013 6/3", "G201 2/2"},
         {}},
        {"no combo", {"R001"}, {}, {"G013"}, {{Cast, 3, 4}}, {}, {"G013 6/5"}},
        {"combo", {"G001", "R001"}, {}, {"G013"}, {{Place, 3}, {Cast, 4, 5}}, {"G001 2/1"}, {"G013 6/3"}},
        {"nothing to choose", {"G104"}, {}, {}, {{Place, 3}}, {"G104 2/3"}, {}},
        {"all but itself", {"G403"}, {"G011"}, {"G004"}, {{Place, 3}}, {"G403 8/8", "G011 3/3"}, {}},
        {"healing has a limit", {"P001"}, {"G011"}, {"G004"}, {{Attack, 4, 5}, {Cast, 3, 4}}, {"G011 3/6"}, {}},
        {"weaken", {"D003"}, {}, {"G004", "G011"}, {{Cast, 3}}, {}, {"G011 2/4"}},
        {"conquer", {"H201"}, {"G001"}, {"G013"}, {{Cast, 3, 5}}, {"G013 6/7", "G001 2/1"}, {}},
        {"mimic", {"G301"}, {}, {"G013"}, {{Place, 3, 4}}, {"G013 6/7"}, {"G013 6/7"}},
        {"transform", {"M201"}, {}, {"G302"}, {{Cast, 3, 4}}, {}, {"E003 0/3"}},
        {"own turn's end", {}, {"N401", "G001"}, {}, {{EndTurn}, {EndTurn}}, {"N401 3/9", "G001 3/2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel duel = Arranged(c.hand, c.desk, c.enemyDesk);
        for (const Move& move : c.moves) duel.Play(move);
        EXPECT_EQ(Row(duel.State().sides[0].desk), c.deskAfter);
        EXPECT_EQ(Row(duel.State().sides[1].desk), c.enemyDeskAfter);
    }
}

TEST(Rules, AFrozenCreatureSitsOutOneTurn) {
    Duel duel = Arranged({"M002"}, {}, {"G011"});
    duel.Play({Cast, 3});
    duel.Play({EndTurn});
    // Seat 1 is asked here, so ownHero, which is number 1, is its opponent's hero.
    EXPECT_EQ(Check(duel.State(), 1, {Attack, 4, ownHero}), Error::AttackerIsFreezed);
    duel.Play({EndTurn});
    duel.Play({EndTurn});
    EXPECT_EQ(Check(duel.State(), 1, {Attack, 4, ownHero}), Error::NoError);
}

TEST(Rules, EnergyGrowsAndOverloadLocksItForOneTurn) {
    Duel duel = Arranged({"N001"}, {}, {}, [](DuelSetup& setup) { setup.sides[0].energy = 8; });
    duel.Play({Cast, 3, enemyHero});
    std::vector<int> available{duel.State().sides[0].Available()};
    for (int turn = 0; turn < 3; ++turn) {
        duel.Play({EndTurn});
        duel.Play({EndTurn});
        available.push_back(duel.State().sides[0].Available());
    }
    // The 8 is the turn with locked energy, the first 10 shows the lock gone, and the second shows
    // that growth has stopped.
    EXPECT_THAT(available, ElementsAre(6, 8, 10, 10));
}

TEST(Rules, AnEmptyDeckHurtsMoreEachTurnAndArmorGoesFirst) {
    Duel duel = Arranged({}, {}, {}, [](DuelSetup& setup) {
        // This replaces the whole side, including Arranged's draws = false, so seat 0 draws again
        // while seat 1 still does not.
        setup.sides[0] = {.deck = {"G001"}, .hand = Codes{}, .health = 4, .armor = 2};
    });
    std::vector<int> health;
    while (duel.State().phase == Phase::Playing) {
        duel.Play({EndTurn});
        if (duel.State().turn == 0) health.push_back(duel.State().sides[0].hero.health);
    }
    // The only card goes in the first turn; after that the damage is 1, 2 and 3. Armor 2 takes the
    // first point and one of the next two, so health goes 4, 3, 0.
    EXPECT_THAT(health, ElementsAre(4, 3, 0));
    EXPECT_EQ(duel.State().winner, 1);
}

TEST(Rules, SwappedCardsAreReplacedByOthers) {
    DuelSetup setup{.first = 0, .shuffle = false};
    setup.sides[0].deck = {"G001", "G002", "G003", "G004", "G005"};
    Duel duel(Set(), setup, 1);
    // Seat 0 holds 3, 4 and 5. Cards 3 and 5 go back and G004 and G005 replace them; the repeated
    // 5 counts once and the opponent's 6 is ignored, so two cards remain in the deck.
    duel.Swap(0, {3, 5, 5, 6 /* the opponent's */});
    EXPECT_THAT(Row(duel.State().sides[0].hand), UnorderedElementsAre("G002 1/2", "G004 3/2", "G005 1/2"));
    EXPECT_EQ(duel.State().sides[0].deck.size(), 2U);
    EXPECT_THAT(Numbers(duel.State().sides[1].hand), ElementsAre(6, 7, 8, 9));
}

TEST(Bot, FinishesWhenItCanAndOtherwiseTradesWell) {
    support::Random random(1);
    Duel duel = Arranged({}, {"G011", "G011"}, {"G004"}, [](DuelSetup& setup) { setup.heroAbilities = false; });
    EXPECT_EQ(BotMove(duel, random), (Move{Attack, 3, 5}));

    // The two attackers bring 6 of the 10 damage needed, so the bot must also use its other means,
    // and must do so before its turn ends the loop.
    duel = Arranged({"H001"}, {"G011", "G011"}, {"G004"}, [](DuelSetup& setup) { setup.sides[1].health = 10; });
    while (duel.State().IsTurnOf(0)) duel.Play(BotMove(duel, random));
    EXPECT_EQ(duel.State().winner, 0);
}

TEST(Bot, BeatsAPlayerWhoMovesAtRandom) {
    int wins = 0;
    for (int seed = 0; seed < 16; ++seed) {
        support::Random random(seed);
        // Sixteen seeds give each of the eight heroes two duels, with the same hero on both sides.
        const auto hero = static_cast<HeroType>(1 + seed % 8);
        Duel duel(Set(), {.sides = {{{.hero = hero}, {.hero = hero}}}}, seed);
        for (duel.Begin(); duel.State().phase == Phase::Playing;) {
            duel.Play(duel.State().turn == 0 ? BotMove(duel, random) : Move(random.Pick(LegalMoves(duel.State()))));
        }
        wins += duel.State().winner == 0;
    }
    EXPECT_GE(wins, 14);
}

tests::ClientBoard Snapshot(const Duel& duel, Seat seat) {
    return tests::ClientBoard(wire::StringUtilities::ParseBoardState(SnapshotText(duel.State(), seat, {}, 1)));
}

// Any card in any deck, and any legal move, reach combinations that no sensible player would.
DuelSetup WildSetup(support::Random& random) {
    DuelSetup setup;
    for (SideSetup& side : setup.sides) {
        side.hero = random.Pick(Set().Heroes()).Hero();
        // The upper bound of Next is exclusive, hence the + 1 to include the limit itself.
        side.energy = random.Next(1, energyLimit + 1);
        side.health = 60;
        for (int count = 0; count < 30; ++count) side.deck.push_back(random.Pick(Set().Cards()).code);
    }
    return setup;
}

Move WildMove(const Board& board, support::Random& random) {
    Move move = random.Pick(LegalMoves(board));
    // Overwrites the slot of the legal move, so that placing is tried all over the desk.
    move.slot = random.Next(deskSlots);
    return move;
}

TEST(Events, AppliedInOrderTheyAlwaysGiveTheBoardOfASnapshot) {
    std::set<Action> seen;
    for (int seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // One generator supplies the setup and then the moves, so an added or reordered draw
        // changes the whole duel of a seed.
        support::Random random(seed);
        Duel duel(Set(), WildSetup(random), seed);
        // Taken before Begin, so the events of the opening turn are applied as well.
        std::array boards{Snapshot(duel, 0), Snapshot(duel, 1)};

        for (duel.Begin(); duel.State().phase == Phase::Playing; duel.Play(WildMove(duel.State(), random))) {
            for (const Seat seat : {0, 1}) {
                const std::string events = EventsText(duel.TakeEvents(seat));
                for (const auto& event : wire::StringUtilities::GetGameActions(events)) {
                    ASSERT_NO_THROW(boards[seat].Apply(event)) << events;
                    seen.insert(event.Action);
                }
                // Both sides are compared as text after Begin and after each move that leaves the
                // duel running, which points to the move that broke the match.
                ASSERT_EQ(boards[seat].Text(), Snapshot(duel, seat).Text()) << events;
            }
        }
    }

    // The client ignores the first group; the second belongs to a match, not to the board.
    std::set<int> unseen;
    // An action code that none of the forty duels produced fails the test unless it is listed
    // below.
    for (int code = 1; code <= 97; ++code) {
        if (!seen.contains(static_cast<Action>(code))) unseen.insert(code);
    }
    for (const int code : {20, 21, 24, 25, 29, 35, 47, 48, 58, 59, 67, 72, 83, 89}) unseen.erase(code);
    for (const int code : {26, 56, 57, 63, 65, 66, 70, 84, 85, 86, 97}) unseen.erase(code);
    EXPECT_THAT(unseen, IsEmpty());
}

}  // namespace
}  // namespace standin::duel
