#pragma once

#include "app/Base.h"
#include "battle/board/BoardEnums.h"
#include "battle/board/BoardProperty.h"
#include "battle/presentation/cards/CardEffectStatus.h"

namespace Lumo::Tarvelund {

class CardAnimation;

// A card or a hero: what the server numbers and events refer to.
class BoardItem : public Base {
public:
    std::string code;
    int ingameId = 0;
    BoardItemType type = BoardItemType::Null;
    CompetSide side = CompetSide::Own;

    BoardProperty face{"Face", false};
    BoardProperty energy{"Energy", false};
    BoardProperty attack{"Attack", true};
    BoardProperty health{"Health", true};

    CardEffectStatus actionReady{"CanAttack", "CanAttack"};  // It can be played, or can act.
    CardEffectStatus isTarget{"Face", "Target"};
    CardEffectStatus isAttacker{"Face", "Attacker"};

    // In world space: where a card is heading and how it is to be turned, or where a hero stands.
    Vec3 position{0};
    Vec3 rotation{0};

    Ref<CardAnimation> Animation();
    // Whether the player can pay for it.
    bool VerifyEnergy() const;
    bool IsPlayerSide() const { return side == CompetSide::Own; }
    bool IsOpponentSide() const { return side == CompetSide::Opp; }

    // Sets a value by the name that battle events give it. False for an unknown name, and for a text that should be a
    // number and is none.
    virtual bool SetParam(std::string_view param, std::string_view value, bool showEffect);

    // An override calls this first.
    void OnCreate() override;

protected:
    // Logs a value that is no number.
    std::optional<int> ReadParam(std::string_view param, std::string_view value) const;

private:
    Ref<CardAnimation> cardAnimation;
};

}  // namespace Lumo::Tarvelund
