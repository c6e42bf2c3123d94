/*
 * Shows or hides a pointing hand by asking IsDue in every frame, so the hand follows the player's
 * progress without being told of changes. Two of the use cases also depend on stored flags, which
 * OnDisable clears once the hand's screen is left.
 */
#include "app/hints/TrainingHand.h"

#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/adventure/UIAdventurePlayer.h"
#include "meta/collection/CampCardPreset.h"

namespace Lumo::Tarvelund {
namespace {

// Both flags start as true, so a player with nothing stored still gets these hands.
const Stored<bool> showsBattleField{"TrainingHand.BattleFieldUnlockedUsed", true};
const Stored<bool> showsSelectTarget{"TrainingHand.ShowselectTargetHand", true};

// Negative while the player's level is too low for duels against others.
int LevelsPastBattleField() {
    return Base::game().player.Level() - ConstantVariables::AccessLevel(AccessLevels::BattleField);
}

}  // namespace

DESCRIBE_COMPONENT(TrainingHand, Base) {
    FIELDS(useCase, singlePlayerProgress, persistance);
}

bool TrainingHand::ShowBattleFieldUnlocked() {
    return showsBattleField.Get();
}

void TrainingHand::SetShowBattleFieldUnlocked(bool show) {
    showsBattleField.Set(show);
}

bool TrainingHand::ShowselectTargetHand() {
    return showsSelectTarget.Get();
}

void TrainingHand::SetShowselectTargetHand(bool show) {
    showsSelectTarget.Set(show);
}

void TrainingHand::OnEnable() {
    image = GetComponent<RawImage>();
    // Hidden first, because OnFrame returns early while there is no profile and would leave the
    // picture as the template has it.
    image->SetEnabled(false);
    OnFrame();
}

void TrainingHand::OnFrame() {
    if (!game().player.Profile()) return;
    const bool isDue = IsDue();
    image->SetEnabled(isDue);
    // The item itself is destroyed, so the hand cannot come back on this screen even if its case
    // becomes due again.
    if (!isDue && !persistance) Destroy(sceneItem());
}

void TrainingHand::OnDisable() {
    // When the application shuts down the game may go first, and the level below is read from it.
    if (!Game::Instance()) return;
    // Leaving the screen at a lower level must not use up the hand: it is spent only at the very
    // level that opens the battlefield, the one at which IsDue shows it.
    if (useCase == UseCase::BattleFieldUnlocked && LevelsPastBattleField() == 0) SetShowBattleFieldUnlocked(false);
    if (useCase == UseCase::SelectTargetOnHero) SetShowselectTargetHand(false);
}

bool TrainingHand::IsDue() const {
    const auto& selected = UIAdventureInfo::selected;
    const int domination = UIAdventureInfo::domination;
    // With level 7 selected, one of two hands is due: boost while travel time remains, continue
    // once it has run out.
    const bool isBoundForLevel7 = selected && selected->ID == 7 && domination <= 6;
    switch (useCase) {
        case UseCase::SinglePlayer: return LevelsPastBattleField() < 0;
        case UseCase::SinglePlayerLevel: return domination == singlePlayerProgress;
        case UseCase::SinglePlayerCardSetEmpty: return CampCardPreset::Count() == 0 && LevelsPastBattleField() < 0;
        case UseCase::SinglePlayerCardSetFull: return CampCardPreset::Count() == 30 && LevelsPastBattleField() < 0;
        case UseCase::Adventure_ContinureButton:
            return isBoundForLevel7 && UIAdventurePlayer::RemainedTravelTime() <= 0;
        case UseCase::Adventure_BoostButton: return isBoundForLevel7 && UIAdventurePlayer::RemainedTravelTime() > 0;
        case UseCase::Adventure_Level7: return selected && selected->ID != 7 && domination == 6;
        case UseCase::Adventure_Level9: return selected && selected->ID != 9 && domination == 9;
        case UseCase::BattleFieldUnlocked: return ShowBattleFieldUnlocked() && LevelsPastBattleField() == 0;
        case UseCase::SelectTargetOnHero: return ShowselectTargetHand() && UIAdventureInfo::totalPassedLevels == 1;
        default: return false;
    }
}

}  // namespace Lumo::Tarvelund
