/*
 * Carries out the abilities printed on cards. Fire goes through a card's abilities for one
 * trigger; verbs that concern a whole side go to ApplyToOwner, while the others get their targets
 * from Reached and go to ApplyToCard, one target at a time. Cards are passed around by number
 * because effects can add, move or remove cards while an ability runs. Deadly effects only lower
 * health or set doomed: the bodies stay in place until Settle buries them.
 */
#include <algorithm>

#include "standin/server/duel/rules/Duel.h"

namespace standin::duel {

namespace {

// This relies on the order of the enumerators: those before Summon act on cards, and the rest on a
// side. A new verb has to be declared on the right side of Summon, or Fire sends it to the wrong
// switch, where the default case drops it.
bool ActsOnCards(Verb verb) {
    return verb < Verb::Summon;
}

std::vector<int> Joined(std::vector<int> first, const std::vector<int>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

// Works from source.spec and not from the card on the board, so it also serves a card that has
// already left it, such as played magic or a dead creature.
void Duel::Fire(Trigger when, const Source& source) {
    for (const Ability& ability : source.spec->abilities) {
        for (int time = 0; ability.when == when && time < ability.times; ++time) {
            if (!ActsOnCards(ability.verb)) {
                Show(ability.show, source, {});
                ApplyToOwner(ability, source);
                continue;
            }
            // Targets are worked out anew for each repetition. An ability with times 2 and a
            // random reach can hit two different cards, and the second round passes over a
            // creature that the first one killed.
            const std::vector<int> targets = Reached(ability.to, source);
            if (!targets.empty()) Show(ability.show, source, targets);
            for (const int number : targets) ApplyToCard(ability, source, *table_.board.Find(number));
        }
    }
}

// Callers go through a list of numbers taken earlier, and a card on it may since have died, moved
// or been silenced. Such a card is skipped here, so callers need not check.
void Duel::FireOnDesk(Trigger when, int number) {
    const auto place = State().Locate(number);
    if (!place || place->zone != Zone::Desk) return;
    const Card& card = *State().Find(number);
    if (card.IsAlive() && !card.abilitiesLost) Fire(when, {place->seat, number, card.spec});
}

// Cards that are about to die, or have left the desk, are out of reach.
std::vector<int> Duel::Reached(Reach reach, const Source& source) {
    // Cards in a hand are dropped as well, so a chosen creature that an earlier ability sent back
    // to its hand is no longer hit.
    const auto living = [this](std::vector<int> numbers) {
        std::erase_if(numbers, [this](int number) {
            const auto place = State().Locate(number);
            return !place || place->zone == Zone::Hand || !State().Find(number)->IsAlive();
        });
        return numbers;
    };
    const Side& own = SideOf(source.seat);
    const Side& enemy = SideOf(Other(source.seat));
    std::vector<int> enemies = living(Numbers(enemy.desk));
    std::vector<int> allies = living(Numbers(own.desk));
    // The source never counts as its own ally. Only Self, or Chosen if the player picked it, can
    // reach it on its own desk.
    std::erase(allies, source.number);

    switch (reach) {
        case Reach::Self: return living({source.number});
        case Reach::Chosen: return living({source.chosen});
        case Reach::OwnHero: return living({own.hero.number});
        case Reach::EnemyHero: return living({enemy.hero.number});
        case Reach::Allies: return allies;
        case Reach::Enemies: return enemies;
        case Reach::AllCreatures: return Joined(enemies, allies);
        case Reach::RandomAlly: return Sample(allies, 1);
        // Unlike Enemies and RandomEnemyCreature, this reach includes the enemy hero, with the
        // same chance as each creature.
        case Reach::RandomEnemy: return Sample(Joined(enemies, living({enemy.hero.number})), 1);
        case Reach::RandomEnemyCreature: return Sample(enemies, 1);
        // Hands are returned without the filter, which would remove every card in them.
        case Reach::OwnHand: return Numbers(own.hand);
        case Reach::EnemyHand: return Numbers(enemy.hand);
    }
    return {};
}

std::vector<int> Duel::Sample(std::vector<int> numbers, int count) {
    // Shuffling and then cutting the list yields different cards without repeats. With fewer cards
    // than asked for, all of them come back.
    random_.Shuffle(numbers);
    if (std::ssize(numbers) > count) numbers.resize(count);
    return numbers;
}

// The hero stands in for a card that is no longer there to be the effect's origin.
void Duel::Show(Visual visual, const Source& source, const std::vector<int>& targets) {
    if (visual == Visual::None) return;
    const int origin = State().Find(source.number) ? source.number : SideOf(source.seat).hero.number;
    table_.TellBoth(Action::Ability, Pairs({origin, static_cast<int>(targets.size())}) + Pairs(targets) +
                                         Pairs({static_cast<int>(visual)}));
}

void Duel::ApplyToCard(const Ability& ability, const Source& source, Card& card) {
    switch (ability.verb) {
        case Verb::Damage: Hurt(card, ability.amount); return;
        case Verb::Heal: return table_.SetHealth(card, card.health + ability.amount);
        case Verb::Strengthen:
            // The maximum rises before the health, and Weaken lowers the two in the opposite
            // order, so health does not stand above its maximum in between. A card at 3 of 3 that
            // gains 2 goes to 3 of 5, then to 5 of 5.
            table_.SetDamage(card, card.damage + ability.damage);
            table_.SetMaxHealth(card, card.maxHealth + ability.health);
            return table_.SetHealth(card, card.health + ability.health);
        case Verb::Weaken:
            table_.SetDamage(card, card.damage - ability.damage);
            table_.SetHealth(card, card.health - ability.health);
            return table_.SetMaxHealth(card, card.maxHealth - ability.health);
        case Verb::Level: return table_.SetValues(card, ability.damage, ability.health);
        case Verb::Grant: return Grant(card, ability.keyword);
        case Verb::Expose:
            return table_.SetKeywords(
                card, card.keywords.Without(Keyword::Vanguard).Without(Keyword::Shield).Without(Keyword::Ambush));
        // EndTurn thaws only cards whose thawing flag is set, and BeginTurn sets it. Clearing it
        // here makes a card that is frozen again during its own turn stay frozen through its next
        // one.
        case Verb::Freeze: card.thawing = false; return Grant(card, Keyword::Frozen);
        case Verb::Silence:
            card.abilitiesLost = true;
            return table_.SetKeywords(card, Keywords().With(Keyword::Silenced));
        case Verb::Destroy: card.doomed = true; return;
        case Verb::Return:
            // A creature whose side has a full hand cannot go back. It is doomed instead, and dies
            // when Settle next buries the dead.
            card.doomed = SideOf(State().Locate(card.number)->seat).HandIsFull();
            if (!card.doomed) table_.ReturnToHand(card.number);
            return;
        case Verb::Conquer:
            if (!SideOf(source.seat).DeskIsFull()) table_.Conquer(card.number);
            return;
        case Verb::Transform: return table_.Transform(card, cards_->Card(ability.card));
        case Verb::Mimic:
            // The source may have left the board by now, in which case there is nothing to change.
            if (Card* self = table_.board.Find(source.number)) table_.Mimic(*self, card);
            return;
        case Verb::Reflect:
            if (!SideOf(source.seat).DeskIsFull()) table_.SummonCopy(source.seat, card);
            return;
        case Verb::Cost: return table_.SetCost(card, card.energy + ability.amount);
        default: return;
    }
}

void Duel::ApplyToOwner(const Ability& ability, const Source& source) {
    const Seat seat = source.seat;
    Side& side = SideOf(seat);
    // This is a list of numbers, not of cards, so it can be sampled or picked from without
    // touching the hand itself.
    const std::vector<int> enemyHand = Numbers(SideOf(Other(seat)).hand);

    switch (ability.verb) {
        case Verb::Summon:
            if (!side.DeskIsFull()) table_.Summon(seat, cards_->Card(ability.card));
            return;
        case Verb::Draw:
            // Each draw is a full one: with an empty deck it hurts the hero, and with a full hand
            // the card is lost.
            for (int count = 0; count < ability.amount; ++count) Draw(seat);
            return;
        case Verb::Conjure:
            if (!side.HandIsFull()) table_.AddToHand(seat, cards_->Card(ability.card));
            return;
        case Verb::Steal:
            if (!side.HandIsFull() && !enemyHand.empty()) table_.Steal(random_.Pick(enemyHand));
            return;
        case Verb::Reveal:
            if (enemyHand.empty()) return;
            return table_.Tell(seat, Action::ShowEnemyCard, List(",", Sample(enemyHand, ability.amount)));
        case Verb::Armor: return table_.SetArmor(side.hero, side.hero.armor + ability.amount);
        case Verb::Energy: return table_.SetEnergy(seat, side.energy + ability.amount);
        case Verb::Grow: return table_.SetCapacity(seat, side.capacity + ability.amount);
        // From now on UseHeroAbility fires the hero's ability twice, and the hero is shown under
        // this card's code.
        case Verb::Ascend: side.form = source.spec; return;
        default: return;
    }
}

// The client draws no marks on a silenced card, so a new keyword lifts that look. The abilities stay lost.
void Duel::Grant(Card& card, Keyword keyword) {
    table_.SetKeywords(card, card.keywords.Without(Keyword::Silenced).With(keyword));
}

}  // namespace standin::duel
