/*
 * Redeems typed gift codes for goods and cards. The constructor loads gifts.yaml into gifts_, and
 * Redeem looks the normalised input up there, notes the code in the account's Redeemed record,
 * fills the Inventory and reports the goods to the TicketLeague.
 */
#include <map>
#include <set>

#include "standin/server/Content.h"
#include "standin/server/World.h"
#include "standin/server/features/TicketLeague.h"
#include "standin/server/player/Inventory.h"
#include "support/Text.h"

namespace standin {
namespace {

struct Redeemed {
    static constexpr std::string_view key = "gifts";
    static constexpr bool lasting = true;

    // Holds the codes as gifts.yaml writes them, not as the player typed them.
    std::set<std::string> codes;
};
DESCRIBE_RECORD(Redeemed, codes);

// Upper case, with the digits of any script as ASCII.
std::string Normalised(std::string_view typed) {
    // For example, " abc۱۲ " becomes "ABC12".
    std::u32string code = support::ToUtf32(support::ToUpper(support::Trim(typed)));
    for (char32_t& character : code) {
        if (const auto digit = support::DigitValue(character)) character = U'0' + *digit;
    }
    return support::ToUtf8(code);
}

// The codes of gifts.yaml, each good once for every account.
class GiftCodes : public Feature {
public:
    explicit GiftCodes(World& owner) : Feature(owner) {
        ReadEntries(world.options.content / "gifts.yaml", [&](const YAML::Node& gift) {
            // The key is stored as written, so a code must stand in the file in the form that
            // Normalised returns, or no input will match it. A repeated code replaces the earlier
            // gift, and a gift without cards gets an empty list.
            gifts_[gift["code"].as<std::string>()] = {ReadGoods(gift["goods"]),
                                                      gift["cards"].as<std::vector<std::string>>(Cards())};
        });
        Handle(ProcessCode::GetRewardByCode, &GiftCodes::Redeem);
    }

private:
    using Cards = std::vector<std::string>;

    struct Gift {
        std::vector<Goods> goods;
        Cards cards;
    };

    // Answers with the stones gained.
    void Redeem(Request& request) {
        const auto gift = gifts_.find(Normalised(request.payload));
        Require(gift != gifts_.end(), Error::RewardCodeDoesNotExists);
        // The insertion is itself the test: it fails if the code is already in the set. An unknown
        // code was refused above, so it is never recorded.
        Require(request.Sender().Edit<Redeemed>().codes.insert(gift->first).second, Error::RewardCodeIsUsed);

        Inventory& inventory = request.Sender().Edit<Inventory>();
        // The answer is the difference in stones, so a gift without any answers 0.
        const int stonesBefore = inventory.Count(Asset::Stone_0);
        for (const Goods& goods : gift->second.goods) inventory.Give(goods.asset, goods.count);
        for (const std::string& card : gift->second.cards) inventory.cards[card] += 1;
        world.Get<TicketLeague>().CountBought(request.Sender(), gift->second.goods);
        request.Answer(FieldText(inventory.Count(Asset::Stone_0) - stonesBefore));
    }

    std::map<std::string, Gift> gifts_;
};

}  // namespace

STANDIN_FEATURE(GiftCodes);

}  // namespace standin
