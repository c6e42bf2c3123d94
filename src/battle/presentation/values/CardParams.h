#pragma once

#include <memory>

#include "battle/presentation/values/VisualParam.h"
#include "protocol/wire/Asset.h"

namespace engine {
class Material;
}

// The pictures on a card that follow its values.
namespace Lumo::Tarvelund {

// A decoration that belongs to one card back or hero face.
class VisualParam_Asset_Effect : public Component {
public:
    Asset currentAsset = Asset::CardBack_42_Lornavel;

    // Shows those below `owner` that belong to the asset, and hides the others.
    static void ShowBelow(const Component& owner, Asset asset);

    void HandleShowHide(Asset asset) { sceneItem().SetActive(asset == currentAsset); }
};

// The frame, or the back, in the design that the card's owner has chosen.
class VisualParam_Frame : public VisualParam {
public:
    enum class Type { InHand, OnDesk, Back };

    Type type = Type::InHand;

    void SetCurrent(int value) override;
};

// The gem of a rarity: a sprite is exchanged, and a mesh is tinted.
class VisualParam_Rarity : public VisualParam {
public:
    void HandleMessage(const Message& message) override;
    void SetCurrent(int value) override;
};

// An ornament that only cards of one rarity wear.
class VisualParam_RarityHeader : public VisualParam {
public:
    int showRarityIndex = 0;

    void HandleMessage(const Message& message) override;
    void SetCurrent(int value) override { sceneItem().SetActive(value > 0 && value == showRarityIndex); }
};

// The card's picture. It is tinted while the card is a target, and lets the target shine through while it attacks.
class VisualParam_Face : public Component {
public:
    std::shared_ptr<Material> defaultMaterial;
    std::shared_ptr<Material> transparentMaterial;
    Color targetColor{1, 0, 0, 1};
    Color attackerColor{1, 1, 1, 0.5f};

    void HandleMessage(const Message& message);
    void SetFace(std::string_view code);

private:
    void SetAbilityIcon(int index);
    void SetFaceTarget(bool flag);
    void SetFaceAttacker(bool flag);

    Color currentColor;  // What to go back to.
    bool wasTarget = false;
    bool wasAttacker = false;
};

DESCRIBE_ENUM(VisualParam_Frame::Type, InHand, OnDesk, Back);

}  // namespace Lumo::Tarvelund
