/*
 * Starts a battle against a bot that plays the requested hero, and hands that hero over if the
 * player wins. Start does all its checks before it answers; the reward runs later, when the duel
 * reports its outcome.
 */
#include <algorithm>

#include "standin/server/World.h"
#include "standin/server/duel/Duels.h"
#include "standin/server/player/Profile.h"

namespace standin {

namespace {

constexpr int botSkill = 60;
constexpr int winnersXp = 60;

// The single-player battles: whoever beats a locked hero may play it from then on.
class UnlockBattles : public Feature {
public:
    explicit UnlockBattles(World& owner) : Feature(owner) {
        Handle(ProcessCode::StartSinglePlayer, &UnlockBattles::Start);
    }

private:
    void Start(Request& request) {
        const Account& account = request.Sender();
        const auto hero = static_cast<HeroType>(ReadNumber(request.payload));
        Duels& duels = world.Get<Duels>();
        // The cast accepts whatever number the client sent, so the range is checked before the
        // hero is used.
        Require(hero > HeroType::UnknownType && hero < HeroType::Count, Error::InvalidHeroType);
        Require(std::ranges::count(account.Read<Career>().heroes, hero) == 0, Error::SinglePlayerCompleted);
        Require(!duels.IsPlaying(account.Id()), Error::UserIsPlaying);
        request.Answer();

        // The hero is captured by value because this runs after Start has returned.
        const auto reward = [hero](Outcome& outcome) {
            // The bot gets no payout, so the person is the first and only entry.
            Payout& player = outcome.players.at(0);
            if (!player.Won()) return;
            player.Give(RewardType::XP, winnersXp);
            player.UnlockHero(hero);
        };
        duels.Start({.type = MatchType::Campaign,
                     .contestants = {duels.Player(account), duels.Bot(hero, botSkill)},
                     .onFinished = reward});
    }
};

}  // namespace

STANDIN_FEATURE(UnlockBattles);

}  // namespace standin
