/*
 * Runs a weekly league in which accounts compete with generated rivals on the steps of a ladder.
 * Tables are not stored: TableOf builds them on demand from seeded rival scores and the careers'
 * current scores, and both the pages and the final ranking use it. CloseEndedPeriods ranks the
 * players whose period is over, and Settle then pays them, moves them and resets their scores.
 * What remains of a past week is the Finish kept in each Standing, from which the archive is put
 * together.
 */
#include "standin/server/features/Leagues.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "protocol/wire/LeagueEnums.h"
#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/features/Rivals.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "support/DateTime.h"

namespace standin {
namespace {

using Heading = wire::PeriodicLeaguePlayerState;

// A period is a week, and ends when Friday does (UTC).
constexpr std::int64_t daySeconds = std::int64_t{24} * 3600;
constexpr std::int64_t periodSeconds = 7 * daySeconds;
// 1 January 1970 was a Thursday, so the first Saturday began two days later. Period 0 starts
// there.
constexpr std::int64_t firstSaturday = 2 * daySeconds;
constexpr int weeksKept = 5;
constexpr int podium = 3;  // As many go up, and as many down.

// Stones by league: for the first three places, and for any other. The strings from firstPrizesText on word them.
constexpr std::array<std::array<int, podium + 1>, 6> prizes{{{600, 400, 300, 120},
                                                             {400, 280, 200, 80},
                                                             {280, 200, 140, 60},
                                                             {200, 140, 100, 40},
                                                             {140, 100, 70, 30},
                                                             {100, 70, 50, 20}}};
// The text for the first league; each further league has the next number.
constexpr int firstPrizesText = 202651;

// Where a player finished a period.
struct Finish {
    // Steps count from 0 at the top of the ladder, ranks from 1.
    int period = 0;
    int step = 0;
    int rank = 0;
    int score = 0;
};
DESCRIBE_RECORD(Finish, period, step, rank, score);

struct Standing {
    static constexpr std::string_view key = "standing";

    int period = 0;                // The one in which the career's score is being earned; 0 if none is known yet.
    std::vector<Finish> finishes;  // The latest last.
};
DESCRIBE_RECORD(Standing, period, finishes);

struct Row {
    Account* account = nullptr;
    int score = 0;
};
using Table = std::vector<Row>;

// The first second after the period. Period 1 ends at 172800 + 2 * 604800 = 1382400.
std::int64_t EndOf(int period) {
    return firstSaturday + (period + 1) * periodSeconds;
}

// Three steps make a league: league 2, subLeague 3 is step 5. Settle and the answers reverse this
// with step / 3 + 1 and step % 3 + 1.
int StepOf(const Account& account) {
    const Career& career = account.Read<Career>();
    return std::clamp(career.league * 3 + career.subLeague - 4, 0, ladderSteps - 1);
}

// Ranks from 4 on share the last column. Step 4 with rank 5 reads row 1, column 3, which is 80
// stones. The indexes are unchecked, so the rank must be at least 1 and the step below 18.
int Prize(const Finish& finish) {
    return prizes[finish.step / 3][std::min(finish.rank - 1, podium)];
}

const std::string& NameOf(const Row& row) {
    return row.account->Read<Identity>().nickname;
}

// The sort is stable, so equal scores keep the order in which rows were added. Rivals are added
// first, so a person who ties with one ranks below it.
Table Ranked(Table table) {
    std::ranges::stable_sort(table, std::greater{}, &Row::score);
    return table;
}

// Rows are matched by the account's address. An account that is not in the table gets one more
// than the number of rows, which HeadingOf must not be given.
int RankIn(const Table& table, const Account& account) {
    return static_cast<int>(std::ranges::find(table, &account, &Row::account) - table.begin()) + 1;
}

// Whoever has no score sits the period out.
Heading HeadingOf(const Table& table, int rank, int step) {
    if (table[rank - 1].score == 0) return Heading::Stable;
    // The top step has nowhere to climb to and the last nowhere to fall, which keeps Settle's
    // result on the ladder. In a table of 20, ranks 18 to 20 fall.
    if (rank <= podium && step > 0) return Heading::Climbing;
    return rank > std::ssize(table) - podium && step < ladderSteps - 1 ? Heading::Falling : Heading::Stable;
}

// The periodic league. Each step of the ladder has its rivals, whose scores grow through the week; the people on that
// step are ranked among them. When the week ends, people are paid and moved, and start again from no score.
class Leagues : public Feature {
public:
    explicit Leagues(World& owner) : Feature(owner) {
        Handle(ProcessCode::GetPeriodicLeagueLeaderBoard, &Leagues::TellTables);
        Handle(ProcessCode::GetArchieveOfLeaderBoard, &Leagues::TellArchive);
        Handle(ProcessCode::GetPreviousLeagueStanding, &Leagues::TellLastFinish);
    }

    // Starting in the current period keeps a new account from being closed for an earlier one.
    void OnAccountCreated(Account& account) override { account.Edit<Standing>().period = Period(); }

    int RankOf(const Account& account) { return RankIn(TableOf(StepOf(account), Period(), &account), account); }
    void OnLogin(Request&) override { CloseEndedPeriods(); }
    void OnReconnect(Account&) override { CloseEndedPeriods(); }

private:
    // At second 1000000 this is 827200 / 604800, so period 1.
    int Period() const { return static_cast<int>((world.clock.Seconds() - firstSaturday) / periodSeconds); }
    std::int64_t SecondsLeft(int period) const {
        return std::max<std::int64_t>(EndOf(period) - world.clock.Seconds(), 0);
    }

    // The same for every asker, and again after a restart.
    Table RivalsOf(int step, int period) {
        // Each pair of period and step has a seed of its own, as step stays below ladderSteps. The
        // draws must keep their number and order, or scores would change within a week.
        support::Random random(static_cast<std::uint64_t>(period) * ladderSteps + step);
        // The last step has a best of 260, and each step up adds 45.
        const int best = 260 + 45 * (ladderSteps - 1 - step);
        // Grows from 0.3 at the start of the week to 1 at its end. For a past period no seconds
        // are left, so the final scores come out.
        const double progress = 1 - 0.7 * static_cast<double>(SecondsLeft(period)) / periodSeconds;
        Table table;
        for (int i = 0; i < Rivals::perStep; ++i) {
            // Rounded down to a multiple of 5: a draw of 203 halfway through the week gives 131,
            // then 130.
            const int score = static_cast<int>(random.Next(best / 12, best) * progress) / 5 * 5;
            table.push_back({&world.Get<Rivals>().At(step * Rivals::perStep + i), score});
        }
        return table;
    }

    // The asker has a row even without a score.
    Table TableOf(int step, int period, const Account* asker = nullptr) {
        // Rivals are accounts too, so the loop below passes over them; otherwise they would be
        // listed twice. People count with their present score, so a past period can be ranked only
        // until Settle clears it.
        Table table = RivalsOf(step, period);
        for (Account& account : world.accounts.All()) {
            const int score = account.Read<Career>().score;
            if (!Rivals::Includes(account) && StepOf(account) == step && (score > 0 || &account == asker))
                table.push_back({&account, score});
        }
        return Ranked(std::move(table));
    }

    // Ranks are counted off as the rows are written, so the table must already be sorted.
    std::string TableText(const Table& table, int step) {
        int rank = 0;
        const std::string rows = List("$", table, [&](const Row& row) {
            // A rival's profile shows what the table does.
            if (row.account->Read<Career>().score != row.score) row.account->Edit<Career>().score = row.score;
            ++rank;
            return Fields("#", NameOf(row), rank, row.score, HeadingOf(table, rank, step));
        });
        return Fields("~", firstPrizesText + step / 3, rows);
    }

    void TellTables(Request& request) {
        const Account& account = request.Sender();
        const int step = StepOf(account);
        const Table own = TableOf(step, Period(), &account);
        // The top step's table comes first, then the asker's own. The asker appears in the first
        // only when on step 0.
        const std::string tables = Fields("*", TableText(TableOf(0, Period(), &account), 0), TableText(own, step));
        request.Answer(
            Fields("|", SecondsLeft(Period()), step / 3 + 1, step % 3 + 1, Fields("^", RankIn(own, account), tables)));
    }

    std::string PodiumText(int step, int period) {
        Table table = RivalsOf(step, period);
        for (Account& account : world.accounts.All()) {
            for (const Finish& finish : account.Read<Standing>().finishes) {
                if (finish.period == period && finish.step == step) table.push_back({&account, finish.score});
            }
        }
        table = Ranked(std::move(table));
        // The rivals alone must fill the podium, as a shorter table would be padded with rows that
        // have no account, and NameOf needs one.
        table.resize(podium);
        return List("$", table, [](const Row& row) { return Fields("#", NameOf(row), row.score); });
    }

    // The request says how many weeks ago.
    void TellArchive(Request& request) {
        const int week = ReadNumber(request.payload);
        const std::string shape = Digits(prizes.size(), 2) + Digits(ladderSteps / prizes.size(), 2);
        // Week 1 is the period that ended last. Outside 1 to 5 the answer is only the shape: how
        // many leagues there are, and how many steps in each.
        if (week < 1 || week > weeksKept) return request.Answer(shape);
        std::vector<std::string> podiums;
        podiums.reserve(ladderSteps);
        for (int step = 0; step < ladderSteps; ++step) podiums.push_back(PodiumText(step, Period() - week));
        request.Answer(shape + FieldText(week) + List("~", podiums));
    }

    // Nothing for a player who has finished none.
    void TellLastFinish(Request& request) {
        const auto& finishes = request.Sender().Read<Standing>().finishes;
        if (finishes.empty()) return;
        const Finish& last = finishes.back();
        request.Answer(Fields("#", last.step / 3 + 1, last.step % 3 + 1, last.rank, Asset::Stone_0, Prize(last),
                              support::DateTime::FromUnixSeconds(EndOf(last.period)).ToString()));
    }

    // All are ranked before any is moved.
    void CloseEndedPeriods() {
        // Accounts already in the current period are not due, so a repeated call settles nobody
        // twice.
        std::vector<Account*> due;
        for (Account& account : world.accounts.All()) {
            if (account.Read<Standing>().period < Period() && !Rivals::Includes(account)) due.push_back(&account);
        }
        std::vector<std::tuple<Account*, Finish, Heading>> results;
        for (Account* account : due) {
            // The account moves straight to the current period, however many weeks have passed;
            // only the period it had noted is settled.
            const int period = std::exchange(account->Edit<Standing>().period, Period());
            const int score = account->Read<Career>().score;
            // Without a known period or a score there is no finish, no prize and no move.
            if (period == 0 || score == 0) continue;
            const int step = StepOf(*account);
            const Table table = TableOf(step, period);
            const int rank = RankIn(table, *account);
            results.emplace_back(account, Finish{period, step, rank, score}, HeadingOf(table, rank, step));
        }
        // Settling changes scores and steps, from which the tables of the others are built, so it
        // waits until every result is known.
        for (const auto& [account, finish, heading] : results) Settle(*account, finish, heading);
        closing_ = world.clock.After(std::chrono::seconds(SecondsLeft(Period())), [this] { CloseEndedPeriods(); });
    }

    static void Settle(Account& account, const Finish& finish, Heading heading) {
        account.Edit<Inventory>().Give(Asset::Stone_0, Prize(finish));
        auto& finishes = account.Edit<Standing>().finishes;
        finishes.push_back(finish);
        // A player has at most one finish for each period, so the last five cover all the weeks of
        // the archive.
        if (finishes.size() > weeksKept) finishes.erase(finishes.begin());

        Career& career = account.Edit<Career>();
        // Climbing lowers the step number: from step 4 to 3, which is league 2, subLeague 1.
        const int step = finish.step + (heading == Heading::Falling) - (heading == Heading::Climbing);
        career.league = step / 3 + 1;
        career.subLeague = step % 3 + 1;
        career.score = 0;
        if (finish.rank <= podium) ++career.leaguePlaces.at(finish.rank - 1);
    }

    // Set by CloseEndedPeriods alone, so it first runs after a login or reconnect, and each run
    // sets it for the next end.
    Timer closing_;
};

}  // namespace

STANDIN_FEATURE(Leagues);

// The class is local to this source, so other features get the rank through this function.
int PeriodicLeagueRank(World& world, const Account& account) {
    return world.Get<Leagues>().RankOf(account);
}

}  // namespace standin
