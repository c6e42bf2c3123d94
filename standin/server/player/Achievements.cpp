/*
 * Loads the goals from achievements.yaml and works out their state for an account whenever it is
 * asked, from the career, the inventory and the counts kept in Deeds. Other features feed those
 * counts through Count. Announce notes which goals have been reached, and Claim pays for one and
 * marks it as used. A goal's number is its index in the list, and the account's record, the
 * replies and the claims all refer to it by that.
 */
#include "standin/server/player/Achievements.h"

#include <algorithm>
#include <map>
#include <set>

#include "standin/server/Content.h"
#include "standin/server/World.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "support/Numbers.h"

namespace standin {
namespace {

// Both sets hold goal numbers, so inserting a goal in the middle of the file makes the numbers an
// account already holds point to other goals.
struct Deeds {
    static constexpr std::string_view key = "achievements";

    std::map<std::string, int> counts;  // By measure.
    std::set<int> announced;
    std::set<int> claimed;
};
DESCRIBE_RECORD(Deeds, counts, announced, claimed);

int Measure(const Account& account, const std::string& measure) {
    const Career& career = account.Read<Career>();
    const auto positive = [](int count) { return count > 0; };
    if (measure == "wins") return career.wins;
    if (measure == "duels") return career.wins + career.losses;
    if (measure == "level") return career.Level();
    if (measure == "tournaments") return career.tournamentsWon;
    // Counts heroes, not plays: with plays of 4, 0 and 1 the result is 2.
    if (measure == "heroes") return static_cast<int>(std::ranges::count_if(career.heroPlays, positive));
    if (measure == "cards") {
        // Counts distinct cards, however many copies there are; an entry that has fallen to zero
        // does not count.
        const auto owned = [](const auto& card) { return card.second > 0; };
        return static_cast<int>(std::ranges::count_if(account.Read<Inventory>().cards, owned));
    }
    const auto& counts = account.Read<Deeds>().counts;
    // A measure that was never counted is 0, so a misspelt name in the yaml raises no error and
    // its goal just stays locked.
    return counts.contains(measure) ? counts.at(measure) : 0;
}

// A goal that was announced stays reached, even if its measure falls again.
wire::AchievementState StateOf(const Account& account, const Achievement& goal) {
    const Deeds& deeds = account.Read<Deeds>();
    // Claimed is checked first, because a claimed goal would also pass the test for a reached one.
    if (deeds.claimed.contains(goal.number)) return wire::AchievementState::Used;
    const bool reached = deeds.announced.contains(goal.number) || Measure(account, goal.measure) >= goal.target;
    return reached ? wire::AchievementState::Unlocked : wire::AchievementState::Locked;
}

}  // namespace

STANDIN_FEATURE(Achievements);

Achievements::Achievements(World& owner) : Feature(owner) {
    int group = 0;
    ReadEntries(world.options.content / "achievements.yaml", [&](const YAML::Node& chain) {
        ++group;
        for (const YAML::Node& step : chain["steps"]) {
            // The size before the push is the new goal's index, which Claim relies on. Numbers run
            // on across chains from 0, groups from 1: if the first chain has three steps, they are
            // 0 to 2 in group 1, and the next chain starts with 3 in group 2. A step's own text
            // takes precedence over its chain's.
            all_.push_back({.number = static_cast<int>(all_.size()),
                            .group = group,
                            .measure = chain["measure"].as<std::string>(),
                            .target = step["target"].as<int>(),
                            .reward = step["reward"].as<int>(),
                            .percent = chain["percent"].as<bool>(false),
                            .title = ReadText(step["title"]),
                            .description = ReadText(step["text"] ? step["text"] : chain["text"])});
        }
    });
    Handle(ProcessCode::GetAchievementAward, &Achievements::Claim);
}

void Achievements::Count(Account& account, std::string_view measure, int amount) {
    // A new measure starts from 0. The names that Measure reads from the career or inventory must
    // not be used here, since it would never look at the count.
    account.Edit<Deeds>().counts[std::string(measure)] += amount;
}

std::string Achievements::Announce(Account& account) {
    std::string numbers;
    for (const Achievement& goal : all_) {
        if (StateOf(account, goal) != wire::AchievementState::Unlocked) continue;
        // Only the first insertion succeeds, so each goal is told once: if 4 and 12 are new, the
        // result is "004012".
        if (account.Edit<Deeds>().announced.insert(goal.number).second) numbers += Digits(goal.number, 3);
    }
    return numbers;
}

int Achievements::Reached(const Account& account) const {
    const auto reached = [&](const Achievement& goal) {
        // Goals already claimed count as well as those still to be claimed.
        return StateOf(account, goal) != wire::AchievementState::Locked;
    };
    return static_cast<int>(std::ranges::count_if(all_, reached));
}

std::string Achievements::Listing(const Account& account) const {
    return List("$", all_, [&](const Achievement& goal) {
        // Progress stops at the target: 14 wins towards a goal of 10 are listed as 10.
        const int progress = std::min(Measure(account, goal.measure), goal.target);
        return Fields("", StateOf(account, goal), support::FormatInteger(progress, "X"));
    });
}

void Achievements::Claim(Request& request) {
    Account& account = request.Sender();
    const int number = ReadNumber(request.payload);
    // The number comes from the client and indexes the list below, so its range is checked first.
    Require(number >= 0 && number < std::ssize(all_), Error::AchievementNotDefined);
    const wire::AchievementState state = StateOf(account, all_[number]);
    Require(state != wire::AchievementState::Used, Error::AlreadyUsedThisAchievement);
    Require(state != wire::AchievementState::Locked, Error::AchievementIsLocked);

    // From here on StateOf gives Used, so a repeated claim is refused above and pays nothing.
    account.Edit<Deeds>().claimed.insert(number);
    account.Edit<Inventory>().Give(Asset::Stone_0, all_[number].reward);
    // The answer is the new total of stones, not the reward.
    request.Answer(FieldText(account.Read<Inventory>().Count(Asset::Stone_0)));
}

}  // namespace standin
