#include "standin/server/duel/rules/Bot.h"

#include <algorithm>

namespace standin::duel {

namespace {

// Worth is counted in tenths of a creature's point of health.
constexpr int victory = 100'000;
constexpr int victoryInReach = 10'000;
constexpr int dangerousHealth = 12;
constexpr int dearestOpeningCard = 4;

int CreatureWorth(const Card& card) {
    constexpr std::pair<Keyword, int> keywordWorth[]{
        {Keyword::Shield, 20}, {Keyword::Vanguard, 10}, {Keyword::Poison, 20}, {Keyword::Ambush, 2},
        {Keyword::Ward, 8},    {Keyword::Frost, 8},     {Keyword::Frozen, -12}};
    const int damageWorth = card.Has(Keyword::Passive) ? 5 : card.Has(Keyword::Dual) ? 18 : 12;

    int worth = 15 + damageWorth * card.damage + 8 * card.health;
    for (const auto& [keyword, bonus] : keywordWorth) worth += card.Has(keyword) ? bonus : 0;
    for (const Ability& ability : card.spec->abilities)
        worth += ability.when != Trigger::Play && !card.abilitiesLost ? 10 : 0;
    return worth;
}

int SideWorth(const Side& side) {
    const int life = side.hero.health + side.hero.armor;
    int worth = 6 * life - 8 * std::max(dangerousHealth - life, 0) + 20 * side.capacity - 4 * side.overload;
    for (const Card& card : side.hand) worth += 12 + 2 * card.spec->energy - (card.energy - card.spec->energy);
    for (const Card& card : side.desk) worth += CreatureWorth(card);
    return worth + (side.form ? 30 : 0);
}

bool CanFinish(const Side& own, const Side& enemy) {
    int damage = 0;
    for (const Card& card : own.desk) {
        if (card.Has(Keyword::Ready)) damage += card.damage * ((card.Has(Keyword::Dual) ? 2 : 1) - card.attacks);
    }
    return !HasVisibleVanguard(enemy) && damage >= enemy.hero.health + enemy.hero.armor;
}

int Worth(const Board& board, Seat seat) {
    if (board.phase == Phase::Over) return board.winner == seat ? victory : -victory;
    const Side& own = board.sides[seat];
    const Side& enemy = board.sides[Other(seat)];
    return SideWorth(own) - SideWorth(enemy) + (CanFinish(own, enemy) ? victoryInReach : 0);
}

}  // namespace

Move BotMove(const Duel& duel, support::Random& random, int skill) {
    const Seat seat = duel.State().turn;
    const int present = Worth(duel.State(), seat);

    Move best;
    int bestWorth = present;
    std::vector<Move> harmless{best};
    for (const Move& move : LegalMoves(duel.State())) {
        if (move.kind == Move::Kind::EndTurn) continue;
        Duel trial = duel;
        trial.Reseed(random.NextBits());
        trial.Play(move);
        const int worth = Worth(trial.State(), seat);
        if (worth > present) harmless.push_back(move);
        if (worth > bestWorth) {
            best = move;
            bestWorth = worth;
        }
    }
    return random.Next(fullSkill) < skill ? best : random.Pick(harmless);
}

std::vector<int> BotSwap(const Side& side) {
    std::vector<int> numbers;
    for (const Card& card : side.hand) {
        if (card.energy > dearestOpeningCard) numbers.push_back(card.number);
    }
    return numbers;
}

}  // namespace standin::duel
