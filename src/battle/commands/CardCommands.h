#pragma once

#include "battle/board/BoardEnums.h"
#include "battle/commands/TimedCommand.h"
#include "protocol/payloads/EventRecords.h"

// Commands by which cards come, move, turn into others and go. Each looks its cards up only when it starts.
namespace Lumo::Tarvelund {

class Card;
class Hero;

// A card enters a hand.
class Command_CreateCard : public TimedCommand {
public:
    Command_CreateCard(CardStatus cardStatus, CompetSide side)
        : TimedCommand(1, true), currStatus(std::move(cardStatus)), currSide(side) {}

private:
    void Start(Board& board) override;

    CardStatus currStatus;
    CompetSide currSide;
};

// A creature appears on a desk.
class Command_SummonCard : public TimedCommand {
public:
    Command_SummonCard(OnTheGroundCardStatus cardStatus, CompetSide side)
        : TimedCommand(1), currStatus(std::move(cardStatus)), currSide(side) {}

private:
    void Start(Board& board) override;

    OnTheGroundCardStatus currStatus;
    CompetSide currSide;
};

// A creature is played from a hand. Its marks show once it has landed.
class Command_PlaceCard : public TimedCommand {
public:
    explicit Command_PlaceCard(OnTheGroundCardSpec cardStatus)
        : TimedCommand(0.5f), currStatus(std::move(cardStatus)) {}

private:
    void Start(Board& board) override;
    void Finish(Board& board) override;
    void ExplainKeyword() const;

    OnTheGroundCardSpec currStatus;
    Ref<Card> card;
};

class Command_BackToHand : public TimedCommand {
public:
    explicit Command_BackToHand(int cardNumber) : TimedCommand(1), number(cardNumber) {}

private:
    void Start(Board& board) override;

    int number;
};

// A creature changes sides.
class Command_Conquest : public TimedCommand {
public:
    Command_Conquest(int ingameId, int positionNumber)
        : TimedCommand(1.5f, true), cardId(ingameId), positionId(positionNumber) {}

private:
    void Start(Board& board) override;

    int cardId;
    int positionId;
};

// A creature becomes a copy of another.
class Command_CopyCard : public TimedCommand {
public:
    Command_CopyCard(int srcID, int destID) : TimedCommand(1, true), srcId(srcID), destId(destID) {}

private:
    void Start(Board& board) override;

    int srcId;
    int destId;
};

// A creature becomes the one that the event describes.
class Command_SetCard : public TimedCommand {
public:
    explicit Command_SetCard(const SetCardObject& setCardObject);

private:
    void Start(Board& board) override;

    int cardId;
    OnTheGroundCardStatus cardInfo;
};

// A card is taken out of a hand. The thief gets it by the command that follows.
class Command_StealCard : public TimedCommand {
public:
    explicit Command_StealCard(int number) : TimedCommand(0, true), cardNumber(number) {}

private:
    void Start(Board& board) override;
    void Finish(Board& board) override;

    int cardNumber;
};

// Turns cards of the opponent's hand over, one after the other.
class Command_ShowEnemyCards : public TimedCommand {
public:
    // Their numbers, with commas between them.
    explicit Command_ShowEnemyCards(std::string value) : codes(std::move(value)) {}

    void Update() override;

private:
    void Start(Board& board) override;

    std::string codes;
    std::deque<Ref<Card>> cards;
};

// A card settles on its hero, who becomes that card.
class Command_ReplaceHero : public TimedCommand {
public:
    explicit Command_ReplaceHero(int inGameID) : TimedCommand(3, true), cardId(inGameID) {}

    void Update() override;

private:
    void Start(Board& board) override;
    void Finish(Board& board) override;

    int cardId;
    Ref<Card> card;
    Ref<Hero> hero;  // Until it has changed.
};

}  // namespace Lumo::Tarvelund
