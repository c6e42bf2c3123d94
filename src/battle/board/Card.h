#pragma once

#include <array>

#include "battle/board/BoardItem.h"

namespace Lumo::Tarvelund {

class Draggable;

// A card in a hand or on a desk. Rows, the drag and animations only say where it belongs; it glides there by itself.
class Card : public BoardItem {
public:
    enum class MovementMode { Simple, Accelerated };

    BoardProperty displayName{"Name", true};
    BoardProperty displayDesc{"Desc", true};
    BoardProperty displayMagicDesc{"MagicDesc", true};
    BoardProperty className{"Class", true};
    BoardProperty rarity{"Rarity", true};
    BoardProperty frame{"Frame", false};  // Its owner's card back.

    CardEffectStatus frozen{"Effects", "Frozen"};
    CardEffectStatus holyShield{"Effects", "HolyShield"};
    CardEffectStatus stealth{"Effects", "Stealth"};
    CardEffectStatus defender{"Effects", "Defender"};
    CardEffectStatus poison{"Effects", "Poison"};
    CardEffectStatus dual{"Effects", "Dual"};
    CardEffectStatus antiMagic{"Effects", "AntiMagic"};
    CardEffectStatus deactivated{"Body", "Deactivated"};

    CardState state = CardState::Null;
    Ref<Draggable> dragScript;  // The one on the same item, unless the template says otherwise.
    std::string keywordsHint;
    // It can still be seen, and may keep its place for a while, but the server counts it no more.
    bool isDying = false;

    float speed = 5;
    MovementMode movementMode = MovementMode::Accelerated;
    Vec3 positionOffset{0};
    bool updatePosition = true;
    Vec3 curRotation{0};

    bool IsInHand() const { return state == CardState::InHand; }
    bool IsOnDesk() const { return state == CardState::OnDesk; }
    bool IsMagic() const { return type == BoardItemType::Magic || type == BoardItemType::MagicWithTarget; }
    bool IsDisabled() const { return deactivated.Enabled(); }
    // Disabling takes its keywords away.
    void SetIsDisabled(bool disabled);
    std::array<CardEffectStatus*, 7> Keywords() {
        return {&frozen, &holyShield, &stealth, &defender, &poison, &dual, &antiMagic};
    }

    bool SetParam(std::string_view param, std::string_view value, bool showEffect) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Move(float rate, float frameTime);
    void Turn(float share);
};

DESCRIBE_ENUM(Card::MovementMode, Simple, Accelerated);

}  // namespace Lumo::Tarvelund
