#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "standin/server/Payload.h"
#include "standin/server/Protocol.h"
#include "standin/server/duel/Ability.h"

namespace standin::duel {

// The names are those of the card catalogue.
enum class CardType { Hero = 1, Creature, EpicCreature, Magic, MagicWithTarget };
DESCRIBE_ENUM(CardType, Hero, Creature, EpicCreature, Magic, MagicWithTarget);

// A card as it is printed.
struct CardSpec {
    std::string code;
    CardType type = CardType::Creature;
    int energy = 0;
    int damage = 0;
    int health = 0;
    int overload = 0;  // Energy that playing it locks in the next turn.
    Keywords keywords;
    Target target = Target::None;
    std::vector<Ability> abilities;

    Bilingual name;
    Bilingual text;
    Bilingual story;
    Bilingual cardClass;

    bool IsCreature() const { return type == CardType::Creature || type == CardType::EpicCreature; }
    // UnknownType for a card that any hero may play.
    HeroType Hero() const;
    // The hero's letter; "G" for a card that any hero may play.
    std::string HeroLetter() const;
    int Rarity() const { return code[1] - '0'; }
    bool IsSpecial() const { return code[0] == 'S'; }
    // Extra cards are made by abilities only: they are in the catalogue, but nobody owns them.
    bool IsCollectible() const { return code[0] != 'E'; }
    // One letter for each entry of the client's quick guide that concerns this card.
    std::string KeywordsHint() const;
};

// A hero is played like a magic card that stays: `energy`, `target` and `abilities` are those of its ability.
struct HeroSpec : CardSpec {
    Bilingual secondName;
    Bilingual group;
    std::vector<std::string> starterDeck;  // Thirty codes.
    std::string sparring;                  // The nickname of the ranked bot that plays it, fit for its first portrait.
};

// All cards and heroes, in the order of their files. Duels point into the set, so it must outlive them.
class CardSet {
public:
    // Reads cards.yaml and heroes.yaml. Throws, naming the entry, if something in them is wrong.
    explicit CardSet(const std::filesystem::path& contentFolder);
    CardSet(const CardSet&) = delete;
    CardSet& operator=(const CardSet&) = delete;

    const std::vector<CardSpec>& Cards() const { return cards_; }
    const std::vector<HeroSpec>& Heroes() const { return heroes_; }

    const CardSpec* Find(std::string_view code) const;
    // These two throw if there is none.
    const CardSpec& Card(std::string_view code) const;
    const HeroSpec& Hero(HeroType type) const;

private:
    void Check(const CardSpec& card) const;

    std::vector<CardSpec> cards_;
    std::vector<HeroSpec> heroes_;
};

}  // namespace standin::duel
