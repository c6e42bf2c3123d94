/*
 * Checks the payloads that describe players: the full profile, decks, the summary, linked
 * accounts, and the text helpers behind them. ProfileText supplies a valid profile in which a test
 * replaces just the fields it is about. The cases separate fields whose faults are tolerated,
 * leaving null or a default, from those that make the whole reply refused.
 */
#include "Replies.h"
#include "protocol/payloads/PayloadText.h"

namespace Lumo::Tarvelund::GameClient {
namespace {

std::string ProfileText(std::map<int, std::string> others = {}, int count = 32) {
    // insert leaves keys that are already there alone, so the caller's texts win over these
    // defaults.
    others.insert({{16, "100$$20"}, {21, "0$11F$2"}, {22, "01039"}, {23, "011000001"}, {26, "English"}});
    return Numbered(count, others);
}

TEST(ProfilePayloads, Profile) {
    // The 33rd field is ignored. An achievement is a state digit and then hex progress, so 11F is
    // Unlocked with 0x1F = 31, and its number is its position. Heroes take two characters each:
    // 01039 gives 01 and 03, and the odd 9 is dropped.
    ExpectReads(
        1019, ProfileText({}, 33),
        "NickName[0] Win[1] Lose[2] Xp[3] Level[4] GainedXpToNextLevel[5] TotalXpToNextLevel[6] ShamanPlayed[7] "
        "RoguePlayed[8] PaladinPlayed[9] WarlockPlayed[10] HunterPlayed[11] PriestPlayed[12] MagePlayed[13] "
        "WarriorPlayed[14] WinnerTournamentCount[15] Assets{[100] [20]} BuyArmorCost[17] PeriodicScore[18] "
        "PeriodicLeagueNumber[19] PeriodicSubLeagueNumber[20] AchievementsList{{State[Locked] Number[0] "
        "Progress[]} {State[Unlocked] Number[1] Progress[31]} {State[Used] Number[2] Progress[]}} "
        "UnlockedHeroes{[Hunter] [Mage]} Presets{{HeroType[Hunter] PresetNumber[1] CardsCode{[G001 ] [G002 ]}}} "
        "NotificationID[24] TrainingLevel[25] Lang[English] WinsInLastFive[27] status[28] LastCountry[29] "
        "IntervalDailyReward[30] EncodedProfileId[31]");
    // Faulty heroes or presets become null and the profile still reads, although the deck message
    // refuses the same 01100G. The language may be a number, but its name must match in case.
    ExpectReads(1019, ProfileText({{16, ""}, {22, "1"}, {23, "01100G"}, {26, "1"}}),
                "Assets[null]...UnlockedHeroes[null] Presets[null]...Lang[Persian]");
    ExpectReads(1019, ProfileText({{16, ""}, {22, "0x"}, {23, "01100G"}, {26, "1"}}),
                "Assets[null]...UnlockedHeroes[null] Presets[null]...Lang[Persian]");
    ExpectRefused(1019, {ProfileText({}, 31), ProfileText({{21, ""}}), ProfileText({{21, "1G"}}),
                         ProfileText({{26, "english"}}), ProfileText({{30, "x"}})});
}

TEST(ProfilePayloads, ADeckHasOneEntryForEachCardNumber) {
    // Two characters for the hero, one for the preset, then three hex digits per card: 115 is 277,
    // the Extra card, and 36e is 878. The last 00 is too short for a card and is dropped. A deck
    // may have no cards.
    ExpectReads(1024, "$03211536e7F700$081",
                "{{HeroType[Mage] PresetNumber[2] CardsCode{[Extra ] [878 ] [G239 ]}} {HeroType[Shaman] "
                "PresetNumber[1] CardsCode{}}}");
    ExpectRefused(1024, {"", "$", "01", "0x1", "01100G"});
}

TEST(ProfilePayloads, Summary) {
    // The blank piece between the carets is skipped, and a share that is no number reads as 0.
    ExpectReads(
        1077, Numbered(18, {{10, "1@50@20^ ^2@7@x"}, {11, "1.5"}}),
        "Win[0] Lose[1] Xp[2] WinnerTournamentCount[3] AchievementProgress[4] PeriodicScore[5] NickName[6] Rank[7] "
        "Status[8] LastCountry[9] CommanderPoints{{HeroId[1] WinPercent[50] GamePercent[20]} {HeroId[2] WinPercent[7] "
        "GamePercent[0]}} "
        "PowerOfArmy[1.5] GlobalRank[12] LeagueID[13] SubLeagueID[14] NumOf1st[15] NumOf2nd[16] NumOf3rd[17]");
    // Ten fields are enough and the later ones get defaults, but a later field that is present
    // must be valid.
    ExpectReads(1077, Numbered(10), "CommanderPoints{} PowerOfArmy[0] GlobalRank[0]");
    ExpectRefused(1077, {Numbered(9), Numbered(13, {{12, "x"}})});
}

TEST(ProfilePayloads, AccountsAndDevicePlayers) {
    // An entry needs three parts, though the name may be empty; a fourth is ignored.
    ExpectReads(1088, "3'a@b.c'Fox'x#4'123'",
                "{Accountype[email] User[a@b.c] NickName[Fox]} {Accountype[device] User[123] NickName[]}");
    ExpectRefused(1088, {"", "3'a", "x'a'b"});
    // The length counts characters: the name has three letters in six bytes. Tags are read in
    // either case.
    for (const int code : {1002, 1008}) ExpectReads(code, "PUSR0003علیdeco0002D1", "Username[علی] DeviceCode[D1]");
    ExpectRefused(1002, {"pusr0001a", "pusr0001adeco0009b", "pusr00x1adeco0001b"});
}

TEST(PayloadText, BilingualTextsAndHeroes) {
    using namespace StringUtilities;
    // Only the first two parts are used; a third is dropped.
    EXPECT_EQ(GetBilingualDescription("a--b--c"), (BilingualText{{Language::Persian, "a"}, {Language::English, "b"}}));
    EXPECT_EQ(GetBilingualDescription(""), (BilingualText{{Language::Persian, ""}}));
    EXPECT_EQ(GetHeroType("08"), HeroType::Shaman);
    // Nine still gives an enumerator, Count, so a caller cannot take anything but UnknownType for
    // a hero.
    EXPECT_EQ(GetHeroType("9"), HeroType::Count);
    for (const char* text : {"10", "-1", "", "x"}) EXPECT_EQ(GetHeroType(text), HeroType::UnknownType) << text;
}

TEST(PayloadText, KeywordsAreEmphasisedOnce) {
    // The longer keyword wins, so "overloaded" is wrapped once and not again around "overload".
    // Keywords are found inside words too, and take the list's own capitals.
    EXPECT_EQ(
        StringUtilities::GetFormattedCardDescription("overloaded, OVERLOAD; Brushed آب rushrush unable to attack"),
        "<b>Overloaded</b>, <b>Overload</b>; B<b>Rush</b>ed آب <b>Rush</b><b>Rush</b> <b>Unable to Attack</b>");
}

TEST(PayloadText, DigitsChangeScript) {
    using namespace StringUtilities::Digit;
    // Arabic-Indic and Persian digits are separate ranges; each function changes one and leaves
    // the other as it is.
    EXPECT_EQ(ReplaceArabicIndicWithEnglish("a\u0660\u0669\u06F1"), "a09\u06F1");
    EXPECT_EQ(ReplaceArabicPersianWithEnglish("\u06F0\u06F9\u0661"), "09\u0661");
    EXPECT_EQ(ReplaceEnglishWithArabicIndic("45"), "\u0664\u0665");
    EXPECT_EQ(ReplaceEnglishWithArabicPersian("45"), "\u06F4\u06F5");
}

}  // namespace
}  // namespace Lumo::Tarvelund::GameClient
