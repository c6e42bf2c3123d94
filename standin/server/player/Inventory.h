#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "standin/server/Protocol.h"
#include "support/Describe.h"

namespace standin {

// An amount of one asset.
struct Goods {
    Asset asset = Asset::Stone_0;
    int count = 0;
};

// What the player owns: assets and cards.
struct Inventory {
    static constexpr std::string_view key = "inventory";

    std::vector<int> assets = std::vector<int>(60);  // By Asset.
    std::map<std::string, int> cards;                // By card code.

    int Count(Asset asset) const;
    void Give(Asset asset, int count);
    // Refuses the request with `lacking`, and takes nothing, if there is not enough.
    void Take(Asset asset, int count, Error lacking);

    int Copies(const std::string& card) const;
};
DESCRIBE_RECORD(Inventory, assets, cards);

}  // namespace standin
