#pragma once

#include "battle/commands/CommandManager.h"
#include "engine/core/Loop.h"

namespace Lumo::Tarvelund {

class BoardItem;
class EffectManager;

// Shows a spell or an ability at work. The effect's number says how it is staged.
class Command_Effect : public Command {
public:
    Command_Effect(int ingameId, std::vector<int> targetIds, int effectNumber);

    void Do() override;
    void Update() override;

private:
    void HandleHeroSkinSpecificEffect(const BoardItem& caster);
    bool WouldShowOpponentHand() const;
    std::vector<Ref<BoardItem>> FindTargets(size_t atMost = SIZE_MAX) const;
    void Stage(BoardItem& caster, EffectManager& effects);
    void Shoot(BoardItem& caster, EffectManager& effects);
    void TieToCaster(const BoardItem& caster, EffectManager& effects) const;
    void Silence(EffectManager& effects) const;

    // Salvos that are queued and not yet shot: the caster holds its pose for all of them.
    static inline int consecutiveEffect = 0;
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] { consecutiveEffect = 0; });

    int cardId;
    std::vector<int> targets;
    int effectId;
    float duration = 0;
};

}  // namespace Lumo::Tarvelund
