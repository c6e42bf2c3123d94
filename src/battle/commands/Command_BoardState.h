#pragma once

#include "battle/board/BoardEnums.h"
#include "battle/commands/CommandManager.h"
#include "protocol/payloads/BoardRecords.h"

namespace Lumo::Tarvelund {

class Board;
class Card;
class Hero;

// Makes the board what the server says it is. Cards that are right already stay the same objects, so a snapshot that
// changes nothing cannot be seen.
class Command_BoardState : public Command {
public:
    // The record must have a state.
    explicit Command_BoardState(GeneralBoardState boardState) : currState(std::move(boardState)) {}

    void Do() override {}
    void Update() override;

    // The heroes and looks of both players, and the opponent's name.
    static void UpdatePlayers(const GeneralBoardState& setup);
    // These put a card in its place with the record's values. They give none for a code that the catalogue lacks.
    static Ref<Card> HandleCreateCard(const CardStatus& status, CompetSide side, int location = 0);
    static Ref<Card> HandleSummonCard(const OnTheGroundCardStatus& status, CompetSide side,
                                      bool showSummonEffect = false);
    // Switches every mark on or off, as the record has it.
    static void UpdateCardEffect(Ref<Card> card, const OnTheGroundCardStatus& status);

protected:
    // Whether the match is under way here and this client is counting down the turn that the record is in, whose
    // clock then keeps the turn's length.
    bool IsCountedTurn(const Board& board) const;
    // Pass what IsCountedTurn said before anything of the record was applied.
    void ParseBoardStatus(bool turnIsCounted);

    GeneralBoardState currState;

private:
    static void HandleSide(const Status& status, CompetSide side, int imageIndex, int altImage);
    static Ref<Hero> HandleHero(const Status& status, int imageIndex, CompetSide side, int altImage, int abilityImage);
};

}  // namespace Lumo::Tarvelund
