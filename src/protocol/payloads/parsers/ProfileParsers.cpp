/*
 * Turns the text of account and profile answers into records. In a profile '#' parts the fields,
 * and a field that holds a list is cut again by '$', by '^' or by fixed widths. Fields and
 * TextCursor read from left to right and remember their place, so the order of the reads is the
 * layout of the text. GetProfile takes plain fields in runs and hands the lists between them to
 * the helpers and to GetPresets.
 */
#include "protocol/payloads/parsers/Fields.h"
#include "protocol/payloads/parsers/Parsers.h"
#include "protocol/wire/CardCode.h"

namespace Lumo::Tarvelund::GameClient::StringUtilities {
namespace {

std::optional<std::vector<std::string>> GetAssets(std::string_view text) {
    return ReadListUnlessEmpty<std::string>(text, "$", DropEmpty);
}

// Each entry is a digit for the state, then perhaps the progress in hexadecimal. An achievement's number is its place,
// which one left out does not shift. A profile always has its achievements.
std::vector<Achievement> GetAchievement(std::string_view text) {
    Require(!text.empty(), "A profile has no achievements");
    int next = 0;
    return ReadEntries(
        text, "$",
        [&](std::string_view entry) {
            // Taken before the entry is read, so one that fails has still used its number: if the
            // second of three fails, the others are 0 and 2.
            const int number = next++;
            TextCursor cursor(entry);
            Achievement achievement{.State = static_cast<AchievementState>(cursor.Number(1)), .Number = number};
            // The progress is kept as decimal text: "21f" gives state 2 and progress "31". An
            // entry of one digit leaves Progress unset.
            if (cursor.Remaining() > 0) achievement.Progress = std::to_string(cursor.Hex(cursor.Remaining()));
            return achievement;
        },
        "an achievement");
}

Preset ReadPreset(std::string_view text) {
    TextCursor cursor(text);
    Preset preset{.HeroType = static_cast<HeroType>(cursor.Number(2)), .PresetNumber = cursor.Text(1)};
    // A rest shorter than one card code is ignored. Each name is followed by a space, the last one
    // too.
    while (cursor.Remaining() >= CardCodeWidth)
        preset.CardsCode.push_back(CardCodeName(cursor.Hex(CardCodeWidth)) + ' ');
    return preset;
}

// Two digits a hero; a pair that is not a number is left out. An odd last character is ignored.
std::vector<HeroType> ReadUnlockedHeroes(std::string_view text) {
    std::vector<HeroType> heroes;
    std::size_t at = 0;
    // Text(2) moves on even when the pair is no number, so the loop ends: "01x203" keeps 01 and 03
    // and reports place 1.
    for (TextCursor cursor(text); cursor.Remaining() >= 2; ++at) {
        if (const auto hero = TryReadValue<HeroType>(cursor.Text(2)))
            heroes.push_back(*hero);
        else
            LeaveOut("an unlocked hero", at, support::FormatError("A hero is not a number"));
    }
    return heroes;
}

std::vector<CommanderPoint> ReadCommanderPoints(std::string_view text) {
    std::vector<CommanderPoint> points;
    for (const std::string& piece : support::Split(text, '^')) {
        if (support::IsBlank(piece)) continue;
        CommanderPoint& point = points.emplace_back();
        // The result is not looked at: a piece that is not blank adds a point even if its three
        // fields cannot all be read.
        Fields(piece, "@").TryRead(point.HeroId, point.WinPercent, point.GamePercent);
    }
    return points;
}

}  // namespace

std::vector<Account> GetPlayerForCurrentDeviceResponse(std::string_view desc) {
    Require(!desc.empty(), "The device has no accounts");
    return ReadEntries(
        desc, "#",
        [](std::string_view text) {
            Account account;
            Fields(text, "'").Read(account.Accountype, account.User, account.NickName);
            return account;
        },
        "an account of the device");
}

AccountRecoveryModel GetAccountRecovery(std::string_view desc) {
    Fields fields(desc, "#");
    AccountRecoveryModel account{.IsRecovered = fields.Next<int>() == 1};
    // The name and password are read only after a 1; with another number they stay as built.
    if (account.IsRecovered) fields.Read(account.Username, account.Password);
    return account;
}

DevicePlayer DevicePlayers(std::string_view desc) {
    return {.Username = ReadSubTag(desc, "pusr"), .DeviceCode = ReadSubTag(desc, "deco")};
}

Profile GetProfile(std::string_view desc) {
    Fields fields(desc, "#");
    Profile p;
    fields.Read(p.NickName, p.Win, p.Lose, p.Xp, p.Level, p.GainedXpToNextLevel, p.TotalXpToNextLevel, p.ShamanPlayed,
                p.RoguePlayed, p.PaladinPlayed, p.WarlockPlayed, p.HunterPlayed, p.PriestPlayed, p.MagePlayed,
                p.WarriorPlayed, p.WinnerTournamentCount);
    p.Assets = GetAssets(fields.Next());
    fields.Read(p.BuyArmorCost, p.PeriodicScore, p.PeriodicLeagueNumber, p.PeriodicSubLeagueNumber);
    p.AchievementsList = GetAchievement(fields.Next());
    p.UnlockedHeroes = NonEmpty(ReadUnlockedHeroes(fields.Next()));
    // GetPresets fails on an empty list, and Attempt takes that up here. The field is consumed
    // either way, so the reads below stay in step.
    p.Presets = Attempt(GetPresets, fields.Next());  // Bad decks do not spoil the profile.
    fields.Read(p.NotificationID, p.TrainingLevel);
    p.Lang = ReadNameOrNumber<Language>(fields.Next());
    fields.Read(p.WinsInLastFive, p.status, p.LastCountry, p.IntervalDailyReward, p.EncodedProfileId);
    return p;
}

std::vector<Preset> GetPresets(std::string_view desc) {
    auto presets = ReadEntries(desc, "$", ReadPreset, "a deck", DropEmpty);
    Require(!presets.empty(), "There are no decks");
    return presets;
}

ProfileSummary GetProfileSummary(std::string_view desc) {
    Fields fields(desc, "#");
    ProfileSummary s;
    fields.Read(s.Win, s.Lose, s.Xp, s.WinnerTournamentCount, s.AchievementProgress, s.PeriodicScore, s.NickName,
                s.Rank, s.Status, s.LastCountry);
    // The first ten fields are required. The points, and the seven numbers after them, may be
    // missing from the end.
    if (!fields.AtEnd()) s.CommanderPoints = ReadCommanderPoints(fields.Next());
    fields.ReadOptional(s.PowerOfArmy, s.GlobalRank, s.LeagueID, s.SubLeagueID, s.NumOf1st, s.NumOf2nd, s.NumOf3rd);
    return s;
}

}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
