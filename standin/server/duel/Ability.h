#pragma once

#include <string>

#include "support/Describe.h"

// The vocabulary in which cards.yaml and heroes.yaml say what a card does. docs/duel.md explains it for authors.
namespace standin::duel {

// What a creature is, or what has befallen it. The first ten are the bits of a desk card's flag word, in order.
enum class Keyword {
    Frozen,    // Sits out its owner's next turn.
    Shield,    // Ignores the next damage.
    Rush,      // May attack on the turn it arrives.
    Vanguard,  // Must be attacked before the others.
    Silenced,
    Poison,  // Kills any creature that it hurts.
    Ambush,  // The enemy cannot choose it until it attacks.
    Dual,    // Attacks twice a turn.
    Ready,   // Can attack now.
    Ward,    // Magic and hero abilities cannot choose it.
    Frost,   // Freezes any creature that it hurts.
    Passive  // Cannot attack.
};
DESCRIBE_ENUM(Keyword, Frozen, Shield, Rush, Vanguard, Silenced, Poison, Ambush, Dual, Ready, Ward, Frost, Passive);

class Keywords {
public:
    bool Has(Keyword keyword) const { return (bits_ & Bit(keyword)) != 0; }
    Keywords With(Keyword keyword, bool on = true) const {
        Keywords changed = *this;
        changed.bits_ = on ? bits_ | Bit(keyword) : bits_ & ~Bit(keyword);
        return changed;
    }
    Keywords Without(Keyword keyword) const { return With(keyword, false); }
    unsigned FlagWord() const { return bits_ & (Bit(Keyword::Frost) - 1); }

private:
    static unsigned Bit(Keyword keyword) { return 1U << static_cast<int>(keyword); }

    unsigned bits_ = 0;
};

enum class Trigger {
    Play,   // From the hand; on a creature this is its battlecry.
    Combo,  // Like Play, but only after another card in the same turn.
    Death,
    Irritate,  // The creature was hurt and lives.
    TurnEnd    // Of its owner's turn.
};
DESCRIBE_ENUM(Trigger, Play, Combo, Death, Irritate, TurnEnd);

enum class Verb {
    // Done to each card that the ability reaches.
    Damage,
    Heal,
    Strengthen,
    Weaken,
    Level,
    Grant,
    Expose,
    Freeze,
    Silence,
    Destroy,
    Return,
    Conquer,
    Transform,
    Mimic,
    Reflect,
    Cost,
    // Done for the owner.
    Summon,
    Draw,
    Conjure,
    Steal,
    Reveal,
    Armor,
    Energy,
    Grow,
    Ascend
};
DESCRIBE_ENUM(Verb, Damage, Heal, Strengthen, Weaken, Level, Grant, Expose, Freeze, Silence, Destroy, Return, Conquer,
              Transform, Mimic, Reflect, Cost, Summon, Draw, Conjure, Steal, Reveal, Armor, Energy, Grow, Ascend);

// Whom an ability reaches. Allies, Enemies and AllCreatures are creatures other than the ability's own.
enum class Reach {
    Self,
    Chosen,
    OwnHero,
    EnemyHero,
    Allies,
    Enemies,
    AllCreatures,
    RandomAlly,
    RandomEnemy,
    RandomEnemyCreature,
    OwnHand,
    EnemyHand
};
DESCRIBE_ENUM(Reach, Self, Chosen, OwnHero, EnemyHero, Allies, Enemies, AllCreatures, RandomAlly, RandomEnemy,
              RandomEnemyCreature, OwnHand, EnemyHand);

// What the player may choose when playing a card.
enum class Target { None, Any, Creature, Ally, EnemyCreature };
DESCRIBE_ENUM(Target, None, Any, Creature, Ally, EnemyCreature);

// The client's effect ids, by what the stand-in uses them for.
enum class Visual {
    None = -1,
    Pose = 0,
    Fire = 1,
    Arrow = 2,
    Frost = 3,
    Lightning = 4,
    Aura = 5,
    Venom = 6,
    Blessing = 7,
    Healing = 8,
    Shadow = 9,
    Blade = 10,
    Sparks = 11,
    Banner = 19,
    Volley = 20,
    Quake = 26,
    Silence = 27,  // The client itself silences the targets of this one.
    Glow = 30,
    Smoke = 36,
    MageBolt = 38,
    PriestLight = 39,
    Burn = 42,
    Smite = 46
};
DESCRIBE_ENUM(Visual, None, Pose, Fire, Arrow, Frost, Lightning, Aura, Venom, Blessing, Healing, Shadow, Blade, Sparks,
              Banner, Volley, Quake, Silence, Glow, Smoke, MageBolt, PriestLight, Burn, Smite);

struct Ability {
    Trigger when = Trigger::Play;
    Verb verb = Verb::Damage;
    Reach to = Reach::Self;
    int amount = 1;
    int damage = 0;  // These two are for Strengthen, Weaken and Level.
    int health = 0;
    int times = 1;
    Keyword keyword = Keyword::Shield;  // For Grant.
    std::string card;                   // For Summon, Conjure and Transform.
    Visual show = Visual::Pose;
};

}  // namespace standin::duel
