#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "standin/server/Feature.h"
#include "standin/server/Payload.h"

namespace standin {

// A goal from achievements.yaml.
struct Achievement {
    int number = 0;  // Its place in the list of all goals.
    int group = 0;
    std::string measure;
    int target = 0;
    int reward = 0;  // Stones.
    bool percent = false;
    Bilingual title;
    Bilingual description;
};

// Tracks the goals and pays their rewards. Wins, duels, level, heroes played, cards owned and tournaments won are
// read from the account; any other measure is counted by the feature in which it happens.
class Achievements : public Feature {
public:
    explicit Achievements(World& owner);

    const std::vector<Achievement>& All() const { return all_; }

    void Count(Account& account, std::string_view measure, int amount = 1);
    // The three-digit numbers, in a row, of the goals reached since the last call: what a reply tells the client.
    std::string Announce(Account& account);
    int Reached(const Account& account) const;
    // The state of every goal, as the profile lists it.
    std::string Listing(const Account& account) const;

private:
    void Claim(Request& request);

    std::vector<Achievement> all_;
};

}  // namespace standin
