/*
 * Reads league tables, their archive, score boards and tournaments from nested lists, where each
 * level has its own separator and is cut from the outside inwards. Players, rows, matches and
 * prizes go through ReadEntries, so a broken one is logged and left out while its neighbours stay.
 * Where an empty list would be wrong, the text is tested beforehand, since ReadEntries takes an
 * empty text for an empty list. Leagues within a period are the exception: their numbers come from
 * their position, so they are read with ReadEach.
 */
#include "protocol/payloads/parsers/Fields.h"
#include "protocol/payloads/parsers/Parsers.h"

namespace Lumo::Tarvelund::GameClient::StringUtilities {
namespace {

// A block that names a league lists at least one of its players.
LeagueInfo ReadLeagueInfo(std::string_view block) {
    // The layout is "description~players". A league also fails when it has players but none of
    // them can be read, because ReadEntries then throws.
    Fields parts(block, "~");
    LeagueInfo league{.Description = parts.Next<int>()};
    const std::string players = parts.Next();
    Require(!players.empty(), "A league has no players");
    league.PlayersInfo = ReadEntries(
        players, "$",
        [](std::string_view text) {
            PeriodicLeaguePlayerInfo player;
            Fields(text, "#").Read(player.NickName, player.Rank, player.PeriodicScore, player.State);
            return player;
        },
        "a player of a league");
    return league;
}

TopPeriodicLeaguePlayer ReadTopPlayer(std::string_view text) {
    TopPeriodicLeaguePlayer player;
    Fields(text, "#").Read(player.Nickname, player.Score);
    return player;
}

// The leagues are not named: their numbers follow from their order, so each keeps its place; only its players are
// entries of their own.
Periodic ReadPeriod(std::string_view text, int subLeagues) {
    // One character of period number, then the leagues. An empty piece is a league without players
    // and still takes up its number.
    TextCursor cursor(text);
    Periodic period{.PeriodicNumber = cursor.Text(1)};
    int index = 0;
    period.PeriodicLeagues = ReadEach(cursor.Rest(), "~", [&](std::string_view players) {
        // With 3 sub-leagues, index 4 becomes league 4 / 3 + 1 = 2, sub-league 4 % 3 + 1 = 2. With
        // 0 everything belongs to league 1 and index 4 is sub-league 5; that case also keeps the
        // division away from zero.
        PeridicLeague league{.LeagueNumber = std::to_string(subLeagues ? index / subLeagues + 1 : 1),
                             .LeagueSubNumber = std::to_string((subLeagues ? index % subLeagues : index) + 1)};
        league.Players = ReadEntries(players, "$", ReadTopPlayer, "a top player");
        ++index;
        return league;
    });
    return period;
}

// Empty pieces are dropped before the fields are counted, and seventeen must remain, or the row is
// left out.
LeaderBoard ReadScoreRow(std::string_view text) {
    LeaderBoard r;
    Fields(text, "#", DropEmpty)
        .Read(r.Rank, r.NickName, r.Score, r.Xp, r.Level, r.Win, r.Lose, r.HunterPlayed, r.PriestPlayed, r.MagePlayed,
              r.WarriorPlayed, r.WarlockPlayed, r.PaladinPlayed, r.RoguePlayed, r.ShamanPlayed, r.TotalAchievement,
              r.WinnerTournamentCount);
    return r;
}

// An empty text is an empty board, not an error.
std::vector<LeaderBoard> GetLeagueBoard(std::string_view text) {
    return ReadEntries(text, "$", ReadScoreRow, "a row of a leader board", DropEmpty);
}

TournamentReward ReadTournamentReward(std::string_view text) {
    TournamentReward reward;
    Fields(text, "^").Read(reward.RewardType, reward.Value);
    return reward;
}

}  // namespace

// Four layers are peeled in turn: "|" ends the three head fields, "^" the rank, "*" parts the top
// league from one's own, and "~" inside a block parts the description from the players.
PeriodicLeagueLeaderBoard GetPeriodicLeagueLeaderBoard(std::string_view desc) {
    Fields head(desc, "|");
    PeriodicLeagueLeaderBoard board;
    head.Read(board.TotalRemainedSeconds, board.PeriodicLeagueNumber, board.PeriodicSubleagueNumber);
    Fields rest(head.Next(), "^");
    rest.Read(board.Rank);
    Fields blocks(rest.Next(), "*");
    // A top block without "~" means there is no top league to show. It has to be tested first,
    // because ReadLeagueInfo throws without a player part. One's own league has no such allowance.
    if (const std::string top = blocks.Next(); support::Contains(top, "~")) board.TopLeagueInfo = ReadLeagueInfo(top);
    board.MyLeagueInfo = ReadLeagueInfo(blocks.Next());
    return board;
}

ArchieveOfLeaderBoard GetArchieveOfLeaderBoard(std::string_view desc) {
    TextCursor cursor(desc);
    cursor.Text(2);  // Not used.
    // Read once for the whole archive, as each period numbers its leagues by it. A league that
    // fails spoils its period, and the period alone is then left out.
    const int subLeagues = cursor.Number(2);
    return {ReadEntries(
        cursor.Rest(), "*", [&](std::string_view text) { return ReadPeriod(text, subLeagues); }, "a league period")};
}

LeagueReward GetPreviousLeagueStandingResponse(std::string_view desc) {
    LeagueReward r;
    Fields(desc, "#").Read(r.LeagueID, r.SubLeagueID, r.Rank, r.AssetType, r.AssetCount, r.FinishDate);
    return r;
}

ScoreBoard GetLeaderBoard(std::string_view desc) {
    Fields pieces(desc, "^");
    ScoreBoard board;
    // The league and sub-league have two characters each and the rank takes the rest: "010215" is
    // league "01", sub-league "02", rank "15".
    TextCursor place(pieces.Next());
    board.MyLeague = place.Text(2);
    board.MySubLeague = place.Text(2);
    board.MyRank = place.Rest();
    // Both boards must be present, separated by "*", though either may be empty.
    Fields boards(pieces.Next(), "*");
    board.TopLeagueLeaderBoard = GetLeagueBoard(boards.Next());
    board.MyLeagueLeaderBoard = GetLeagueBoard(boards.Next());
    return board;
}

std::vector<Tournament> GetTournamentTypes(std::string_view desc) {
    Require(!desc.empty(), "There are no tournaments");
    return ReadEntries(
        desc, "$",
        [](std::string_view text) {
            Fields fields(text, "#");
            Tournament t;
            fields.Read(t.Id, t.Title, t.EntryFeeDescription, t.PrizeDescription, t.OnlinePlayers, t.Comment, t.Picture,
                        t.Active);
            // A text that ends before this field leaves the record's own default in place.
            fields.ReadOptional(t.DefaultPlayerCount);
            return t;
        },
        "a tournament");
}

// A bracket always has its players and its matches.
std::vector<TournamentPlayer> GetTournamentPlayers(std::string_view desc) {
    Require(!desc.empty(), "A tournament has no players");
    return ReadEntries(
        desc, "$",
        [](std::string_view text) {
            TournamentPlayer p;
            Fields(text, "#").Read(p.Id, p.NickName, p.HeroType, p.LeagueNumber, p.LeagueSubNumber, p.HeroPicture,
                                   p.CardBack);
            return p;
        },
        "a player of a tournament");
}

std::vector<TournamentGame> GetTournamentGames(std::string_view desc) {
    // Only what stands before the first "@" is used. It is copied into a string of its own, so it
    // outlives the temporary Fields.
    const std::string games = Fields(desc, "@").Next();
    Require(!games.empty(), "A tournament has no matches");
    return ReadEntries(
        games, "$",
        [](std::string_view text) {
            TournamentGame g;
            Fields(text, "#").Read(g.Id, g.FirstPlayerId, g.SecondPlayerId, g.MatchState, g.WinnerId,
                                   g.FirstPlayerHealth, g.SecondPlayerHealth);
            return g;
        },
        "a match of a tournament");
}

StateInTournamentData GetStateInTouranment(std::string_view desc) {
    Fields fields(desc, "#");
    StateInTournamentData data;
    fields.Read(data.State);
    // The field must exist but may be empty: "2#" is a state without rewards, while "2" alone
    // throws.
    if (const auto rewards = fields.NextUnlessEmpty())
        data.TournamentReward = ReadEntries(*rewards, "$", ReadTournamentReward, "a tournament's prize");
    // Both a missing and an empty count keep the default.
    if (!fields.AtEnd()) data.DefaultPlayerCount = fields.NextUnlessEmpty<int>().value_or(data.DefaultPlayerCount);
    return data;
}

}  // namespace Lumo::Tarvelund::GameClient::StringUtilities
