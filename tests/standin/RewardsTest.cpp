/*
 * Checks daily rewards, achievements, gift codes, video claims and news through real requests from
 * a logged-in client. Answers are compared with state read straight from the server, and
 * Server::Advance moves the clock to the exact moment under test. Requests within a test build on
 * one another, so their order matters.
 */
#include <gmock/gmock.h>

#include "TestClient.h"
#include "protocol/payloads/CollectionRecords.h"
#include "protocol/payloads/ConstantRecords.h"
#include "protocol/payloads/ProfileRecords.h"
#include "protocol/payloads/SocialRecords.h"
#include "standin/server/Payload.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "support/Crypto.h"

namespace standin {
namespace {

using namespace std::chrono_literals;
using enum ProcessCode;
using testing::ElementsAre;
using testing::IsEmpty;

class RewardsTest : public StandinTest {
protected:
    int Owned(Asset asset) { return server.Read<Inventory>(id).Count(asset); }
};

TEST_F(RewardsTest, TheDailyRewardIsGrantedOnlyWhenDue) {
    const auto ask = [&] { return client.Ask(GetDailyReward).As<wire::DailyRewardPackage>(); };
    const wire::DailyRewardPackage first = ask();
    EXPECT_EQ(first.TotalSecondsToNext, 15 * 3600);
    EXPECT_TRUE(first.DailyRewardTable.at(0).IsReceived);
    EXPECT_FALSE(first.DailyRewardTable.at(1).IsReceived);

    // The clock starts at 09:00, 15 hours before midnight. With one millisecond left the answer is
    // 1, so the wait is rounded up, and elixir stays at 200 until the due reward makes it 205.
    server.Advance(15h - 1ms);
    EXPECT_EQ(ask().TotalSecondsToNext, 1);
    EXPECT_EQ(Owned(Asset::Stone_0), 320);
    EXPECT_EQ(Owned(Asset::Elixir_1), 200);
    server.Advance(1ms);
    EXPECT_EQ(ask().ConsecutiveDayCount, 2);
    EXPECT_EQ(Owned(Asset::Elixir_1), 205);

    server.Advance(48h);
    const int length = static_cast<int>(first.DailyRewardTable.size());
    // The 48 hours skipped a day, so the count restarts at 1. The loop goes one day past the table
    // to meet the wrap: with 7 rows, day 7 would expect 7 % 7 + 1 = 1.
    for (int day = 0; day <= length; ++day, server.Advance(24h)) EXPECT_EQ(ask().ConsecutiveDayCount, day % length + 1);
}

TEST_F(RewardsTest, AnAchievementIsAnnouncedOnceAndPaidOnce) {
    const auto listed = [&](int number) {
        return client.Ask(GetProfile).As<wire::Profile>().AchievementsList.at(number);
    };
    const auto announced = [&] { return client.Ask(UseMarketItem, "2#1").As<wire::MarketItemReceived>().Achievements; };
    server.EditAccount(id, [](Account& account) { account.Edit<Career>().losses = 17; });
    EXPECT_EQ(listed(4).Progress, "17");
    EXPECT_EQ(client.Ask(GetAchievementAward, "4").error, Error::AchievementIsLocked);
    EXPECT_EQ(client.Ask(GetAchievementAward, "999").error, Error::AchievementNotDefined);

    EXPECT_THAT(announced().value(), ElementsAre("003", "006"));
    // Using another item may announce something new, so this rules out just a repeat of 006.
    EXPECT_THAT(announced().value(), testing::Not(testing::Contains("006")));
    EXPECT_EQ(listed(6).State, wire::AchievementState::Unlocked);
    EXPECT_EQ(client.Ask(GetAchievementAward, "6").payload, "310");
    EXPECT_EQ(client.Ask(GetAchievementAward, "6").error, Error::AlreadyUsedThisAchievement);
    EXPECT_EQ(listed(6).State, wire::AchievementState::Used);
}

TEST_F(RewardsTest, AGiftCodeTellsTheStonesGained) {
    // Lower case and Persian digits name the same code, as the next request finds it used. The
    // payload is the gain, not the balance: 430 - 130 leaves the 300 held before.
    EXPECT_EQ(client.Ask(GetRewardByCode, "nowruz۱۴۰۵").payload, "130");
    EXPECT_EQ(client.Ask(GetRewardByCode, "NOWRUZ1405").error, Error::RewardCodeIsUsed);
    EXPECT_EQ(client.Ask(GetRewardByCode, "NOWRUZ1406").error, Error::RewardCodeDoesNotExists);
    EXPECT_EQ(Owned(Asset::Stone_0), 430);
    EXPECT_EQ(server.Read<Inventory>(id).Copies("S003"), 1);
}

TEST_F(RewardsTest, AVideoIsPaidOnceIfItsClaimIsSigned) {
    const auto claim = [&](int stones, const char* place, const std::string& salt) {
        // The time is fixed, so claims with equal stones and place are identical. The salt goes
        // into the MD5 but is not sent.
        const std::string text = Fields("#", "zone", "1/10/2026 9:00:00 AM", stones, place);
        return client.Ask(TapSellPurchase, text + "#" + support::AsciiMd5Hex(text + salt));
    };
    const std::string salt = Options::Installed().claimSalt;
    EXPECT_EQ(claim(15, "shop_stone", "").error, Error::SecurityError);
    EXPECT_EQ(claim(45, "shop_stone", salt).error, Error::InvalidCount);
    EXPECT_EQ(claim(15, "shop_stone", salt).payload, "315");
    EXPECT_EQ(claim(15, "shop_stone", salt).error, Error::PurchaseAlreadyHandled);
    // Another place permits the 45 stones that shop_stone refused: 315 + 45 = 360.
    EXPECT_EQ(claim(45, "reward_stone_twice", salt).payload, "360");
}

TEST_F(RewardsTest, NewsComesOnceAndFollowsTheLanguage) {
    const auto sync = [&](const std::string& held) {
        return client.Ask(GetRecentMessages, held).As<wire::RecentMessageResponse>();
    };
    const std::string persian = List("#", sync("").RecentMessages, &wire::PlayerMessage::ID);
    EXPECT_THAT(sync(persian).RecentMessages, IsEmpty());
    EXPECT_THAT(sync(persian + "#990").DiscardedMessageIDs, ElementsAre(990));

    client.Ask(SetLanguage, "0");
    const wire::RecentMessageResponse english = sync(persian);
    EXPECT_EQ(english.RecentMessages.at(0).Title, "Welcome to Tarvelund");
    // Comparing the joined ids also pins their order.
    EXPECT_EQ(List("#", english.DiscardedMessageIDs), persian);
}

}  // namespace
}  // namespace standin
