#pragma once

#include "battle/board/Board.h"
#include "battle/presentation/cards/CardAnimation.h"
#include "engine/scene/Scene.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {

// The battle scene with two heroes, numbered 1 and 2, and no match: a test puts on the board what it wants to see.
class StagedBoard : public Flow {
protected:
    void SetUpBoard() {
        SignIn();
        Scene::Load("main");
        Frames::Step(3);
        for (const auto& [code, side, number] : {std::tuple{"ML0", CompetSide::Own, 1}, {"WL0", CompetSide::Opp, 2}}) {
            const auto hero = board().LoadHero(code, side, number, 0, 0, -1);
            for (const auto* param : {"maxHealth", "health"}) hero->SetParam(param, "30", false);
        }
        Frames::Step(2);
    }

    // At the right end of a desk.
    Ref<Card> OnDesk(std::string_view code, CompetSide side) {
        return board().SummonCard(code, side, ++lastNumber, 9, false);
    }
    Ref<Card> InHand(std::string_view code, CompetSide side) { return board().CreateCard(code, side, ++lastNumber); }

    static Board& board() { return *Board::Instance(); }

    int lastNumber = 2;
};

}  // namespace Lumo::Tarvelund
