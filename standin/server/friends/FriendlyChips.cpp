/*
 * Keeps a stock of chips that refills by one each regrowth period up to a limit. No timer runs:
 * Count works out what is due whenever somebody asks, from the one stored time nextAt, so the
 * other methods go through it before they rely on the stock.
 */
#include "standin/server/friends/FriendlyChips.h"

#include <algorithm>

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/player/Constants.h"
#include "standin/server/player/Inventory.h"

namespace standin {
namespace {

constexpr Asset chip = Asset::FriendlyChip_30;

struct ChipClock {
    static constexpr std::string_view key = "chipClock";

    std::int64_t nextAt = 0;  // 0 while no chip is missing.
};
DESCRIBE_RECORD(ChipClock, nextAt);

}  // namespace

STANDIN_FEATURE(FriendlyChips);

FriendlyChips::FriendlyChips(World& owner) : Feature(owner) {
    Handle(ProcessCode::GetFriendlyChipCount, &FriendlyChips::Tell);
    Handle(ProcessCode::ExchangeAsset, &FriendlyChips::Buy);
}

int FriendlyChips::Count(Account& account) {
    Inventory& inventory = account.Edit<Inventory>();
    std::int64_t& nextAt = account.Edit<ChipClock>().nextAt;
    const std::int64_t now = world.clock.Seconds();
    if (nextAt == 0) nextAt = now + regrowth.count();
    // Advancing by whole periods keeps the part of a period already waited. With 2 chips, nextAt
    // 1000 and now 3000, chips come for 1000 and 2800, and nextAt becomes 4600, leaving 1600
    // seconds.
    for (; inventory.Count(chip) < most && nextAt <= now; nextAt += regrowth.count()) inventory.Give(chip, 1);
    if (inventory.Count(chip) >= most) nextAt = 0;
    return inventory.Count(chip);
}

void FriendlyChips::Spend(Account& account) {
    // Credits what is due first, so that a chip already grown back can be spent.
    Count(account);
    account.Edit<Inventory>().Take(chip, 1, Error::FriendAssetNotEnough);
    Count(account);  // Starts the clock.
}

void FriendlyChips::Tell(Request& request) {
    const int count = Count(request.Sender());
    // With a full stock nextAt is 0 and the difference negative, so the wait is raised to 0.
    const std::int64_t wait = request.Sender().Read<ChipClock>().nextAt - world.clock.Seconds();
    request.Answer(Fields("#", count, most, std::max<std::int64_t>(wait, 0)));
}

// "from#to#count". Stones for chips is the only exchange there is.
void FriendlyChips::Buy(Request& request) {
    const auto fields = ReadFields(request.payload, '#', 3);
    Account& account = request.Sender();
    const int count = ReadNumber(fields[2]);
    Require(fields[0] == FieldText(Asset::Stone_0) && fields[1] == FieldText(chip), Error::CantExchange);
    Require(count > 0 && count <= most - Count(account), Error::CantExchange);

    Inventory& inventory = account.Edit<Inventory>();
    inventory.Take(Asset::Stone_0, count * constants::stonesPerFriendlyChip, Error::NotEnoughStone);
    inventory.Give(chip, count);
    // This Count also stops the clock if the purchase filled the stock.
    request.Answer(Fields("|", inventory.Count(Asset::Stone_0), Count(account)));
}

}  // namespace standin
