#pragma once

#include "app/Base.h"

namespace engine {
class RawImage;
}

namespace Lumo::Tarvelund {

// A hand on a menu screen that points a newcomer at the next thing to press, for as long as that is the next thing.
class TrainingHand : public Base {
public:
    enum class UseCase {
        SinglePlayer,
        SinglePlayerLevel,
        SinglePlayerCardSetEmpty,
        SinglePlayerCardSetFull,
        Adventure_ContinureButton,
        Adventure_BoostButton,
        Adventure_Level7,
        Adventure_Level9,
        BattleFieldUnlocked,
        SelectTargetOnHero,
    };

    UseCase useCase = UseCase::SinglePlayer;
    int singlePlayerProgress = 0;  // The domination at which a SinglePlayerLevel hand shows.
    bool persistance = true;       // Without it, the hand goes for good when its time is over.

    // The last two hands show during one visit only.
    static bool ShowBattleFieldUnlocked();
    static void SetShowBattleFieldUnlocked(bool show);
    static bool ShowselectTargetHand();
    static void SetShowselectTargetHand(bool show);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    bool IsDue() const;

    Ref<RawImage> image;
};

DESCRIBE_ENUM(TrainingHand::UseCase, SinglePlayer, SinglePlayerLevel, SinglePlayerCardSetEmpty, SinglePlayerCardSetFull,
              Adventure_ContinureButton, Adventure_BoostButton, Adventure_Level7, Adventure_Level9, BattleFieldUnlocked,
              SelectTargetOnHero);

}  // namespace Lumo::Tarvelund
