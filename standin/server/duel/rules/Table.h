#pragma once

#include <array>
#include <deque>
#include <string>

#include "standin/server/duel/rules/BoardText.h"

namespace standin::duel {

// A board, and the elementary changes to it. Each change notes the events that let both clients follow, so whatever
// is built from them keeps the clients' boards equal to this one. It knows no rules.
// A change that moves a card between rows invalidates references to cards: hold on to numbers.
class Table {
public:
    Table();

    Board board;

    void Tell(Seat seat, Action action, std::string body = {});
    void TellBoth(Action action, const std::string& body);
    // Tells `seat` one action and its opponent the other.
    void TellSides(Seat seat, Action own, Action opponents, const std::string& body = {});
    Events TakeEvents(Seat seat);

    // Its number is the one that has been out of use for longest, for a client keeps a card while it fades.
    Card NewCard(const CardSpec& spec);

    // A value is cut to its range. The event is the one for a rise or for a fall, and there is none for no change.
    void SetDamage(Card& card, int damage);
    void SetHealth(Card& card, int health);
    void SetMaxHealth(Card& card, int maxHealth);
    void SetArmor(Card& card, int armor);
    void SetCost(Card& card, int energy);
    // Gives a creature these values outright, with no show of harm or healing.
    void SetValues(Card& card, int damage, int health);
    void SetKeywords(Card& card, Keywords keywords);
    // Freezes a creature with the event for a frosty blow.
    void Chill(Card& card);
    // Brings the Ready marks of creatures and heroes up to date.
    void RefreshReadiness();

    void SetEnergy(Seat seat, int energy);
    void SetCapacity(Seat seat, int capacity);
    void SetLocked(Seat seat, int locked);
    void SetOverload(Seat seat, int overload);

    // The caller sees to it that there is room in the row that a card enters.
    const CardSpec& TakeFromDeck(Seat seat);
    void AddToHand(Seat seat, const CardSpec& spec);
    void PlaceFromHand(int number, int slot);
    void Summon(Seat seat, const CardSpec& spec);
    void SummonCopy(Seat seat, const Card& enemy);
    void ReturnToHand(int number);
    void Conquer(int number);
    void Steal(int number);
    void Transform(Card& card, const CardSpec& into);
    void Mimic(Card& card, const Card& model);
    // Takes a card out of the duel. How it went is for the caller to tell.
    Card Remove(int number);

private:
    void Change(const Card& card, int& value, int to, Action fall, Action rise);
    void Change(Seat seat, int& value, int to, Action own, Action opponents);
    Card Lift(int number);
    Card& PutOnDesk(Seat seat, Card card, int slot);
    bool IsReady(Seat seat, const Card& card) const;

    std::array<Events, 2> events_;
    std::deque<int> freeNumbers_;
};

}  // namespace standin::duel
