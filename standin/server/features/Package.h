#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "protocol/wire/MarketEnums.h"
#include "standin/server/Payload.h"
#include "standin/server/player/Inventory.h"

namespace standin {

// Something that the shop sells. shop.yaml explains the fields.
struct Package {
    int id = 0;
    wire::MarketPackageGroup group{};
    Bilingual title;
    Bilingual label;
    Bilingual description;
    std::string picture;
    std::string style;

    std::vector<Goods> goods;
    int extra = 0;  // Of the first asset, on top of its count.

    wire::PriceCurrency currency{};
    int price = 0;
    std::optional<int> discounted;

    int level = 1;
    int cycle = 0;  // Seconds.
    int pause = 0;  // Seconds.
    std::optional<int> stock;
    std::optional<int> perPlayer;

    bool CostsMoney() const { return currency == wire::PriceCurrency::Toman || currency == wire::PriceCurrency::Cent; }
};

// How a package stands for one player at one moment.
struct Availability {
    int secondsLeft = 0;    // Of the running cycle.
    int secondsLocked = 0;  // Of the pause.
    int stockLeft = 0;
    int purchasesLeft = 0;
    bool onSale = false;
};

std::vector<Package> ReadPackages(const std::filesystem::path& file);

// The package's entry in the catalogue that the client gets.
std::string CatalogueEntry(const Package& package, const Availability& availability);

}  // namespace standin
