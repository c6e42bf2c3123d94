/*
 * Chooses moves for the computer by looking one move ahead. BotMove plays each legal move on a
 * copy through Tried and compares the results by Worth, which is one side's value minus the
 * other's. FinishingBlow looks further, along a run of blows at the enemy hero. The real duel is
 * const here: the caller has to play the move that is returned.
 */
#include "standin/server/duel/rules/Bot.h"

#include <algorithm>

namespace standin::duel {

namespace {

// Worth is counted in tenths of a creature's point of health.
constexpr int victory = 100'000;
constexpr int dangerousHealth = 12;
constexpr int dearestOpeningCard = 4;

int CreatureWorth(const Card& card) {
    constexpr std::pair<Keyword, int> keywordWorth[]{
        {Keyword::Shield, 20}, {Keyword::Vanguard, 10}, {Keyword::Poison, 20}, {Keyword::Ambush, 2},
        {Keyword::Ward, 8},    {Keyword::Frost, 8},     {Keyword::Frozen, -12}};
    const int damageWorth = card.Has(Keyword::Passive) ? 5 : card.Has(Keyword::Dual) ? 18 : 12;

    // A plain creature with damage 2 and health 3 is worth 15 + 24 + 24 = 63.
    int worth = 15 + damageWorth * card.damage + 8 * card.health;
    for (const auto& [keyword, bonus] : keywordWorth) worth += card.Has(keyword) ? bonus : 0;
    for (const Ability& ability : card.spec->abilities)
        worth += ability.when != Trigger::Play && !card.abilitiesLost ? 10 : 0;
    return worth;
}

int Life(const Side& side) {
    return side.hero.health + side.hero.armor;
}

int SideWorth(const Side& side) {
    const int life = Life(side);
    // Below 12, each lost point of life costs 14 instead of 6: a life of 12 is worth 72, and one
    // of 10 is worth 60 - 16 = 44.
    int worth = 6 * life - 8 * std::max(dangerousHealth - life, 0) + 20 * side.capacity - 4 * side.overload;
    for (const Card& card : side.hand) worth += 12 + 2 * card.spec->energy - (card.energy - card.spec->energy);
    for (const Card& card : side.desk) worth += CreatureWorth(card);
    return worth + (side.form ? 30 : 0);
}

int Worth(const Board& board, Seat seat) {
    // A duel that ended without a winner counts as a defeat for either seat, so the bot does not
    // seek a draw.
    if (board.phase == Phase::Over) return board.winner == seat ? victory : -victory;
    return SideWorth(board.sides[seat]) - SideWorth(board.sides[Other(seat)]);
}

Duel Tried(Duel duel, const Move& move, support::Random& random) {
    // The copy gets random numbers of its own. Otherwise the trial would show the bot how chance
    // will fall in the real duel.
    duel.Reseed(random.NextBits());
    duel.Play(move);
    return duel;
}

// The first of a run of blows at the enemy hero that wins in this turn, if there is such a run.
std::optional<Move> FinishingBlow(const Duel& duel, support::Random& random) {
    const Seat seat = duel.State().turn;
    const Side& enemy = duel.State().sides[Other(seat)];
    for (const Move& move : LegalMoves(duel.State())) {
        if (move.target != enemy.hero.number) continue;
        const Duel next = Tried(duel, move, random);
        // Blows that take no life are passed over. Each step of the recursion therefore lowers the
        // enemy's life, which makes it end.
        if (Life(next.State().sides[Other(seat)]) >= Life(enemy)) continue;
        // Only the first blow that hurts is followed up; if it leads to no win, the other orders
        // are not tried.
        return next.State().winner == seat || FinishingBlow(next, random) ? std::optional(move) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

Move BotMove(const Duel& duel, support::Random& random, int skill) {
    const Seat seat = duel.State().turn;
    const int present = Worth(duel.State(), seat);

    Move best;
    int bestWorth = present;
    // The list starts with the default move, so there is something to pick even when no move
    // improves the board.
    std::vector<Move> harmless{best};
    for (const Move& move : LegalMoves(duel.State())) {
        if (move.kind == Move::Kind::EndTurn) continue;
        const int worth = Worth(Tried(duel, move, random).State(), seat);
        if (worth > present) harmless.push_back(move);
        if (worth > bestWorth) {
            best = move;
            bestWorth = worth;
        }
    }
    // With a skill of 60, the rolls 0 to 59 out of 100 take the best move and the others a random
    // one from the list.
    return random.Next(fullSkill) < skill ? FinishingBlow(duel, random).value_or(best) : random.Pick(harmless);
}

std::vector<int> BotSwap(const Side& side) {
    std::vector<int> numbers;
    for (const Card& card : side.hand) {
        if (card.energy > dearestOpeningCard) numbers.push_back(card.number);
    }
    return numbers;
}

}  // namespace standin::duel
