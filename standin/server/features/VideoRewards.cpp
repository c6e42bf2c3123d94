/*
 * Pays stones for a signed claim that the client sends. The claim passes three checks, on its
 * signature, its amount and whether the account was already paid for it, before anything is
 * credited; it is then recorded with the account, and the answer is the new stone balance.
 */
#include <algorithm>

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/player/Constants.h"
#include "standin/server/player/Inventory.h"
#include "support/Crypto.h"

namespace standin {
namespace {

constexpr int mostDoubledStones = 200;

struct Videos {
    static constexpr std::string_view key = "videos";

    std::vector<std::string> claims;  // What was paid, so that no claim is paid twice.
};
DESCRIBE_RECORD(Videos, claims);

// An unknown place allows 0, which Pay refuses for any amount, since none is both above 0 and at
// most 0.
int MostStonesAt(const std::string& place) {
    if (place == "shop_stone") return constants::videoRewardMax;
    return place == "reward_stone_twice" ? mostDoubledStones : 0;
}

// Stones for a video that the player watched.
class VideoRewards : public Feature {
public:
    explicit VideoRewards(World& owner) : Feature(owner) { Handle(ProcessCode::TapSellPurchase, &VideoRewards::Pay); }

private:
    // "zone#ad#stones#place#signature". Answers with the new balance.
    void Pay(Request& request) {
        const std::vector<std::string> fields = ReadFields(request.payload, '#', 5);
        // The signature covers the first four fields, joined again by "#", with the salt right
        // after them: for "z#a#5#shop_stone#s", s must be the digest of "z#a#5#shop_stone" plus
        // the salt.
        const std::string claim = List("#", std::span(fields).first(4));
        Require(fields[4] == support::AsciiMd5Hex(claim + world.options.claimSalt), Error::SecurityError);
        const int stones = ReadNumber(fields[2]);
        Require(stones > 0 && stones <= MostStonesAt(fields[3]), Error::InvalidCount);
        std::vector<std::string>& paid = request.Sender().Edit<Videos>().claims;
        Require(std::ranges::count(paid, claim) == 0, Error::PurchaseAlreadyHandled);

        paid.push_back(claim);
        Inventory& inventory = request.Sender().Edit<Inventory>();
        inventory.Give(Asset::Stone_0, stones);
        request.Answer(FieldText(inventory.Count(Asset::Stone_0)));
    }
};

}  // namespace

STANDIN_FEATURE(VideoRewards);

}  // namespace standin
