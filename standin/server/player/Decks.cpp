/*
 * Keeps each account's decks in its DeckBox and settles which cards the player takes into a duel.
 * A deck to be saved is parsed, checked against the card set and the player's inventory, and only
 * then written, so a refused one changes nothing. Choosing stores a hero and a deck number, not
 * cards; Chosen looks the cards up when they are wanted. Mend brings saved decks back in line
 * after cards have left the inventory.
 */
#include "standin/server/player/Decks.h"

#include <algorithm>

#include "protocol/wire/CardCode.h"
#include "standin/server/Payload.h"
#include "standin/server/World.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/player/Achievements.h"
#include "standin/server/player/Inventory.h"
#include "standin/server/player/Profile.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace standin {
namespace {

constexpr int redRarity = 4;

// Payloads about decks begin with the hero's two digits.
HeroType ReadHero(std::string_view payload) {
    const auto hero = static_cast<HeroType>(ReadNumber(payload, 0, 2));
    // The cast takes any number, so both bounds are checked before the hero is used to find a
    // deck.
    Require(hero > HeroType::UnknownType && hero < HeroType::Count, Error::InvalidHeroType);
    return hero;
}

// Works on a const list for Chosen and on an editable one for Save, which writes through the
// result. Callers must compare it with end().
auto FindDeck(auto& decks, HeroType hero, int number) {
    return std::ranges::find_if(decks, [&](const Deck& deck) { return deck.hero == hero && deck.number == number; });
}

std::string HexCode(const std::string& card) {
    // The width is fixed because Listing joins the codes without a separator.
    return Digits(support::FormatInteger(wire::CardCodeNumber(card).value(), "X"), wire::CardCodeWidth);
}

}  // namespace

STANDIN_FEATURE(Decks);

Decks::Decks(World& owner) : Feature(owner) {
    Handle(ProcessCode::GetPreset, [this](Request& request) { request.Answer(Listing(request.Sender())); });
    // An insert is always deck 1, with the cards right after the hero's digits. An update has one
    // more digit, the deck number, so "032" followed by cards rewrites deck 2 of hero 3.
    Handle(ProcessCode::InsertPreset, [this](Request& request) { Save(request, 1, 2); });
    Handle(ProcessCode::UpdatePreset,
           [this](Request& request) { Save(request, ReadNumber(request.payload, 2, 1), 3); });
    Handle(ProcessCode::SelectPresetForPlaying, &Decks::Choose);
}

void Decks::OnAccountCreated(Account& account) {
    for (const duel::HeroSpec& hero : world.Get<Cards>().Set().Heroes()) {
        account.Edit<DeckBox>().decks.push_back({.hero = hero.Hero(), .cards = hero.starterDeck});
    }
}

Loadout Decks::Chosen(const Account& account) const {
    const DeckBox& box = account.Read<DeckBox>();
    const auto deck = FindDeck(box.decks, box.hero, box.number);
    // The cards are copied, so a later edit of the deck does not alter a loadout already handed
    // out.
    return {box.hero, deck != box.decks.end() ? deck->cards : world.Get<Cards>().Set().Hero(box.hero).starterDeck,
            box.heroPicture, box.cardBack};
}

void Decks::Mend(Account& account) const {
    for (Deck& deck : account.Edit<DeckBox>().decks) {
        // Counts afresh at each call, because the loop below changes the deck as it goes.
        const auto inDeck = [&](const std::string& card) { return std::ranges::count(deck.cards, card); };
        const std::vector<std::string>& starter = world.Get<Cards>().Set().Hero(deck.hero).starterDeck;
        for (std::string& card : deck.cards) {
            // With two copies in the deck and one owned, the first is replaced; the count is then
            // 1, so the second stays.
            if (inDeck(card) <= account.Read<Inventory>().Copies(card)) continue;
            // Starter cards fill in only up to the limit of two copies. If none has room, the card
            // is left as it is.
            const auto spare = std::ranges::find_if(starter, [&](const auto& basic) { return inDeck(basic) < 2; });
            if (spare != starter.end()) card = *spare;
        }
    }
}

std::string Decks::Listing(const Account& account) const {
    return List("$", account.Read<DeckBox>().decks, [](const Deck& deck) {
        return Fields("", Digits(deck.hero, 2), deck.number, List("", deck.cards, HexCode));
    });
}

void Decks::Save(Request& request, int number, std::size_t cardsFrom) {
    const HeroType hero = ReadHero(request.payload);
    const Deck deck{hero, number, support::Split(request.payload.substr(cardsFrom), ' ', support::EmptyPieces::Drop)};
    Check(deck, request.Sender());

    std::vector<Deck>& decks = request.Sender().Edit<DeckBox>().decks;
    const auto saved = FindDeck(decks, hero, number);
    // Only an insert may add a deck; one for a hero that already has a deck 1 overwrites it.
    Require(saved != decks.end() || request.code == ProcessCode::InsertPreset, Error::NoPresetDefined);
    (saved != decks.end() ? *saved : decks.emplace_back()) = deck;
    // Overwriting a deck counts as well as adding one.
    world.Get<Achievements>().Count(request.Sender(), "decks");
    request.Answer(FieldText(number));
}

void Decks::Check(const Deck& deck, const Account& account) const {
    Require(deck.cards.size() == deckSize, Error::InvalidPresetCount);
    for (const std::string& code : deck.cards) {
        const duel::CardSpec* card = world.Get<Cards>().Set().Find(code);
        // Must come before the checks below, which read the card.
        Require(card && card->IsCollectible(), Error::InvalidCardCode);
        // A card of the unknown hero type belongs to no hero and fits every deck.
        Require(card->Hero() == HeroType::UnknownType || card->Hero() == deck.hero, Error::InvalidCardOrCardsHeroType);
        const auto copies = std::ranges::count(deck.cards, code);
        Require(copies <= 2, Error::OnlyTwoSameCardsAllowed);
        // A red card may be in the deck only once.
        Require(copies == 1 || card->Rarity() != redRarity, Error::RedCardsCountOutOfRange);
        Require(copies <= account.Read<Inventory>().Copies(code), Error::AllCardsShouldBeUnlocked);
    }
}

// "hero and deck number#hero picture#card back". A look that the player does not own is the plain one.
void Decks::Choose(Request& request) {
    Account& account = request.Sender();
    const std::vector<std::string> fields = ReadFields(request.payload, '#', 3);
    const HeroType hero = ReadHero(fields[0]);
    // The number is not compared with the saved decks, since Chosen falls back on the starter
    // deck.
    const int number = ReadNumber(fields[0].substr(2));
    const auto owned = [&](const std::string& field) {
        const auto look = static_cast<Asset>(ReadNumber(field));
        return account.Read<Inventory>().Count(look) > 0 ? look : Asset::Null;
    };
    const Asset heroPicture = owned(fields[1]);
    const Asset cardBack = owned(fields[2]);
    // Everything that can refuse the request comes before the edit, so hero, deck and looks change
    // together or not at all.
    Require(std::ranges::count(account.Read<Career>().heroes, hero) > 0, Error::HeroShouldBeUnlocked);

    DeckBox& box = account.Edit<DeckBox>();
    box.hero = hero;
    box.number = number;
    box.heroPicture = heroPicture;
    box.cardBack = cardBack;
}

}  // namespace standin
