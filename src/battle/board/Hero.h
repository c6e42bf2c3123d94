#pragma once

#include "battle/board/BoardItem.h"

namespace Lumo::Tarvelund {

class HeroAbility;
class SoundPlayer;
class Sticker;

// One side's hero, who also stands for that side's energy and deck. The minimum of its energy is what is locked this
// turn, and the maximum is the cost of the card that the player is holding.
class Hero : public BoardItem {
public:
    BoardProperty displayName{"Name", true};
    BoardProperty armor{"Shield", true};
    BoardProperty nextEnergy{"NextEnergy", false};
    BoardProperty remainedCards{"RemainedCards", false};

    Ref<HeroAbility> ability;
    Ref<SceneItem> stickerHolder;

    int AvailableEnergy() const { return energy.Cur() - energy.Min(); }

    bool SetParam(std::string_view param, std::string_view value, bool showEffect) override;
    // 0 or less stands for the icon of the hero's type.
    void UpdateAbilityLogo(int index);
    // Two of the heroes' other faces bring an icon of their own.
    int HandelHeroSkinSpecificAbilityIcon(int index) const;
    void DisplayRemainedCards();
    void ShowSticker(Ref<Sticker> sticker);

private:
    void OnCreate() override;
    void OnDestroy() override;
    bool SetOwnParam(std::string_view param, int value, bool showEffect);
    void HandleLowHealth(int newHealth);

    Ref<SoundPlayer> lowHealthAudio;
};

}  // namespace Lumo::Tarvelund
