#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/server/Protocol.h"
#include "support/Describe.h"

namespace standin {

class Account;
class Store;

// Who the player is to others. A reset leaves it alone.
struct Identity {
    static constexpr std::string_view key = "identity";
    static constexpr bool lasting = true;

    std::string nickname;
    std::string status;
    std::string country = "IR";
    Language language = Language::Persian;
    bool advisorSettled = false;  // The player has named whoever invited them, or declined to.
};
DESCRIBE_RECORD(Identity, nickname, status, country, language, advisorSettled);

// How far the player has come. The features that move these figures edit them here.
struct Career {
    static constexpr std::string_view key = "career";

    int xp = 0;
    int wins = 0;
    int losses = 0;
    std::vector<int> lastResults;                      // 1 for a win; at most five, oldest first.
    std::vector<int> heroPlays = std::vector<int>(9);  // By HeroType.
    std::vector<int> heroWins = std::vector<int>(9);
    std::vector<HeroType> heroes;  // The unlocked ones.
    int tournamentsWon = 0;
    int trainingLevel = 1;
    int score = 0;   // In the running league period.
    int league = 6;  // From 1, the highest, to 6.
    int subLeague = 3;
    std::vector<int> leaguePlaces = std::vector<int>(3);  // How often first, second and third.

    int Level() const;
    void CountDuel(HeroType hero, bool won);
};
DESCRIBE_RECORD(Career, xp, wins, losses, lastResults, heroPlays, heroWins, heroes, tournamentsWon, trainingLevel,
                score, league, subLeague, leaguePlaces);

// What the client is told a score shield costs, in stones.
inline constexpr int scoreShieldPrice = 10;

inline constexpr int topLevel = 40;

// The experience at which a level starts. Level 2 takes 100; every feature is open at level 3, which takes 250.
int XpOfLevel(int level);

// Letter case is ignored.
Account* FindByNickname(Store& accounts, std::string_view nickname);

}  // namespace standin
