/*
 * Serves the adventure map: it tells the state of the levels, moves a traveller between them, and
 * runs the battle at the end of a trip. No timer follows a trip. AdventureProgress keeps where it
 * began, where it leads and when it left, and each request works out the present place from the
 * clock. Travel comes before Start, which requires that the trip led to the level asked for and
 * has no time left. A won battle goes to Reward, which marks the level as passed and so opens its
 * children in StateOf.
 */
#include <algorithm>

#include "standin/server/World.h"
#include "standin/server/adventure/AdventureProgress.h"
#include "standin/server/adventure/Lesson.h"
#include "standin/server/adventure/Levels.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/features/Items.h"
#include "standin/server/player/Constants.h"
#include "standin/server/player/Profile.h"

namespace standin {
namespace {

using namespace std::chrono_literals;
using wire::AdventureState;

bool HasPassed(const AdventureProgress& progress, int id) {
    return std::ranges::count(progress.passedLevels, id) > 0;
}

Spot Origin(const AdventureProgress& progress) {
    return {progress.road, Duration(progress.offset)};
}

// Assets are turned into reward types by the name of the enumerator, so goods can be given if
// RewardType has a namesake of their asset.
void GiveGoods(Payout& player, const std::vector<Goods>& goods) {
    for (const Goods& each : goods)
        player.Give(support::ParseEnum<RewardType>(support::EnumName(each.asset)).value(), each.count);
}

// The adventure: which levels are open, the trips between them, and their battles.
class Adventure : public Feature {
public:
    explicit Adventure(World& owner)
        : Feature(owner),
          levels_(owner.options.content / "adventure.yaml"),
          lessons_(ReadLessons(owner.options.content / "lessons.yaml")) {
        Handle(ProcessCode::GetAdventureSummary, &Adventure::TellSummary);
        Handle(ProcessCode::GetAdventuresList, &Adventure::TellList);
        Handle(ProcessCode::GetAdventureInfo, &Adventure::TellDetail);
        Handle(ProcessCode::GetAdventurerLocation, &Adventure::TellLocation);
        Handle(ProcessCode::GetAdventureTripTime, &Adventure::TellTripTime);
        Handle(ProcessCode::GoToAdventure, &Adventure::Travel);
        Handle(ProcessCode::StartAdventure, &Adventure::Start);
        const auto boost = [](Account& account) {
            // An earlier departure makes Elapsed larger and TimeLeft smaller by the same amount. A
            // boost longer than the rest of the trip does no harm, as TimeLeft stops at 0.
            account.Edit<AdventureProgress>().departure -= std::int64_t{constants::adventureBoostSeconds} * 1000;
            return std::vector<std::string>();
        };
        world.Get<Items>().SetUse(Asset::Booster_7, boost, std::bind_front(&Adventure::IsAlmostThere, this));
    }

private:
    // The client prices a boost at 0 once it counts 30 whole seconds or fewer, and still asks for one booster.
    bool IsAlmostThere(const Account& account) const { return TimeLeft(account.Read<AdventureProgress>()) < 31s; }

    // A level opens when its parent is passed, and is seen from one step further away.
    AdventureState StateOf(const AdventureProgress& progress, const Level& level) const {
        // Take a chain of ordinary levels 1, 2, 3, 4, each the parent of the next, with 1 passed.
        // Then 2 is Open, 3 is Locked because its parent is Open, and 4 is Disabled; a lesson in
        // the place of 4 would be Locked. The recursion climbs until it meets a passed level, or
        // one whose parent is passed or 0, so parents must not form a loop.
        if (HasPassed(progress, level.id)) return AdventureState::Passed;
        if (level.parent == 0 || HasPassed(progress, level.parent)) return AdventureState::Open;
        const bool isNext = StateOf(progress, levels_.At(level.parent)) == AdventureState::Open;
        return isNext || level.IsLesson() ? AdventureState::Locked : AdventureState::Disabled;
    }

    Duration Elapsed(const AdventureProgress& progress) const {
        // A departure later than the clock's present time counts as a trip that has just begun.
        return std::max<Duration>(world.clock.Now() - Time(Duration(progress.departure)), 0ms);
    }
    Duration TimeLeft(const AdventureProgress& progress) const {
        // Worked out for the whole trip from its origin: 90 s of road, left 60 s ago, leave 30 s.
        // After 100 s the result is 0, which is how Start knows that the traveller has arrived.
        return std::max<Duration>(levels_.TripTime(Origin(progress), progress.target) - Elapsed(progress), 0ms);
    }
    Spot Whereabouts(const AdventureProgress& progress, Duration ahead = 0ms) const {
        return levels_.SpotAfter(Origin(progress), progress.target, Elapsed(progress) + ahead);
    }

    // The level that the request names, if its sender may go there.
    const Level& AllowedLevel(const Request& request) const {
        const Level& level = levels_.At(ReadNumber(request.payload));
        const auto& progress = request.Sender().Read<AdventureProgress>();
        // The comparison depends on the order of the enumerators in AdventureState: whatever ranks
        // below Open is refused.
        Require(StateOf(progress, level) >= AdventureState::Open && progress.domination >= level.neededDomination &&
                    request.Sender().Read<Career>().Level() >= level.neededLevel,
                Error::AdventureNotAllowed);
        return level;
    }

    void TellSummary(Request& request) {
        const auto& progress = request.Sender().Read<AdventureProgress>();
        request.Answer(Fields("#", progress.passedLevels.size(), levels_.All().size(), progress.domination));
    }

    void TellList(Request& request) {
        const auto& progress = request.Sender().Read<AdventureProgress>();
        const auto state = [&](const Level& level) { return StateOf(progress, level); };
        // Both lists run over levels_.All(), so the nth state belongs to the nth entry.
        request.Answer(Fields("$", List("$", levels_.All(), ListEntry), List("", levels_.All(), state)));
    }

    void TellDetail(Request& request) {
        const Level& level = levels_.At(ReadNumber(request.payload));
        request.Answer(Detail(level, StateOf(request.Sender().Read<AdventureProgress>(), level)));
    }

    // A client that is told of a road which it has all but finished asks again at once. So it is told of the place
    // where it will be in a moment, and never of a road's very end.
    void TellLocation(Request& request) {
        const auto& progress = request.Sender().Read<AdventureProgress>();
        const Spot spot = Whereabouts(progress, 500ms);
        const Duration road = levels_.At(spot.road).trip;
        // A road that takes no time would mean dividing by zero. Otherwise a spot 15 s along a
        // road of 60 s gives 25.
        const double percent = road > 0ms ? 100.0 * spot.offset / road : 0;
        // Taken without the half second of lead that the spot has, so the two can disagree near
        // the end of a trip: the spot may be at the target while a second is still left. The clamp
        // below covers that case.
        const int secondsLeft = WholeSeconds(TimeLeft(progress));
        request.Answer(Fields("#", std::to_string(secondsLeft > 0 ? std::clamp(percent, 0.01, 99.99) : 0), spot.road,
                              progress.target, secondsLeft, progress.domination, spot.towardParent,
                              WholeSeconds(road)));
    }

    void TellTripTime(Request& request) {
        const Spot here = Whereabouts(request.Sender().Read<AdventureProgress>());
        request.Answer(FieldText(WholeSeconds(levels_.TripTime(here, ReadNumber(request.payload)))));
    }

    // A traveller may turn round anywhere.
    void Travel(Request& request) {
        const int target = AllowedLevel(request).id;
        auto& progress = request.Sender().Edit<AdventureProgress>();
        // Must be worked out before the lines below, since it reads the road, offset, target and
        // departure of the old trip. The new trip then begins at this very spot, even in the
        // middle of a road.
        const Spot here = Whereabouts(progress);
        progress.road = here.road;
        progress.offset = here.offset.count();
        progress.target = target;
        progress.departure = world.clock.Now().time_since_epoch().count();
        // By now the progress describes the new trip, so this is its full length.
        request.Answer(FieldText(WholeSeconds(TimeLeft(progress))));
    }

    void Start(Request& request) {
        const Level& level = AllowedLevel(request);
        const Account& account = request.Sender();
        const auto& progress = account.Read<AdventureProgress>();
        Duels& duels = world.Get<Duels>();
        Require(progress.target == level.id && TimeLeft(progress) == 0ms, Error::AdventureNotAllowed);
        Require(!duels.IsPlaying(account.Id()), Error::UserIsPlaying);

        // The callback is kept until the match ends, long after this call. It refers to the
        // feature and to a level inside levels_, so neither may go or move while a match is
        // running. The player is contestant 0, which is why the reward goes to player 0 of the
        // outcome.
        MatchSetup setup{.type = MatchType::Adventure,
                         .contestants = {duels.Player(account), duels.Bot(level.foe.heroes.front(), level.foe.skill)},
                         .ground = level.id % 6,
                         .onFinished = [this, &level](Outcome& outcome) { Reward(level, outcome.players.at(0)); }};
        const HeroType hero = setup.contestants[0].side.hero;
        // A level that lists no heroes of its own admits any.
        Require(level.own.heroes.empty() || std::ranges::count(level.own.heroes, hero) > 0, Error::InvalidHero);
        Outfit(setup.contestants[0], level.own);
        Outfit(setup.contestants[1], level.foe);
        // Comes after Outfit, because Arrange replaces both sides with the lesson's. The other way
        // round, the level's health and deck would overwrite them. The names and forced pictures
        // that Outfit set are left alone by Arrange.
        if (level.IsLesson()) lessons_.at(level.id).Arrange(setup);
        request.Answer();
        duels.Start(std::move(setup));
    }

    static void Outfit(Contestant& contestant, const Level::Side& side) {
        // Health and picture are taken from the level in any case, while the deck and the name
        // replace the contestant's own if the level gives them.
        contestant.side.health = side.health;
        contestant.forcedPicture = side.picture;
        if (!side.deck.empty()) contestant.side.deck = side.deck;
        if (!side.name.en.empty()) contestant.name = side.name;
    }

    void Reward(const Level& level, Payout& player) {
        if (!player.Won()) return;
        auto& progress = player.account.Edit<AdventureProgress>();
        // A level won again pays its smaller list and ends here, so domination, cards and hero are
        // granted for the first win alone.
        if (HasPassed(progress, level.id)) return GiveGoods(player, level.again);
        progress.passedLevels.push_back(level.id);
        progress.domination += level.domination;
        // After lesson 3 the career stands at training level 4.
        if (level.IsLesson()) player.account.Edit<Career>().trainingLevel = level.id + 1;

        const Level::Reward& reward = level.reward;
        player.Give(RewardType::XP, reward.xp);
        GiveGoods(player, reward.goods);
        for (const std::string& code : reward.cards) player.GiveCard(code);
        // The position in the list stands for the rarity and the value for the number of cards:
        // {2, 0, 1} gives two cards of rarity 1 and one of rarity 3.
        for (int slot = 0; slot < std::ssize(reward.random); ++slot) {
            for (int i = 0; i < reward.random[slot]; ++i) player.GiveCard(RandomCard(slot + 1));
        }
        if (level.unlocks != HeroType::UnknownType) player.UnlockHero(level.unlocks);
    }

    // Collects the candidates afresh for each draw and remembers none, so one reward may hold the
    // same card twice.
    std::string RandomCard(int rarity) {
        std::vector<std::string> codes;
        for (const duel::CardSpec& card : world.Get<Cards>().Set().Cards()) {
            if (card.Rarity() == rarity && card.IsCollectible() && !card.IsSpecial()) codes.push_back(card.code);
        }
        return world.random.Pick(codes);
    }

    Levels levels_;
    std::map<int, Lesson> lessons_;
};

}  // namespace

STANDIN_FEATURE(Adventure);

}  // namespace standin
