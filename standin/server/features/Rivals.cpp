/*
 * Creates rival accounts on first demand and finds them again after a restart by the number kept
 * in each account's Rival record. Name and career follow from that number and the list of names.
 * At is the way in, and it calls FreeName and InventCareer only for an account that is not there
 * yet.
 */
#include "standin/server/features/Rivals.h"

#include "standin/server/Content.h"
#include "standin/server/World.h"
#include "standin/server/player/Profile.h"

namespace standin {
namespace {

struct Rival {
    static constexpr std::string_view key = "rival";
    // -1 marks an account that is no rival; Includes tests for it.
    int number = -1;
};
DESCRIBE_RECORD(Rival, number);

// The higher the step, the longer the career.
void InventCareer(Career& career, int number) {
    // The seed gives a rival the same career whenever it is invented. Rival 47 is on step 4: 14
    // seasons, league 2, subLeague 2.
    support::Random random(number);
    const int step = number / Rivals::perStep;
    const int seasons = ladderSteps - step;
    career.league = step / 3 + 1;
    career.subLeague = step % 3 + 1;
    career.xp = XpOfLevel(2 + seasons + random.Next(4)) + random.Next(90);
    career.tournamentsWon = random.Next(seasons);
    for (int& times : career.leaguePlaces) times = random.Next(1 + seasons / 3);
    for (int duels = 15 * seasons + random.Next(20); duels > 0; --duels)
        career.CountDuel(random.Pick(career.heroes), random.Next(100) < 45 + seasons);
}

}  // namespace

STANDIN_FEATURE(Rivals);

Rivals::Rivals(World& owner) : Feature(owner) {
    ReadEntries(world.options.content / "rivals.yaml",
                [&](const YAML::Node& name) { names_.push_back(name.as<std::string>()); });
    for (Account& account : world.accounts.All()) {
        if (Includes(account)) accounts_[account.Read<Rival>().number] = &account;
    }
}

bool Rivals::Includes(const Account& account) {
    return account.Read<Rival>().number >= 0;
}

Account& Rivals::At(int number) {
    // For a new number, [] puts in a null pointer, and the reference lets the code below fill that
    // same slot.
    Account*& account = accounts_[number];
    if (account) return *account;
    account = &world.CreateAccount();
    account->Edit<Rival>().number = number;
    account->Edit<Identity>().nickname = FreeName(number);
    InventCareer(account->Edit<Career>(), number);
    return *account;
}

// There are fewer names than rivals, so most add a number, as people do. The plain names are spread over all steps.
std::string Rivals::FreeName(int number) const {
    const auto names = static_cast<int>(names_.size());
    // Rounded up: 50 names need 4 rounds for 180 rivals. Rival 53 (round 1, name 3) then stays
    // plain, while rival 3 gets the number 31.
    const int rounds = (count + names - 1) / names;
    const std::string& given = names_[number % names];
    std::string name = given;
    if ((number / names + number % names) % rounds != 0) name += FieldText(10 + number * 7 % 89);
    for (int tries = 100; FindByNickname(world.accounts, name); ++tries) name = given + FieldText(tries);
    return name;
}

}  // namespace standin
