#pragma once

#include <string>
#include <vector>

#include "protocol/wire/Asset.h"
#include "protocol/wire/LeagueEnums.h"
#include "support/DateTime.h"

namespace Lumo::Tarvelund::GameClient {

struct PeriodicLeaguePlayerInfo {
    std::string NickName;
    std::string Rank;
    std::string PeriodicScore;
    PeriodicLeaguePlayerState State{};
};
DESCRIBE_RECORD(PeriodicLeaguePlayerInfo, NickName, Rank, PeriodicScore, State);

// The table of one league.
struct LeagueInfo {
    int Description = -1;  // The string that describes its reward; none unless above 0.
    std::vector<PeriodicLeaguePlayerInfo> PlayersInfo;
};
DESCRIBE_RECORD(LeagueInfo, Description, PlayersInfo);

// The running period: the player's place, the first league and the player's own.
struct PeriodicLeagueLeaderBoard {
    std::string TotalRemainedSeconds;
    std::string PeriodicLeagueNumber;
    std::string PeriodicSubleagueNumber;
    std::string Rank;
    LeagueInfo TopLeagueInfo;
    LeagueInfo MyLeagueInfo;
};
DESCRIBE_RECORD(PeriodicLeagueLeaderBoard, TotalRemainedSeconds, PeriodicLeagueNumber, PeriodicSubleagueNumber, Rank,
                TopLeagueInfo, MyLeagueInfo);

struct TopPeriodicLeaguePlayer {
    std::string Nickname;
    std::string Score;
};
DESCRIBE_RECORD(TopPeriodicLeaguePlayer, Nickname, Score);

// One league of a past period. Leagues and sub-leagues count from 1.
struct PeridicLeague {
    std::string LeagueNumber;
    std::string LeagueSubNumber;
    std::vector<TopPeriodicLeaguePlayer> Players;
};
DESCRIBE_RECORD(PeridicLeague, LeagueNumber, LeagueSubNumber, Players);

struct Periodic {
    std::string PeriodicNumber;
    std::vector<PeridicLeague> PeriodicLeagues;
};
DESCRIBE_RECORD(Periodic, PeriodicNumber, PeriodicLeagues);

// The best players of past periods.
struct ArchieveOfLeaderBoard {
    std::vector<Periodic> Periodics;
};
DESCRIBE_RECORD(ArchieveOfLeaderBoard, Periodics);

// Where the player finished the last period, and what that paid.
struct LeagueReward {
    int LeagueID = 0;
    int SubLeagueID = 0;
    int Rank = 0;
    Asset AssetType{};
    int AssetCount = 0;
    support::DateTime FinishDate;
};
DESCRIBE_RECORD(LeagueReward, LeagueID, SubLeagueID, Rank, AssetType, AssetCount, FinishDate);

// One row of the score board.
struct LeaderBoard {
    std::string Rank;
    std::string NickName;
    std::string Score;
    std::string Xp;
    std::string Level;
    std::string Win;
    std::string Lose;
    std::string HunterPlayed;
    std::string PriestPlayed;
    std::string MagePlayed;
    std::string WarriorPlayed;
    std::string WarlockPlayed;
    std::string PaladinPlayed;
    std::string RoguePlayed;
    std::string ShamanPlayed;
    std::string TotalAchievement;
    std::string WinnerTournamentCount;
};
DESCRIBE_RECORD(LeaderBoard, Rank, NickName, Score, Xp, Level, Win, Lose, HunterPlayed, PriestPlayed, MagePlayed,
                WarriorPlayed, WarlockPlayed, PaladinPlayed, RoguePlayed, ShamanPlayed, TotalAchievement,
                WinnerTournamentCount);

// The ranking that came before the periodic leagues.
struct ScoreBoard {
    std::string MyRank;
    std::string MyLeague;
    std::string MySubLeague;
    std::vector<LeaderBoard> TopLeagueLeaderBoard;
    std::vector<LeaderBoard> MyLeagueLeaderBoard;
};
DESCRIBE_RECORD(ScoreBoard, MyRank, MyLeague, MySubLeague, TopLeagueLeaderBoard, MyLeagueLeaderBoard);

}  // namespace Lumo::Tarvelund::GameClient
