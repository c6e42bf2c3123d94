/*
 * Works out levels from experience, keeps the tally of duels and finds accounts by nickname.
 */
#include "standin/server/player/Profile.h"

#include "standin/server/Store.h"
#include "support/Text.h"

namespace standin {

int XpOfLevel(int level) {
    // Each step is 50 longer than the last: levels 1 to 4 start at 0, 100, 250 and 450.
    return 25 * (level - 1) * (level + 2);
}

int Career::Level() const {
    int level = 1;
    while (level < topLevel && xp >= XpOfLevel(level + 1)) ++level;
    return level;
}

void Career::CountDuel(HeroType hero, bool won) {
    ++(won ? wins : losses);
    heroPlays.at(static_cast<std::size_t>(hero)) += 1;
    // A win adds 1 and a loss 0.
    heroWins.at(static_cast<std::size_t>(hero)) += won;
    lastResults.push_back(won);
    if (lastResults.size() > 5) lastResults.erase(lastResults.begin());
}

Account* FindByNickname(Store& accounts, std::string_view nickname) {
    return accounts.FindIf(
        [&](const Account& account) { return support::EqualsIgnoreCase(account.Read<Identity>().nickname, nickname); });
}

}  // namespace standin
