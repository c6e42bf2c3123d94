#pragma once

#include <chrono>

#include "standin/server/Feature.h"

namespace standin {

// The chips that a challenger pays with. They grow back with time, and can be bought for stones.
class FriendlyChips : public Feature {
public:
    static constexpr int most = 5;
    static constexpr std::chrono::seconds regrowth = std::chrono::minutes(30);

    explicit FriendlyChips(World& owner);

    // Credits those that have grown back first.
    int Count(Account& account);
    void Spend(Account& account);

private:
    void Tell(Request& request);
    void Buy(Request& request);
};

}  // namespace standin
