/*
 * Does the arithmetic on a player's assets and cards, where asking for something unknown gives 0.
 */
#include "standin/server/player/Inventory.h"

#include "standin/server/Request.h"

namespace standin {

int Inventory::Count(Asset asset) const {
    const auto index = static_cast<std::size_t>(asset);
    return index < assets.size() ? assets[index] : 0;
}

void Inventory::Give(Asset asset, int count) {
    // Unlike Count, this throws for an asset beyond the list, so nothing is silently lost.
    assets.at(static_cast<std::size_t>(asset)) += count;
}

void Inventory::Take(Asset asset, int count, Error lacking) {
    Require(Count(asset) >= count, lacking);
    Give(asset, -count);
}

int Inventory::Copies(const std::string& card) const {
    const auto found = cards.find(card);
    return found == cards.end() ? 0 : found->second;
}

}  // namespace standin
