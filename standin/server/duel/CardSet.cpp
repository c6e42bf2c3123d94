/*
 * Loads the cards and heroes from their YAML files, checks that they fit together and looks them
 * up by code or hero type. Loading has two stages: each entry is first read by itself, and only
 * when both lists are complete does the constructor check what entries say about each other. That
 * lets an ability name a card further down the file. After construction the lists no longer
 * change, so pointers and references into them stay valid as long as the set.
 */
#include "standin/server/duel/CardSet.h"

#include <algorithm>
#include <stdexcept>

#include "protocol/wire/CardCode.h"
#include "standin/server/Content.h"

namespace standin::duel {

namespace {

// Hero finds a letter's position here and HeroLetter goes back from the position to the letter, so
// the order must follow the enum.
constexpr std::string_view heroLetters = "GHPMWDARN";  // By HeroType.
constexpr int heroHealth = 30;
constexpr int heroAbilityCost = 2;
// Compared with the digit that is the second character of a card's code.
constexpr int legendaryRarity = 4;

// Gives the effect for an ability that names none. Verbs without a case, such as Draw and Summon,
// get the plain Pose.
Visual UsualVisual(Verb verb) {
    switch (verb) {
        case Verb::Damage: return Visual::Fire;
        case Verb::Heal: return Visual::Healing;
        case Verb::Strengthen:
        case Verb::Level: return Visual::Glow;
        case Verb::Grant: return Visual::Blessing;
        case Verb::Weaken:
        case Verb::Conquer: return Visual::Shadow;
        case Verb::Freeze: return Visual::Frost;
        case Verb::Silence: return Visual::Silence;
        case Verb::Destroy: return Visual::Smite;
        case Verb::Expose:
        case Verb::Return:
        case Verb::Transform:
        case Verb::Reflect: return Visual::Smoke;
        case Verb::Armor:
        case Verb::Energy:
        case Verb::Grow: return Visual::Aura;
        default: return Visual::Pose;
    }
}

// The verb is read ahead of the rest because the default effect depends on it. An ability that
// says only Freeze gets amount 1, times 1 and the effect Frost.
Ability ReadAbility(const YAML::Node& node) {
    if (!node["do"]) throw std::runtime_error("an ability lacks its verb");
    const Verb verb = ReadEnum<Verb>(node["do"]);
    return {.when = ReadEnum<Trigger>(node["when"]),
            .verb = verb,
            .to = ReadEnum<Reach>(node["to"]),
            .amount = ReadInt(node["amount"], 1),
            .damage = ReadInt(node["damage"]),
            .health = ReadInt(node["health"]),
            .times = ReadInt(node["times"], 1),
            .keyword = ReadEnum(node["keyword"], Keyword::Shield),
            .card = node["card"].as<std::string>(""),
            .show = ReadEnum(node["show"], UsualVisual(verb))};
}

// The type is derived, not written in the file. Any health makes a creature, even if the card also
// has a target: with 5 health and a rarity of 4 it is an EpicCreature. Without health, the target
// alone decides between the two kinds of magic.
CardType TypeOf(const CardSpec& card) {
    if (card.health > 0) return card.Rarity() == legendaryRarity ? CardType::EpicCreature : CardType::Creature;
    return card.target == Target::None ? CardType::Magic : CardType::MagicWithTarget;
}

// Reads what cards and heroes share; ReadCard and ReadHero fill in the rest.
CardSpec ReadCommon(const YAML::Node& node) {
    CardSpec card;
    card.code = node["code"].as<std::string>();
    card.name = ReadText(node["name"]);
    card.target = ReadEnum<Target>(node["target"]);
    for (const auto& ability : node["abilities"]) card.abilities.push_back(ReadAbility(ability));
    return card;
}

CardSpec ReadCard(const YAML::Node& node) {
    CardSpec card = ReadCommon(node);
    // Comes before TypeOf, which reads the rarity out of the code.
    if (!wire::CardCodeNumber(card.code)) throw std::runtime_error("no such card code");
    card.energy = node["energy"].as<int>();
    card.damage = ReadInt(node["damage"]);
    card.health = ReadInt(node["health"]);
    card.overload = ReadInt(node["overload"]);
    // Must follow the health and the target, from which TypeOf decides.
    card.type = TypeOf(card);
    // With returns a changed copy, so the result has to be assigned back.
    for (const auto& keyword : node["keywords"]) card.keywords = card.keywords.With(ReadEnum<Keyword>(keyword));
    card.text = ReadText(node["text"]);
    card.story = ReadText(node["story"]);
    card.cardClass = ReadText(node["class"]);
    return card;
}

HeroSpec ReadHero(const YAML::Node& node) {
    HeroSpec hero{ReadCommon(node), ReadText(node["secondName"]), ReadText(node["group"]), {}};
    // Set outright, since TypeOf would take the 30 health for a creature's.
    hero.type = CardType::Hero;
    hero.energy = heroAbilityCost;
    hero.health = heroHealth;
    // Each code listed goes in twice, so fifteen codes make a deck of thirty.
    for (const auto& code : node["starter"]) hero.starterDeck.insert(hero.starterDeck.end(), 2, code.as<std::string>());
    hero.sparring = node["sparring"].as<std::string>("");
    if (hero.sparring.empty()) throw std::runtime_error("a hero needs the name of its sparring partner");
    return hero;
}

// Keeps the order of the file. The type of the result follows from the reading function that is
// passed in.
template <class Spec>
std::vector<Spec> ReadList(const std::filesystem::path& file, Spec (*read)(const YAML::Node&)) {
    std::vector<Spec> specs;
    ReadEntries(file, [&](const YAML::Node& node) { specs.push_back(read(node)); });
    return specs;
}

}  // namespace

// Only the first character counts: a code that starts with H has index 1 and gives the HeroType of
// value 1. S and E are not among the letters, so special and extra cards belong to no hero.
HeroType CardSpec::Hero() const {
    const std::size_t index = heroLetters.find(code[0]);
    return index == std::string_view::npos ? HeroType::UnknownType : static_cast<HeroType>(index);
}

// Goes by way of Hero instead of copying the first character, so special and extra cards get G as
// well.
std::string CardSpec::HeroLetter() const {
    return {heroLetters[static_cast<std::size_t>(Hero())]};
}

std::string CardSpec::KeywordsHint() const {
    const auto triggers = [this](Trigger when) {
        return std::ranges::find(abilities, when, &Ability::when) != abilities.end();
    };
    // A keyword counts if the card has it or if one of its abilities grants it, even to other
    // creatures.
    const auto concerns = [this](Keyword keyword) {
        const auto grants = [keyword](const Ability& a) { return a.verb == Verb::Grant && a.keyword == keyword; };
        return keywords.Has(keyword) || std::ranges::any_of(abilities, grants);
    };
    // The order of this table is the order of the letters. A creature with a Play ability and Rush
    // that also grants Shield gives BRS. Play counts for creatures only, as with magic it is no
    // battlecry.
    const std::pair<char, bool> entries[]{
        {'B', IsCreature() && triggers(Trigger::Play)},
        {'V', concerns(Keyword::Vanguard)},
        {'R', concerns(Keyword::Rush)},
        {'A', concerns(Keyword::Ambush)},
        {'D', triggers(Trigger::Death)},
        {'I', triggers(Trigger::Irritate)},
        {'C', triggers(Trigger::Combo)},
        {'U', concerns(Keyword::Dual)},
        {'S', concerns(Keyword::Shield)},
        {'P', concerns(Keyword::Poison)},
        {'O', overload > 0},
    };
    std::string letters;
    for (const auto& [letter, applies] : entries) {
        if (applies) letters += letter;
    }
    return letters;
}

CardSet::CardSet(const std::filesystem::path& contentFolder)
    : cards_(ReadList(contentFolder / "cards.yaml", ReadCard)),
      heroes_(ReadList(contentFolder / "heroes.yaml", ReadHero)) {
    for (const CardSpec& card : cards_) {
        // Find returns the first card with the code, so a second one finds an address other than
        // its own.
        if (Find(card.code) != &card) throw std::runtime_error("Two cards have the code " + card.code);
        Check(card);
    }
    for (const HeroSpec& hero : heroes_) {
        Check(hero);
        // Called only for its exception, which stops the loading if the deck names an unknown
        // card.
        for (const std::string& code : hero.starterDeck) Card(code);
    }
}

// Throws at the first ability that could not be carried out or shown, naming the card or hero that
// has it.
void CardSet::Check(const CardSpec& card) const {
    for (const Ability& ability : card.abilities) {
        const bool makesCreature = ability.verb == Verb::Summon || ability.verb == Verb::Transform;
        if (makesCreature || ability.verb == Verb::Conjure) {
            const CardSpec* made = Find(ability.card);
            // Summon and Transform put the card on the board, so it must be a creature. Conjure
            // may name any card that exists.
            if (!made || (makesCreature && !made->IsCreature())) {
                throw std::runtime_error(card.code + " cannot make the card '" + ability.card + "'");
            }
        }
        // Depends on the order of Keyword: Ready, Ward, Frost and Passive come after Dual and are
        // refused.
        if (ability.verb == Verb::Grant && ability.keyword > Keyword::Dual) {
            throw std::runtime_error(card.code + " grants a keyword that no event can show");
        }
        if (ability.to == Reach::Chosen && card.target == Target::None) {
            throw std::runtime_error(card.code + " does not say what may be chosen");
        }
    }
}

// Returns null for an unknown code. It searches the list from the front, which the constructor's
// test for duplicates relies on.
const CardSpec* CardSet::Find(std::string_view code) const {
    const auto found = std::ranges::find(cards_, code, &CardSpec::code);
    return found == cards_.end() ? nullptr : &*found;
}

const CardSpec& CardSet::Card(std::string_view code) const {
    if (const CardSpec* card = Find(code)) return *card;
    throw std::out_of_range("There is no card " + std::string(code));
}

// The type is derived from the hero's code. If two heroes had the same type, the first in the file
// would be returned.
const HeroSpec& CardSet::Hero(HeroType type) const {
    const auto found = std::ranges::find(heroes_, type, &CardSpec::Hero);
    if (found == heroes_.end()) throw std::out_of_range("There is no hero " + support::EnumName(type));
    return *found;
}

}  // namespace standin::duel
