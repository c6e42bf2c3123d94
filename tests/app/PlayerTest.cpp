/*
 * Drives the player model the way the game does, by handing it whole profile records and server
 * constants, and reads back what it makes of them. Load builds a fresh record, lets the test edit
 * it and passes it to the one player of the fixture, so a second Load shows what survives from the
 * first. The server's constants and the adventure totals are not part of the player: they are set
 * through ConstantVariables and UIAdventureInfo, and have to be set before the value that rests on
 * them is read.
 */
#include <gmock/gmock.h>

#include "app/player/ConstantVariables.h"
#include "app/player/Player.h"
#include "engine/platform/Settings.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "protocol/payloads/ConstantRecords.h"
#include "tests/harness/EngineTest.h"

namespace Lumo::Tarvelund {
namespace {

using Record = GameClient::Profile;

class PlayerTest : public tests::EngineTest {
protected:
    void Load(const std::function<void(Record&)>& edit = {}) {
        Record record;
        // Ten assets, none of them owned. Tests that own a look add it afterwards or go beyond
        // this list.
        record.Assets.emplace(10, "0");
        if (edit) edit(record);
        player.UpdateProfile(record);
    }

    Player player{CompetSide::Own};
};

TEST_F(PlayerTest, HasDefaultsBeforeAnyProfile) {
    // Without a profile there is nothing to hold the stones, so the 5 is dropped.
    player.SetStone(5);
    EXPECT_EQ(player.Stone(), 0);
    EXPECT_THAT(player.UnlockedHeros(), testing::ElementsAre(HeroType::Hunter));
    EXPECT_EQ(player.NickName(), "player");
    EXPECT_EQ(player.CurrentLeague(), 100);
    EXPECT_EQ(player.FavoriteHero(), "-");
    EXPECT_EQ(player.GetCardPreset(HeroType::Mage, 1).HeroType, HeroType::UnknownType);
}

TEST_F(PlayerTest, KeepsItsNameWhenAProfileHasNone) {
    Load([](Record& record) { record.NickName = " Sohrab "; });
    // This second record has no name, and the one from the first, trimmed of its spaces, stays. A
    // training level of 0 is read as 1.
    Load([](Record& record) { record.TrainingLevel = "0"; });
    EXPECT_EQ(player.NickName(), "Sohrab");
    EXPECT_EQ(player.TrainingLevel(), 1);
    EXPECT_EQ(Player(CompetSide::Opp).NickName(), "player");
}

TEST_F(PlayerTest, RoundsItsShareOfWinsToEven) {
    // 1 of 8 is 12.5 and goes down to 12, while 3 of 8 is 37.5 and goes up to 38. No games at all
    // give 0 and no division by zero.
    for (const auto [wins, losses, percent] : {std::array{1, 2, 33}, {1, 7, 12}, {3, 5, 38}, {0, 0, 0}}) {
        Load([=](Record& record) {
            record.Win = std::to_string(wins);
            record.Lose = std::to_string(losses);
        });
        EXPECT_EQ(player.WinPercent(), percent) << wins << ":" << losses;
    }
}

TEST_F(PlayerTest, WearsOnlyTheLooksThatItOwns) {
    Load();
    player.SetCurrentHero(HeroType::Mage);
    player.SetCurrentHeroFace(Asset{7});
    player.SetCurrCardFrame(Asset{40});
    EXPECT_EQ(player.CurrentHeroFace(), Asset::Null);
    EXPECT_EQ(player.CurrCardFrame(), Asset::Null);

    player.SetAssetValue(Asset{19}, 1);  // Beyond the end of the list that came.
    player.SetAssetValue(Asset{40}, 1);
    // Face 7 was chosen but is still not owned, so the owned 19 is worn. The frame chosen above
    // counts as soon as 40 is owned, without being set again.
    EXPECT_EQ(player.CurrentHeroFace(), Asset{19});
    EXPECT_EQ(player.CurrCardFrame(), Asset{40});
    EXPECT_EQ(player.GetHeroFace(HeroType::Priest), Asset::Null);
}

TEST_F(PlayerTest, StoresItsPasswordProtectedButStillReadsAPlainOne) {
    player.SetPassword("simorgh7");
    EXPECT_THAT(Settings::GetString("Own.Password"), testing::Not(testing::HasSubstr("simorgh7")));
    EXPECT_EQ(player.Password(), "simorgh7");
    // Written past SetPassword, this value is not in the protected form, and it is read as it
    // stands.
    Settings::SetString("Own.Password", "older-one");
    EXPECT_EQ(player.Password(), "older-one");
}

TEST_F(PlayerTest, ComparesDecksWithoutRegardToOrder) {
    Load([](Record& record) {
        record.Presets.emplace();
        for (const auto& [hero, codes] : {std::pair{HeroType::Hunter, std::vector<std::string>{"G002", " G001"}},
                                          {HeroType::Mage, {"G001", "G001"}}}) {
            Preset& deck = record.Presets->emplace_back();
            deck.HeroType = hero;
            deck.PresetNumber = "1";
            deck.CardsCode = codes;
        }
    });
    EXPECT_FALSE(player.PresetModified(HeroType::Hunter, {"G001", "G002"}));
    // The size is the same but G001 is there twice, so copies count and a comparison as sets would
    // not do.
    EXPECT_TRUE(player.PresetModified(HeroType::Hunter, {"G001", "G001"}));
    int copies = 0;
    // Both decks hold G001, the Hunter's once and the Mage's twice. The answer is the Mage with
    // the 2 copies, and spaces round a code are ignored.
    EXPECT_EQ(player.IsCardInPreset("G001 ", copies), HeroType::Mage);
    EXPECT_EQ(copies, 2);
}

TEST_F(PlayerTest, FindsItsLevelInTheServersBands) {
    player.SetTotalXp(180);
    EXPECT_EQ(player.Level(), 0) << "Before the constants";

    // The empty entry is passed over, which leaves bands from 0, 100 and 250. So 180 is level 2
    // with 80 in it, and 5000 stays in the last band with 4750. That 180 comes last matters to the
    // range below, 100 to 249.
    ConstantVariables::UpdateData({.Xps = {{"0", "100", "", "250"}}});
    for (const auto [xp, level, inLevel] : {std::array{99, 1, 99}, {100, 2, 0}, {5000, 3, 4750}, {180, 2, 80}}) {
        player.SetTotalXp(xp);
        EXPECT_EQ(player.Level(), level) << xp;
        EXPECT_EQ(player.LevelXp(), inLevel) << xp;
    }
    EXPECT_EQ(player.LevelRange(), 149);
}

TEST_F(PlayerTest, ItsShareOfTheAdventureIsRoundedDown) {
    UIAdventureInfo::domination = 2;
    for (const auto [total, percent] : {std::pair{3, 66}, {0, 0}}) {
        UIAdventureInfo::totalDominion = total;
        EXPECT_EQ(player.AdventureXpPercent(), percent);
    }
}

TEST(ConstantVariables, CloseWhatTheServerHasNotOpened) {
    using namespace ConstantVariables;
    EXPECT_FALSE(AccessLevel(AccessLevels::BattleField, 99));
    EXPECT_FALSE(IsHeroAvailable(HeroType::Hunter));
    EXPECT_EQ(GetStonesPerVideoOnShop(3), 20);
    EXPECT_EQ(GetStonesPerVideoOnShop(10), 40);

    // Opens one feature from level 4. Shop has no entry, so it stays shut even at 99 and its level
    // reads 0.
    UpdateData({.AccessLevels = {{1, 4}}});
    EXPECT_FALSE(AccessLevel(AccessLevels::Friendly, 3));
    EXPECT_TRUE(AccessLevel(AccessLevels::Friendly, 4));
    EXPECT_FALSE(AccessLevel(AccessLevels::Shop, 99));
    EXPECT_EQ(AccessLevel(AccessLevels::Shop), 0);
}

}  // namespace
}  // namespace Lumo::Tarvelund
