/*
 * Lets an account open a card pack as an item. The hooks set on the two pack assets draw four
 * cards, add them to the inventory and give back their codes.
 */
#include <array>
#include <functional>

#include "standin/server/World.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/features/Items.h"
#include "standin/server/player/Achievements.h"
#include "standin/server/player/Inventory.h"

namespace standin {
namespace {

// For each of a pack's four cards, the lowest rarity that it can have.
using Floors = std::array<int, 4>;
constexpr Floors normalPack{1, 1, 1, 2};
constexpr Floors specialPack{1, 2, 2, 3};

constexpr int topRarity = 4;
constexpr int upgradeChance = 22;  // Percent, for each step above the floor.

// Opening card packs.
class Packs : public Feature {
public:
    explicit Packs(World& owner) : Feature(owner) {
        for (const duel::CardSpec& card : world.Get<Cards>().Set().Cards()) {
            // at() throws for a rarity above topRarity, so such a card stops the construction
            // instead of being dropped unseen.
            if (card.IsCollectible() && !card.IsSpecial()) byRarity_.at(card.Rarity()).push_back(card.code);
        }
        world.Get<Items>().SetUse(Asset::NormalCardPack_2, std::bind_front(&Packs::Open, this, normalPack));
        world.Get<Items>().SetUse(Asset::SpecialCardPack_29, std::bind_front(&Packs::Open, this, specialPack));
    }

private:
    std::vector<std::string> Open(const Floors& floors, Account& account) {
        std::vector<std::string> cards;
        // rarity is a copy, so climbing leaves the floors alone. At 22 percent a step, a floor of
        // 1 ends at 1 in 78 percent of draws, at 2 in about 17, at 3 in about 4 and at 4 in about
        // 1.
        for (int rarity : floors) {
            while (rarity < topRarity && world.random.Next(100) < upgradeChance) ++rarity;
            cards.push_back(world.random.Pick(byRarity_[rarity]));
            account.Edit<Inventory>().cards[cards.back()] += 1;
        }
        world.Get<Achievements>().Count(account, "packs");
        return cards;
    }

    std::array<std::vector<std::string>, topRarity + 1> byRarity_;
};

}  // namespace

STANDIN_FEATURE(Packs);

}  // namespace standin
