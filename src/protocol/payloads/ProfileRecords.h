#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/wire/AccountEnums.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund::GameClient {

// An account that the server knows for this device.
struct Account {
    AccountType Accountype{};
    std::string User;
    std::string NickName;
};
DESCRIBE_RECORD(Account, Accountype, User, NickName);

// The answer to an account recovery. It holds a password: never log it.
struct AccountRecoveryModel {
    bool IsRecovered = false;
    std::string Username;
    std::string Password;
};
DESCRIBE_RECORD(AccountRecoveryModel, IsRecovered, Username, Password);

// A player who enters a match.
struct DevicePlayer {
    std::string Username;
    std::string DeviceCode;
};
DESCRIBE_RECORD(DevicePlayer, Username, DeviceCode);

// One entry of the profile's achievement list.
struct Achievement {
    AchievementState State{};
    int Number = 0;        // The position in the list.
    std::string Progress;  // Decimal, or empty.
};
DESCRIBE_RECORD(Achievement, State, Number, Progress);

// A saved deck.
struct Preset {
    GameClient::HeroType HeroType{};
    std::string PresetNumber;
    std::vector<std::string> CardsCode;  // Each code is followed by a blank.
};
DESCRIBE_RECORD(Preset, HeroType, PresetNumber, CardsCode);

// The player's own profile. Most numbers are kept as the texts that the server sent.
struct Profile {
    std::string NickName;
    std::string Win;
    std::string Lose;
    std::string Xp;
    std::string Level;
    std::string GainedXpToNextLevel;
    std::string TotalXpToNextLevel;
    std::string ShamanPlayed;
    std::string RoguePlayed;
    std::string PaladinPlayed;
    std::string WarlockPlayed;
    std::string HunterPlayed;
    std::string PriestPlayed;
    std::string MagePlayed;
    std::string WarriorPlayed;
    std::string WinnerTournamentCount;
    std::optional<std::vector<std::string>> Assets;  // Counts, indexed by Asset.
    std::string BuyArmorCost;                        // Stones for the score shield.
    std::string PeriodicScore;
    std::string PeriodicLeagueNumber;
    std::string PeriodicSubLeagueNumber;
    std::vector<Achievement> AchievementsList;  // Never empty in a profile that was received.
    std::optional<std::vector<HeroType>> UnlockedHeroes;
    std::optional<std::vector<Preset>> Presets;
    std::string NotificationID;
    std::string TrainingLevel;
    Language Lang{};
    std::string WinsInLastFive;
    std::string status;
    std::string LastCountry;
    int IntervalDailyReward = 0;
    std::string EncodedProfileId;
};
DESCRIBE_RECORD(Profile, NickName, Win, Lose, Xp, Level, GainedXpToNextLevel, TotalXpToNextLevel, ShamanPlayed,
                RoguePlayed, PaladinPlayed, WarlockPlayed, HunterPlayed, PriestPlayed, MagePlayed, WarriorPlayed,
                WinnerTournamentCount, Assets, BuyArmorCost, PeriodicScore, PeriodicLeagueNumber,
                PeriodicSubLeagueNumber, AchievementsList, UnlockedHeroes, Presets, NotificationID, TrainingLevel, Lang,
                WinsInLastFive, status, LastCountry, IntervalDailyReward, EncodedProfileId);

// How a player fares with one hero.
struct CommanderPoint {
    int HeroId = 0;
    int WinPercent = 0;
    int GamePercent = 0;
};
DESCRIBE_RECORD(CommanderPoint, HeroId, WinPercent, GamePercent);

// What anybody may see of a player.
struct ProfileSummary {
    std::string Win;
    std::string Lose;
    std::string Xp;
    std::string WinnerTournamentCount;
    std::string AchievementProgress;
    std::string PeriodicScore;
    std::string NickName;
    std::string Rank;
    std::string Status;
    std::string LastCountry;
    std::vector<CommanderPoint> CommanderPoints;
    float PowerOfArmy = 0;
    int GlobalRank = 0;
    int LeagueID = 0;
    int SubLeagueID = 0;
    int NumOf1st = 0;
    int NumOf2nd = 0;
    int NumOf3rd = 0;
};
DESCRIBE_RECORD(ProfileSummary, Win, Lose, Xp, WinnerTournamentCount, AchievementProgress, PeriodicScore, NickName,
                Rank, Status, LastCountry, CommanderPoints, PowerOfArmy, GlobalRank, LeagueID, SubLeagueID, NumOf1st,
                NumOf2nd, NumOf3rd);

}  // namespace Lumo::Tarvelund::GameClient
