/*
 * Uses up assets at the client's request. Other features register what an asset does through
 * SetUse, and UseUp checks the request, runs that function once for each unit and gathers the
 * cards it returns.
 */
#include "standin/server/features/Items.h"

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/player/Achievements.h"
#include "standin/server/player/Inventory.h"

namespace standin {

STANDIN_FEATURE(Items);

Items::Items(World& owner) : Feature(owner) {
    Handle(ProcessCode::UseMarketItem, &Items::UseUp);
}

// "asset#count"
void Items::UseUp(Request& request) {
    Account& account = request.Sender();
    const std::vector<std::string> fields = ReadFields(request.payload, '#', 2);
    const auto asset = static_cast<Asset>(ReadNumber(fields[0]));
    const int count = ReadNumber(fields[1]);
    Require(count > 0, Error::InvalidCount);
    Require(uses_.contains(asset), Error::AssetNotAvailable);
    const auto& [use, isFree] = uses_.at(asset);
    // Only a single use can be free; with a count of 2 or more every unit is paid for. An asset
    // registered without isFree is never free.
    const bool costsNothing = count == 1 && isFree && isFree(account);
    Require(costsNothing || account.Read<Inventory>().Count(asset) >= count, Error::AssetNotAvailable);

    std::vector<std::string> cards;
    for (int used = 0; used < count; ++used) {
        // Each unit is deducted after its use, so a use that refuses is not charged.
        std::ranges::move(use(account), std::back_inserter(cards));
        if (!costsNothing) account.Edit<Inventory>().Give(asset, -1);
    }
    request.Answer(Fields("$", Fields("#", List(" ", cards), account.Read<Inventory>().Count(asset)),
                          world.Get<Achievements>().Announce(account)));
}

}  // namespace standin
