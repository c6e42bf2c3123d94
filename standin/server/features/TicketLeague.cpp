/*
 * Runs a league in seasons whose number and phase Current works out from the clock alone. Enrol
 * creates an account's entry for the season and gives the free tickets; the hooks handed to
 * Matchmaking check the player, take a ticket and, in Pay, write the result into that entry.
 * Standings builds the table afresh from the entries and from computed rival results, for past
 * seasons too, so no final table is stored. UnclaimedPrizes ranks the player in finished seasons
 * this way, and Claim hands out the sum and marks those seasons.
 */
#include "standin/server/features/TicketLeague.h"

#include <algorithm>
#include <climits>

#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/duel/Matchmaking.h"
#include "standin/server/features/Rivals.h"
#include "standin/server/player/Profile.h"

namespace standin {
namespace {

using Entry = TicketSeasons::Entry;

// The client drops empty fields, so what is absent must be spelled out.
constexpr std::string_view absent = "NULL";

constexpr int cacheSeconds = 120;
constexpr int winScore = 3;
constexpr int loseScore = 1;
constexpr int leastGames = 3;
constexpr int mostGames = 520;
constexpr int shownRows = 100;
constexpr int rivalCount = 110;
// Larger than any worstRank, so a row with too few games fits no band and falls beyond shownRows.
constexpr int unranked = INT_MAX;
constexpr int winnersXp = 90;
constexpr int losersXp = 30;

// A band of ranks, both ends included. The order of the list matters: rank 40 fits its own entry
// and also 31 to 100, and the earlier entry is taken.
struct Prize {
    int bestRank;
    int worstRank;
    int picture;
    std::map<Asset, int> goods;  // None where support hands the prize out.
};

// The first that fits counts.
const std::vector<Prize> prizes{
    {1, 1, 0, {}},
    {2, 2, 1, {}},
    {3, 3, 2, {}},
    {40, 40, 3, {}},
    {60, 60, 3, {}},
    {4,
     10,
     4,
     {{Asset::Stone_0, 1500}, {Asset::Elixir_1, 400}, {Asset::SpecialCardPack_29, 3}, {Asset::Ticket_35, 10}}},
    {11, 30, 5, {{Asset::Stone_0, 600}, {Asset::NormalCardPack_2, 3}, {Asset::Ticket_35, 5}}},
    {31, 100, 6, {{Asset::Stone_0, 250}, {Asset::Booster_7, 3}}},
    {101, 100000, 7, {{Asset::Stone_0, 50}, {Asset::Ticket_35, 2}}},
};

// What a bought ticket counts for in the draw.
struct Coefficient {
    int bestRank;
    int worstRank;
    int factor;
};
constexpr Coefficient coefficients[]{{1, 10, 5}, {11, 30, 3}, {31, 100, 2}};

template <class Bands>
auto FindBand(const Bands& bands, int rank) {
    return std::ranges::find_if(bands,
                                [rank](const auto& band) { return band.bestRank <= rank && rank <= band.worstRank; });
}

int Chance(const Entry& entry, int rank) {
    // Ten bought tickets give 50 at rank 7, 20 at rank 80 and 10 at rank 101, which is in no band.
    const auto band = FindBand(coefficients, rank);
    return entry.bought * (band == std::end(coefficients) ? 1 : band->factor);
}

int Games(const Entry& entry) {
    return entry.wins + entry.losses;
}

// Each rival has a pace and a skill for the season, and has got as far as the season has.
Entry RivalEntry(int rival, int season, Duration sinceStart) {
    // rival stays below 1000, so no two pairs of season and rival share a seed. The same draws
    // come out on each call, which keeps pace and skill fixed while the days grow.
    support::Random chance(1000ULL * season + rival);
    const auto days = std::chrono::ceil<std::chrono::days>(std::min(sinceStart, TicketLeague::playingTime)).count();
    // On day 10, draws of 12 and 20 give 3 + 2400 / 100 = 27 games; a skill of 60 makes that 16
    // wins and 11 losses, with 27 - 8 = 19 tickets bought. Starting from leastGames means that a
    // rival is always ranked.
    const int games = leastGames + static_cast<int>(days) * chance.Next(0, 25) * chance.Next(0, 25) / 100;
    const int wins = games * chance.Next(35, 75) / 100;
    return {.wins = wins, .losses = games - wins, .bought = std::max(games - TicketLeague::freeTickets, 0)};
}

std::string GoodsText(const std::map<Asset, int>& goods) {
    if (goods.empty()) return Fields("#", absent, absent);
    // Both lists walk the same map, so the n-th count belongs to the n-th asset.
    return Fields("#", List("^", goods, [](const auto& some) { return some.first; }),
                  List("^", goods, [](const auto& some) { return some.second; }));
}

std::string PrizeText(const Prize& prize) {
    return Fields("#", prize.bestRank, prize.worstRank, prize.picture, GoodsText(prize.goods));
}

std::string CoefficientText(const Coefficient& band) {
    return Fields("#", band.bestRank, band.worstRank, band.factor);
}

int SecondsIfAny(Duration duration) {
    return WholeSeconds(std::max(duration, Duration(0)));
}

}  // namespace

STANDIN_FEATURE(TicketLeague);

TicketLeague::TicketLeague(World& owner) : Feature(owner) {
    Handle(ProcessCode::GetCurrentTicketLeagueLeaderboardMeta, &TicketLeague::TellLeague);
    Handle(ProcessCode::GetCurrentTicketLeagueLeaderboard, [this](Request& request) {
        request.Answer(TableText(Standings(Current(), request.Sender()), request.Sender()));
    });
    Handle(ProcessCode::ConsumeFinishedTicketLeagueRewards, &TicketLeague::Claim);

    // The ticket that admitted the player is still there, for nothing else spends one.
    const auto takeTicket = [](Account& account, bool /*scoreShield*/) {
        account.Edit<Inventory>().Take(Asset::Ticket_35, 1, Error::NotEnoughTicketLeagueTicket);
    };
    world.Get<Matchmaking>().Open(GameModeType::TicketLeague, {.admit = std::bind_front(&TicketLeague::Admit, this),
                                                               .onStart = takeTicket,
                                                               .pay = std::bind_front(&TicketLeague::Pay, this)});
}

std::string_view TicketLeague::Season::State() const {
    if (IsAnnounced()) return "PreStart";
    if (IsRunning()) return "Started";
    // A default Season sits exactly on this limit and so is NotActive.
    return sinceStart < playingTime + aftermath ? "Finished" : "NotActive";
}

TicketLeague::Season TicketLeague::Current() const {
    constexpr Duration cycle = announcement + playingTime + aftermath + pause;
    // The default Season has number 0 and counts as over, which keeps Enrol, CountBought and Admit
    // from acting while no league is open.
    if (!opened_ || world.clock.Now() < *opened_) return {};
    const Duration passed = world.clock.Now() - *opened_;
    // A cycle is 6 + 360 + 17 + 1 = 384 hours. 400 hours after the opening this gives season 2 and
    // 16 - 6 = 10 hours of play. During an announcement sinceStart is negative.
    return {.number = static_cast<int>(passed / cycle) + 1, .sinceStart = passed % cycle - announcement};
}

// The free tickets come with the announcement, so that the client knows of them when the league starts.
void TicketLeague::Enrol(Account& account) {
    const Season season = Current();
    // The entry itself is the sign that the free tickets were given, so even an empty one is
    // stored, and repeated calls do nothing.
    if (season.IsOver() || account.Read<TicketSeasons>().byNumber.contains(season.number)) return;
    account.Edit<TicketSeasons>().byNumber[season.number] = {};
    account.Edit<Inventory>().Give(Asset::Ticket_35, freeTickets);
}

void TicketLeague::CountBought(Account& account, const std::vector<Goods>& goods) {
    const auto tickets = std::ranges::find(goods, Asset::Ticket_35, &Goods::asset);
    if (tickets == goods.end() || Current().IsOver()) return;
    // Has to come before the [] below, which would insert the entry and make Enrol take the free
    // tickets as given.
    Enrol(account);
    account.Edit<TicketSeasons>().byNumber[Current().number].bought += tickets->count;
}

TicketLeague::Table TicketLeague::Standings(const Season& season, const Account& viewer) {
    Table table;
    for (const Account& account : world.accounts.All()) {
        const auto& entries = account.Read<TicketSeasons>().byNumber;
        const Entry entry = entries.contains(season.number) ? entries.at(season.number) : Entry();
        if (Games(entry) >= leastGames || &account == &viewer) table.push_back({&account, entry});
    }
    // At may create an account, so the rivals are added only after the walk over all accounts has
    // ended.
    for (int rival = 0; rival < rivalCount && season.number > 0 && !season.IsAnnounced(); ++rival) {
        table.push_back({&world.Get<Rivals>().At(rival), RivalEntry(rival, season.number, season.sinceStart)});
    }
    // Rows with enough games come first, then the higher score. Equal rows stay in the order in
    // which they were added, so a player stands ahead of a rival with the same score.
    std::ranges::stable_sort(table, std::greater(), [](const Standing& row) {
        return std::pair(Games(row.entry) >= leastGames, row.entry.wins * winScore + row.entry.losses * loseScore);
    });
    // Only the viewer can lack the games, and the sort has put that row last, so the ranks run
    // from 1 without a gap.
    for (int rank = 1; Standing & row : table) row.rank = Games(row.entry) >= leastGames ? rank++ : unranked;
    return table;
}

std::string TicketLeague::TableText(const Table& table, const Account& viewer) {
    std::vector<std::string> rows;
    for (const auto& [account, entry, rank] : table) {
        if (rank > shownRows && account != &viewer) continue;
        rows.push_back(Fields("#", account->Read<Identity>().nickname, rank, entry.bought, entry.wins, entry.losses));
    }
    return List("$", rows);
}

std::map<Asset, int> TicketLeague::UnclaimedPrizes(const Account& account) {
    const Season current = Current();
    std::map<Asset, int> sum;
    for (const auto& [number, entry] : account.Read<TicketSeasons>().byNumber) {
        // The season with the current number counts only once its playing time is over; earlier
        // ones are finished in any case.
        if (entry.claimed || Games(entry) < leastGames || (number >= current.number && !current.IsOver())) continue;
        // With only the number given, sinceStart keeps its default beyond the playing time, so the
        // rivals come out with their final results.
        const Table table = Standings({.number = number}, account);
        // The viewer always has a row, so the find succeeds.
        const auto prize = FindBand(prizes, std::ranges::find(table, &account, &Standing::account)->rank);
        if (prize == prizes.end()) continue;
        for (const auto& [asset, count] : prize->goods) sum[asset] += count;
    }
    return sum;
}

void TicketLeague::TellLeague(Request& request) {
    Account& account = request.Sender();
    Enrol(account);
    const Season season = Current();
    const Table table = Standings(season, account);
    int largestChance = 0;
    for (const Standing& row : table) largestChance = std::max(largestChance, Chance(row.entry, row.rank));

    // The three times are until the start, until the end and since the end, each cut off at 0. Two
    // hours before the start they are 7200 seconds, 15 days and 2 hours, and 0.
    const std::string league =
        Fields("$$", "Season" + FieldText(season.number), season.State(), SecondsIfAny(-season.sinceStart),
               SecondsIfAny(playingTime - season.sinceStart), SecondsIfAny(season.sinceStart - playingTime), winScore,
               loseScore, mostGames, shownRows, leastGames, /*the daily window*/ absent, absent, largestChance,
               TableText(table, account), List("$", prizes, PrizeText), List("$", coefficients, CoefficientText));
    request.Answer(Fields("@@", 0, cacheSeconds, Fields("$$$", league, GoodsText(UnclaimedPrizes(account)))));
}

void TicketLeague::Claim(Request& request) {
    Account& account = request.Sender();
    // Summed before the loop below marks the seasons, since UnclaimedPrizes passes over marked
    // ones.
    const auto goods = UnclaimedPrizes(account);
    Require(!goods.empty(), Error::TicketLeagueRewardIsNotAvailable);
    for (const auto& [asset, count] : goods) account.Edit<Inventory>().Give(asset, count);
    for (auto& [number, entry] : account.Edit<TicketSeasons>().byNumber) {
        // Finished seasons are marked whether or not they brought a prize; one still being played
        // stays open.
        entry.claimed = number < Current().number || Current().IsOver();
    }
}

void TicketLeague::Admit(const Account& account) const {
    const Season season = Current();
    const auto& entries = account.Read<TicketSeasons>().byNumber;
    Require(season.IsRunning(), Error::TicketLeagueIsNotAvailable);
    Require(account.Read<Inventory>().Count(Asset::Ticket_35) > 0, Error::NotEnoughTicketLeagueTicket);
    // With 519 games one more is admitted, with 520 none.
    Require(!entries.contains(season.number) || Games(entries.at(season.number)) < mostGames,
            Error::MaxAllowedGameReachedInTicketLeague);
}

// A duel without a winner gives the ticket back.
void TicketLeague::Pay(Payout& payout) {
    if (payout.result == Payout::Result::Undecided) return payout.account.Edit<Inventory>().Give(Asset::Ticket_35, 1);
    // As in CountBought, this has to come before [] can create the entry.
    Enrol(payout.account);
    // The number changes only with the next announcement, so a duel that runs a little past the
    // playing time still counts for its own season.
    Entry& entry = payout.account.Edit<TicketSeasons>().byNumber[Current().number];
    ++(payout.Won() ? entry.wins : entry.losses);
    // A surrender counts as a loss in the entry and in the score, but earns no XP.
    if (payout.result != Payout::Result::Surrendered) payout.Give(RewardType::XP, payout.Won() ? winnersXp : losersXp);
    payout.List(RewardType::TicketLeagueScore_50, payout.Won() ? winScore : loseScore);
    payout.List(RewardType::Ticket_35, -1);
}

}  // namespace standin
