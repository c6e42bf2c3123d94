/*
 * Grants the day's reward and tells the player the state of the calendar. The constructor fills
 * days_ from daily.yaml, and Claim moves the account's Streak on at most once a day before it
 * answers from it. The streak's length is both the day of the calendar just reached and the number
 * of days marked as received.
 */
#include "standin/server/features/DailyRewards.h"

#include "standin/server/Content.h"
#include "standin/server/World.h"
#include "standin/server/player/Achievements.h"

namespace standin {
namespace {

struct Streak {
    static constexpr std::string_view key = "daily";

    // A new account has 0 here, so its first request always starts a streak of 1.
    int lastDay = 0;  // Since 1970.
    int length = 0;
};
DESCRIBE_RECORD(Streak, lastDay, length);

}  // namespace

STANDIN_FEATURE(DailyRewards);

DailyRewards::DailyRewards(World& owner) : Feature(owner) {
    // Only the first goods of each entry count.
    ReadEntries(world.options.content / "daily.yaml",
                [&](const YAML::Node& day) { days_.push_back(ReadGoods(day).at(0)); });
    Handle(ProcessCode::GetDailyReward, &DailyRewards::Claim);
}

std::string DailyRewards::Calendar(int received) const {
    // The count relies on the days being visited in order. With received at 2, days 1 and 2 are
    // marked.
    int day = 0;
    return List("^", days_, [&](const Goods& goods) {
        ++day;
        return Fields("@", day, goods.asset, goods.count, day <= received);
    });
}

// The client sends the same request to claim and to look, so it grants only what is due.
void DailyRewards::Claim(Request& request) {
    Account& account = request.Sender();
    const Time now = world.clock.Now();
    const auto midnight = std::chrono::floor<std::chrono::days>(now);
    const int today = static_cast<int>(midnight.time_since_epoch().count());

    Streak& streak = account.Edit<Streak>();
    // A second request on the same day, or a clock set back, grants nothing and just gets the
    // answer.
    if (today > streak.lastDay) {
        // With a calendar of 7 days, a streak of 7 is followed by 1 even if no day was missed.
        const bool goesOn = today == streak.lastDay + 1 && streak.length < std::ssize(days_);
        streak = {.lastDay = today, .length = goesOn ? streak.length + 1 : 1};
        const Goods& reward = days_.at(streak.length - 1);
        account.Edit<Inventory>().Give(reward.asset, reward.count);
        world.Get<Achievements>().Count(account, "days");
    }
    request.Answer(
        Fields("#", Calendar(streak.length), WholeSeconds(midnight + std::chrono::days(1) - now), streak.length));
}

}  // namespace standin
