#pragma once

#include "battle/board/BoardEnums.h"
#include "battle/commands/TimedCommand.h"
#include "engine/core/Loop.h"
#include "protocol/payloads/EventRecords.h"

// Commands for blows and spells, and for the values and marks that they change.
namespace Lumo::Tarvelund {

class BoardItem;
class Card;
class Hero;

// Only the lunge; the damage comes in the commands that follow.
class Command_Attack : public TimedCommand {
public:
    Command_Attack(int inGameID, int targetGameID) : cardId(inGameID), targetId(targetGameID) {}

    // Also for a number that the board does not know yet.
    static bool IsOppenentSide(int cardNumber);

private:
    void Start(Board& board) override;
    static Ref<BoardItem> FindFighter(const Board& board, int number);

    int cardId;
    int targetId;
};

class Command_UseMagic : public TimedCommand {
public:
    explicit Command_UseMagic(int inGameID) : cardId(inGameID) {}

private:
    void Start(Board& board) override;

    int cardId;
};

class Command_UseHeroAbility : public TimedCommand {
public:
    explicit Command_UseHeroAbility(CompetSide side) : competSide(side) {}

private:
    void Start(Board& board) override;

    CompetSide competSide;
};

// Starts a card's death, and does not wait for it.
class Command_DestroyCard : public Command {
public:
    Command_DestroyCard(int inGameID, std::string deadReason);

    void Do() override {}
    void Update() override;

private:
    // Gives a beginner time to see what happened. All share it, so of several deaths only the first waits.
    static inline float delay = 0;
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] { delay = 0; });

    int cardId;
    std::string reason;
};

class Command_SetCardParam : public TimedCommand {
public:
    Command_SetCardParam(int inGameID, std::string parameter, std::string newValue)
        : ID(inGameID), param(std::move(parameter)), value(std::move(newValue)) {}

private:
    void Start(Board& board) override;

    int ID;
    std::string param;
    std::string value;
};

// Switches the mark that its event names.
class Command_Buff : public TimedCommand {
public:
    Command_Buff(int ingameId, GameAction action) : cardId(ingameId), cardAction(std::move(action)) {}

private:
    void Start(Board& board) override;
    void SetReadiness(const Board& board, BoardItem& item) const;
    void SetMark(Card& card) const;

    int cardId;
    GameAction cardAction;
};

// A card leaves a deck.
class Command_DeckCount : public TimedCommand {
public:
    // How many were made since the application started.
    static inline int Counter = 0;

    explicit Command_DeckCount(CompetSide side) : descSide(side) { ++Counter; }

private:
    void Start(Board& board) override;

    CompetSide descSide;
};

// A lesson lights what the player is to touch next.
class Command_HighLight : public TimedCommand {
public:
    Command_HighLight(Action act, std::string val) : action(act), value(std::move(val)) {}

private:
    void Start(Board& board) override;

    Action action;
    std::string value;
};

}  // namespace Lumo::Tarvelund
