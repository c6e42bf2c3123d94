#pragma once

#include <map>
#include <string>
#include <vector>

#include "standin/server/Account.h"
#include "standin/server/Feature.h"

namespace standin {

// The steps of the periodic league, from 0 at the top: six leagues of three.
inline constexpr int ladderSteps = 18;

// The made-up players who fill the league's tables and the tournaments' seats. Each has an account, so that its name
// leads to a profile; that is made when the rival is first needed.
class Rivals : public Feature {
public:
    static constexpr int perStep = 10;
    static constexpr int count = perStep * ladderSteps;

    explicit Rivals(World& owner);

    // Rival n, from 0, stays on step n / perStep for ever.
    Account& At(int number);
    static bool Includes(const Account& account);

private:
    std::string FreeName(int number) const;

    std::vector<std::string> names_;
    std::map<int, Account*> accounts_;
};

}  // namespace standin
