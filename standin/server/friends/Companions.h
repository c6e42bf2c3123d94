#pragma once

#include <list>
#include <vector>

#include "standin/server/Clock.h"
#include "standin/server/Feature.h"
#include "standin/server/Payload.h"
#include "standin/server/duel/MatchSetup.h"

namespace standin {

// The bots of companions.yaml, so that a player who is alone on the server has somebody to befriend, chat with and
// challenge. They are always there, and answer after a moment.
class Companions : public Feature {
public:
    static constexpr Duration timeToThink = std::chrono::seconds(3);

    explicit Companions(World& owner);

    // Gives each an account, unless it has one. That is put off until somebody looks for friends.
    void Settle();
    bool IsOne(const Account& account) const { return CharacterOf(account) != nullptr; }
    Contestant AsContestant(const Account& companion) const;

    // On a player's first visit to the friends page, the first companion asks to be their friend.
    void Welcome(Account& player);

    // These do nothing unless `account` is a companion's.
    void OnAsked(Account& account, Account& player);
    void OnBefriended(Account& account, Account& player);
    void OnLine(Account& account, Account& player, const std::string& text);
    void OnChallenged(const Account& account, int challenge);

private:
    struct Character {
        std::string name;
        std::string country;
        HeroType hero{};
        int skill = 0;  // 0 for one who declines every duel.
        int level = 1, league = 6, wins = 0, losses = 0;
        Bilingual greeting;
        std::vector<Bilingual> answers;
    };

    const Character* CharacterOf(const Account& account) const;
    Account* AccountOf(const Character& character) const;
    void Later(std::function<void()> act);

    std::vector<Character> characters_;
    std::list<Timer> timers_;
};

}  // namespace standin
