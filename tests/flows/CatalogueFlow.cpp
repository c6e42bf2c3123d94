/*
 * Feeds small XML texts to the game's catalogues as if they had just been downloaded, then asks
 * the managers what they made of them. The last two flows turn to the player's own cards, whose
 * list comes from the test's server, once with an answer written by hand. A flow signs in before
 * it touches a manager, announces an error before the step that logs it, and queues an answer
 * before the request that it is for.
 */
#include "app/content/Achievements.h"
#include "app/content/CardPicsManager.h"
#include "app/content/CountryManager.h"
#include "app/content/HeroManager.h"
#include "app/content/StickerManager.h"
#include "app/player/PlayerCards.h"
#include "engine/render/Sprite.h"
#include "meta/collection/CampCardPreset.h"
#include "meta/collection/UICard.h"
#include "protocol/session/Network.h"
#include "protocol/wire/CardCode.h"
#include "standin/server/player/Inventory.h"
#include "support/Bytes.h"
#include "support/Bzip2.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// As the server packs a long list: the text's length in four bytes, low first, then its bzip2 stream, in base 64.
std::string Packed(const std::string& text) {
    support::Bytes bytes = support::Bzip2Compress(support::AsBytes(text));
    // Each byte goes in at the front, so the highest goes first for the lowest to end up first: a
    // text of 300 bytes is headed by 44, 1, 0, 0.
    for (const int shift : {24, 16, 8, 0}) bytes.insert(bytes.begin(), static_cast<std::uint8_t>(text.size() >> shift));
    return support::ToBase64(bytes);
}

// One root element around the entries lets a flow pass several side by side. The text is read
// within the call, so a parse error reaches the caller as an exception.
void Reload(NetContent& catalogue, const std::string& entries) {
    catalogue.contents.at(0).SetSavedContentText("<all>" + entries + "</all>");
    catalogue.OnDownloadCompleted();
}

FLOW(Catalogues, ReadCardsAndKeepThoseBeforeABrokenOne) {
    SignIn();
    // The energy of H002 is no number, which ends the reading. S403 and H001 stand before it and
    // stay usable.
    EXPECT_THROW(Reload(*CardManager::Instance(), R"(
        <card><code>S403</code><type>Hero</type><energy>9</energy><story_en>a_b</story_en><class_fa>ab</class_fa></card>
        <card><code>H001</code><type>Magic</type></card>
        <card><code>H002</code><energy>many</energy></card>)"),
                 support::FormatError);
    EXPECT_EQ(CardManager::GetSpecByCode(" S403 ")->story_en, "a\nb");

    tests::ExpectError("pics/S403");
    const auto special = CardManager::CreateUICard("S403");
    EXPECT_EQ(special->rarityCode, 9);
    EXPECT_FALSE(special->IsMagic() || special->IsRedCard());
    EXPECT_TRUE(CardManager::CreateUICard("H001")->IsMagic());

    tests::ExpectError("Card spec is null! Code: H002");
    CampCardPreset::CopyFrom({.CardsCode = {"S403 ", "H001 ", "H002 "}});
    // The preset counts its codes, known or not, but the chart has just the two with a spec: H001
    // names no energy and falls in slot 0, S403 with energy 9 falls in slot 7.
    EXPECT_EQ(CampCardPreset::Count(), 3);
    EXPECT_THAT(CampCardPreset::GetEnergyStat(), ElementsAre(1, 0, 0, 0, 0, 0, 0, 1, 0, 0));
}

FLOW(Catalogues, RefuseAPictureOutsideTheFolderAndRefetchADamagedOne) {
    SignIn();
    CardPicsManager& pictures = *CardManager::Instance()->cardPics;
    const NetContent::Content good{"G001"}, damaged{"G002"};
    good.SetSavedContentBytes(support::Bytes(32768));
    damaged.SetSavedContentBytes(support::Bytes(100));
    std::string manifest = R"(<version client="0.1" file="G003" version="1"/>)";
    for (const auto& entry : {good, damaged, NetContent::Content{"/../../G004"}}) {
        // The saved version equals the manifest's, so G002 does not look out of date. Its 100
        // bytes give it away, and its version ends at 0, which no longer matches.
        entry.SetVersion("1");
        manifest += "<version client='" + Base::network().Version() + "' file='" + entry.name + "' version='1'/>";
    }
    tests::ExpectError("Refused the picture name /../../G004");
    Reload(pictures, manifest);

    EXPECT_EQ(pictures.contents.size(), 3);
    EXPECT_FALSE(CardManager::GetTextureByCode("G001")->Dxt1Blocks().empty());
    EXPECT_EQ(CardManager::GetSpriteByCode("G002")->name, "pics/G002");
    EXPECT_EQ(damaged.Version(), "0");
}

FLOW(Catalogues, FollowAchievementChains) {
    SignIn();
    Reload(*Achievements::Instance(), R"(
        <achievement id="0"><group>7</group><desc_en>Win #</desc_en><max>5</max></achievement>
        <achievement id="1"><group>7</group><max>20</max></achievement>
        <achievement id="2"><max>1</max></achievement>)");
    EXPECT_EQ(Achievements::Get(0)->desc_en, "Win 5");
    EXPECT_FALSE(Achievements::Get(2));

    using enum AchievementState;
    // With "5" the first achievement reaches its max and can be claimed though it is still Locked,
    // while the second wants 20. "x" and "" count as no progress. The current item is the first
    // that is not Used, or the last once both are.
    const struct {
        AchievementState first, second;
        const char* progress;
        int current, claimable, unlocked;
    } cases[] = {{Locked, Locked, "x", 0, 0, 0}, {Locked, Locked, "5", 0, 1, 1}, {Unlocked, Locked, "", 0, 1, 1},
                 {Used, Locked, "6", 1, 0, 1},   {Used, Unlocked, "", 1, 1, 2},  {Used, Used, "", 1, 0, 2}};
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        // The catalogue has no entry for id 2, for it came without a group. Its record is Used in
        // each row, yet must not raise the unlocked count.
        const Achievement records[] = {{row.first, 0, row.progress}, {row.second, 1, row.progress}, {Used, 2, ""}};
        Achievements::UpdateData(records);
        EXPECT_EQ(Achievements::Instance()->groups.at(0).CurrentItem()->id, row.current);
        EXPECT_EQ(Achievements::HasNewAchievement(), row.claimable);
        EXPECT_EQ(Achievements::UnlockedItems, row.unlocked);
    }
}

FLOW(Catalogues, NameHeroesFlagsAndStickers) {
    SignIn();
    EXPECT_EQ(HeroManager::GetHeroName(HeroType::Hunter, Asset::HeroPic_18_Hunter2), "زریر");
    EXPECT_EQ(HeroManager::GetHeroImage(HeroType::Hunter, Asset::HeroPic_19_Mage2_Malco)->name, "Hero/SecondFace_3");
    EXPECT_FALSE(HeroManager::GetHeroImage(HeroType::Count, Asset::Null) || HeroManager::GetAltImage(0));
    EXPECT_EQ(HeroManager::GetHeroTypeFromCode("h001"), HeroType::UnknownType);

    ASSERT_FALSE(CountryManager::countries.empty());
    for (const auto& country : CountryManager::countries) {
        EXPECT_EQ(CountryManager::GetCountyFlagByCode(country.code)->name, "Flag/" + country.code);
    }
    EXPECT_EQ(CountryManager::GetCountyFlagByCode("ir")->name, "Flag/IR");
    EXPECT_EQ(CountryManager::GetCountyFlagByCode("??")->name, "Flag/Unknown");

    // The index comes from the id element, 9, not from the attribute, 1, and the XML comment in
    // front is stepped over.
    Reload(*StickerManager::Instance(), R"(<!-- packs --><sticker id="1"><id>9</id><group>3</group></sticker>)");
    EXPECT_EQ(StickerManager::GetStickersByAsset(Asset::StickerPack_3).at(0).index, 9);
    EXPECT_FALSE(StickerManager::IsStickerGroupUnlocked(3));
}

// The server's extra card has a name that holds no rarity; should the catalogue know it, it is left out, and only it.
FLOW(Collection, LeavesOutAnOwnedCardWhoseCodeHoldsNoRarity) {
    SignIn();
    PlayerCards& collection = *Base::game().playerCards;
    CardManager::Instance()->cardSpecs.push_back({.code = "Extra"});
    const int g105 = GameClient::CardCodeNumber("G105").value();
    tests::ExpectError("An owned card whose code has no rarity: Extra");
    server.AnswerNext(
        ProcessCode::GetAvailableCardsForCreatePreset,
        {ProcessCode::GetAvailableCardsForCreatePresetResponse,
         Packed(fmt::format("2#10#5#{}$3#10#5#{}", static_cast<int>(GameClient::CardCode::Extra), g105))});
    collection.GetCardsFromServer();
    robot.WaitUntil([&] { return collection.GetCardByCode("G105")->count == 3; }, "the refill");
    EXPECT_THAT(UICard::CodesOf(collection.GetCards("0&*")), ElementsAre("G105"));
}

FLOW(Collection, FiltersPagesAndNoticesNewCards) {
    SignIn([](standin::Account& made) { made.Edit<standin::Inventory>().cards["G105"] = 3; });
    PlayerCards& collection = *Base::game().playerCards;
    // A filter is the least number of copies, then & and a group letter, or * for any group. A
    // third part, or no & at all, matches nothing.
    EXPECT_THAT(UICard::CodesOf(collection.GetCards("3&*")), ElementsAre("G105"));
    EXPECT_THAT(collection.GetCards("0&*&G"), IsEmpty());
    EXPECT_THAT(collection.GetCards("G"), IsEmpty());
    // Five cards in twos make pages of 2, 2 and 1. Page 7 lies past the end, and the last page is
    // given in its place.
    EXPECT_EQ(collection.GetPageCount("0&H", 2), 3);
    EXPECT_THAT(UICard::CodesOf(collection.GetCards("0&H", 2, 7)), ElementsAre("H401"));
    // Reading the flag must also clear it, or the wait below would end before the refill.
    EXPECT_TRUE(collection.IsModified());
    EXPECT_EQ(collection.GetNewCount(HeroType::Hunter), 0);

    server.EditAccount(account.id,
                       [](standin::Account& stored) { stored.Edit<standin::Inventory>().cards["H201"] = 1; });
    // The second call comes while the first is unanswered and sends nothing: the two requests
    // counted below are the sign-in's and one from here.
    collection.GetCardsFromServer();
    collection.GetCardsFromServer();
    robot.WaitUntil([&] { return collection.IsModified(); }, "the refill");
    EXPECT_EQ(server.Requests(ProcessCode::GetAvailableCardsForCreatePreset).size(), 2);
    EXPECT_EQ(collection.GetNewCount(HeroType::Hunter), 1);
    collection.GetCardByCode("H201")->SetSeen(true);
    EXPECT_EQ(collection.GetNewCount(HeroType::Hunter), 0);
}

}  // namespace
}  // namespace Lumo::Tarvelund
