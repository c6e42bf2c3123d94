/*
 * Feeds small inputs to the app's helper functions and compares the answers with fixed results:
 * texts for durations, wrapped lines, merged records, scaled prices, charts, template lookup and
 * stored settings. Tests that need labels, assets or settings run on the engine fixture, here
 * aliased as HelpersTest, and the others are plain tests. Language and domain are global to
 * GameStringTable, so the order in which a test sets them decides what its later lines see.
 */
#include <gmock/gmock.h>

#include "app/Base.h"
#include "app/content/GameStringTable.h"
#include "app/helpers/Factory.h"
#include "app/helpers/GeneralEM.h"
#include "app/helpers/LumoEM.h"
#include "app/helpers/SettingsStoreEx.h"
#include "engine/ui/Label.h"
#include "protocol/payloads/AdventureRecords.h"
#include "protocol/payloads/MarketRecords.h"
#include "protocol/payloads/ProfileRecords.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"

namespace Lumo::Tarvelund {
namespace {

using HelpersTest = tests::EngineTest;

TEST(Durations, ShowOnlyTheUnitsThatTheyNeed) {
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit. Without days the hours run on
    // past 24, to 25.
    const std::vector<std::tuple<int, bool, std::string>> cases{
        {59, true, "00:59"},        {3600, false, "01:00:00"},   {90061, true, "1:01:01:01"},
        {90061, false, "25:01:01"}, {86400, true, "1:00:00:00"},
    };
    for (const auto& [seconds, withDays, text] : cases) EXPECT_EQ(Base::GetTimeFromSeconds(seconds, withDays), text);
}

TEST_F(HelpersTest, AShapedLineIsBrokenFromItsRightEnd) {
    TextSettings settings = Make("A: {use: Kit/Paragraph}")->GetComponent<Label>()->Settings();
    EXPECT_EQ(GeneralEM::WrapLine("aa bb cc", settings), "aa bb cc ");
    // There is room for "bb cc " and 2 units more. Counted from the right, "aa " no longer fits
    // and starts the next line, and the long word, too wide for any line, gets one to itself.
    settings.extent.x = TextLayout::PreferredWidth("bb cc ", settings) + 2;
    EXPECT_EQ(GeneralEM::WrapLine("unbreakable aa bb cc", settings), "bb cc \naa \nunbreakable ");
}

// Only shaped Persian stands in display order. An English line that is broken from its right end reads back to front.
TEST_F(HelpersTest, ALabelIsWrappedFromWhereItsLanguageStartsToRead) {
    using Language = GameStringTable::Language;
    const auto label = Make("A: {use: Kit/Paragraph, size: [400, 100]}")->GetComponent<Label>();
    const float room = TextLayout::PreferredWidth("aa , bb , cc ", label->Settings()) + 2;
    label->rectTransform()->SetSize({room, 100});
    // The Persian line is already in display order. The Latin one is not, for the shaper leaves it as it is.
    const std::tuple<Language, std::string, std::string> cases[]{
        {Language::English, "aa , bb , cc , dd\nxx", "aa , bb , cc\n, dd\nxx"},
        {Language::Persian, "\uFEE1 aa , bb , cc\nxx", "aa , bb , cc \n\uFEE1 \nxx"},
        {Language::Persian, "aa , bb , cc , dd", "aa , bb , cc\n, dd"},
    };
    // The last case has Persian as its language but no Persian letter in its text, and it breaks
    // from the left like the English one. The language alone does not choose the direction.
    for (const auto& [language, text, lines] : cases) {
        GameStringTable::SetCurrentLanguage(language);
        GeneralEM::SetTextAndWrap(*label, text);
        EXPECT_EQ(label->Text(), lines) << support::EnumName(language) << ": " << text;
    }
}

TEST(AdventureRecords, AMergeKeepsWhatThePartialOneLacks) {
    Adventure kept;
    kept.State = AdventureState::Open;
    kept.XPReward = 30;
    kept.OwnCardList = {{"G001"}};
    Adventure partial;
    partial.Color = 1500;
    // A zero that was set is a value like any other and has to arrive in the kept record.
    partial.PictureNameOurCommander = 0;

    LumoEM::UpdateData(kept, partial);
    EXPECT_EQ(kept.State, AdventureState::Open);
    EXPECT_EQ(kept.XPReward, 30);
    EXPECT_TRUE(kept.OwnCardList);
    // The merge also caps the colour: 1500 comes out as 999.
    EXPECT_EQ(kept.Color, 999);
    EXPECT_EQ(kept.PictureNameOurCommander, 0);
}

TEST(StorePrices, KeepTheProportionOfADiscount) {
    struct Case {
        std::string main, discounted, store, newMain;
    };
    // Without a discounted price the store's price becomes the main one. With 400 cut to 200 the
    // store's $5 is half, so the main price becomes $10, and the currency sign stays in front.
    for (const Case& each : {Case{"400", "", "$3", "$3"}, {"400", "200", "$5", "$10"}, {"11", "10", "10", "12"}}) {
        MarketPackageItem item;
        item.MainPrice = each.main;
        item.DiscountedPrice = each.discounted;
        LumoEM::UpdateStorePrice(item, each.store);
        EXPECT_EQ(item.MainPrice, each.newMain);
    }
}

TEST(ProfileCharts, PassOverHeroesThatDoNotExist) {
    ProfileSummary summary;
    // Heroes 2 and 5 tie at 40 percent and 2 is the answer. The chart has nine places, with hero n
    // at index n - 1 and percents as fractions, so 0 and 77 have no place in it.
    for (const auto [hero, percent] : {std::pair{2, 40}, {5, 40}, {0, 10}, {77, 10}}) {
        CommanderPoint& point = summary.CommanderPoints.emplace_back();
        point.HeroId = hero;
        point.GamePercent = percent;
    }
    EXPECT_EQ(LumoEM::MostPlayedHero(summary), 2);
    EXPECT_THAT(LumoEM::GetGamesChart(summary),
                testing::Pointwise(testing::FloatEq(), {0.f, .4f, 0.f, 0.f, .4f, 0.f, 0.f, 0.f, 0.f}));
}

TEST_F(HelpersTest, TheFactoryPrefersTheVariantOfTheDomainAndLanguage) {
    AddAsset("Protoforms/UI/Sign", "Plain:");
    AddAsset("Protoforms/UI/_IR/Sign", "Domain:");
    AddAsset("Protoforms/UI/_IR/Fa/Sign", "Language:");
    // The slash inside the name makes no difference, for the same asset is found as with "Sign".
    EXPECT_EQ(Factory::Ui::LoadGUI("Si/gn")->Name(), "Language");
    GameStringTable::SetCurrentLanguage(GameStringTable::Language::English);
    EXPECT_EQ(Factory::Ui::LoadGUI("Sign")->Name(), "Domain");
    GameStringTable::SetCurrentDomain(GameStringTable::Domain::COM);
    EXPECT_EQ(Factory::Ui::LoadGUI("Sign")->Name(), "Plain");

    // The message names the places from the most special to the plainest, the same order in which
    // the lines above prefer them.
    tests::ExpectError("Searched Paths: Protoforms/UI/_COM/En/None | Protoforms/UI/_COM/None | Protoforms/UI/None");
    EXPECT_FALSE(Factory::Ui::LoadGUI("None"));
}

TEST_F(HelpersTest, StoredRecordsComeBackOrStartAfresh) {
    EXPECT_EQ(SettingsStoreEx::Deserialize<AdventurerLocation>("trips/last").TargetID, 0);
    SettingsStoreEx::Serialize("trips/last", AdventurerLocation{.TargetID = 7});
    EXPECT_EQ(SettingsStoreEx::Deserialize<AdventurerLocation>("trips/last").TargetID, 7);

    Settings::SetString("Trip", "x");
    // Text that is no record at all gives a fresh one, while a record that opens and then breaks
    // off throws.
    EXPECT_EQ(SettingsStoreEx::GetClass<AdventurerLocation>("Trip").TargetID, 0);
    Settings::SetString("Trip", "{broken");
    EXPECT_THROW(SettingsStoreEx::GetClass<AdventurerLocation>("Trip"), support::FormatError);

    tests::ExpectError("Can't save the file");
    EXPECT_FALSE(Base::SaveData("../outside", support::AsBytes("x")));
}

}  // namespace
}  // namespace Lumo::Tarvelund
