/*
 * Turns a card's values into textures, sprites, colours and visible ornaments. Values arrive as
 * messages, which each handler filters by destination and parameter before it calls the setter, or
 * through SetCurrent directly. The frame also switches the decorations below it, so that they
 * match its design. The face remembers its state and its former colour, so that marking it can be
 * undone.
 */
#include "battle/presentation/values/CardParams.h"

#include "app/content/CardManager.h"
#include "app/content/HeroManager.h"
#include "app/helpers/Factory.h"
#include "app/helpers/Message.h"
#include "battle/board/Card.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(VisualParam_Asset_Effect, Component) {
    FIELDS(currentAsset);
}

DESCRIBE_COMPONENT(VisualParam_Frame, VisualParam) {
    FIELDS(type);
}

DESCRIBE_COMPONENT(VisualParam_Rarity, VisualParam) {}

DESCRIBE_COMPONENT(VisualParam_RarityHeader, VisualParam) {
    FIELDS(showRarityIndex);
}

DESCRIBE_COMPONENT(VisualParam_Face, Component) {
    FIELDS(defaultMaterial, transparentMaterial, targetColor, attackerColor);
    OPERATIONS(HandleMessage);
}

void VisualParam_Asset_Effect::ShowBelow(const Component& owner, Asset asset) {
    // Inactive decorations must be searched too, or one that was hidden for an earlier design
    // could never be shown again.
    for (const auto decoration : owner.GetComponentsInChildren<VisualParam_Asset_Effect>(true))
        decoration->HandleShowHide(asset);
}

void VisualParam_Frame::SetCurrent(int value) {
    // A negative value falls back to design 0. On a hand frame, 3 gives `Magic_3` for a magic card
    // and `InHand_3` for others, while the other types ignore the card's kind.
    const int design = std::max(value, 0);
    const auto card = GetComponentInParent<Card>(true);
    const bool isMagic = type == Type::InHand && card && card->IsMagic();
    const std::string name = support::Format("{0}_{1}", isMagic ? "Magic" : support::ToText(type), design);
    GetComponent<Renderer>()->SetMainTexture(Factory::Card::GetCardFrameTexture(name));
    VisualParam_Asset_Effect::ShowBelow(*this, static_cast<Asset>(design));
}

void VisualParam_Rarity::HandleMessage(const Message& message) {
    if (message.destName != sceneItem().Name()) return;
    // Goes straight to SetCurrent, and other parameters are left to the base class.
    if (message.param == "Rarity") return SetCurrent(message.intValue);
    VisualParam::HandleMessage(message);
}

void VisualParam_Rarity::SetCurrent(int value) {
    // A negative value leaves the gem as it is.
    if (value < 0) return;
    if (const auto mesh = GetComponent<MeshRenderer>())
        mesh->SetMaterialColor(CardManager::GetColorByRarityCode(value));
    if (const auto gem = GetComponent<SpriteRenderer>()) gem->sprite = CardManager::GetSpriteByRarityCode(value);
}

void VisualParam_RarityHeader::HandleMessage(const Message& message) {
    // Listens for the gem's name and not its own item's, so one rarity message can serve both. A
    // value of 0 gets through and hides the ornament, while a negative one changes nothing.
    if (message.destName == "Rarity" && message.intValue >= 0) SetCurrent(message.intValue);
}

void VisualParam_Face::HandleMessage(const Message& message) {
    if (message.destName != sceneItem().Name()) return;
    const std::string& param = message.param;
    if (param == "Text" || param == "Face" || param == "Texture") return SetFace(message.text);
    if (param == "Max" || param == "Cur") return SetAbilityIcon(message.intValue);
    if (param == "Target") return SetFaceTarget(message.boolValue);
    if (param == "Attacker") SetFaceAttacker(message.boolValue);
}

void VisualParam_Face::SetFace(std::string_view code) {
    GetComponent<Renderer>()->SetMainTexture(CardManager::GetTextureByCode(code));
}

// The index must lie within the current hero images' abilities, as `at` does not accept one
// outside.
void VisualParam_Face::SetAbilityIcon(int index) {
    GetComponent<Renderer>()->SetMainTexture(HeroManager::CurrentImagesModel().heroAbility.at(index)->texture);
}

void VisualParam_Face::SetFaceTarget(bool flag) {
    // Only a change gets past this. Otherwise a second `true` would save the tint itself as the
    // colour to go back to.
    if (std::exchange(wasTarget, flag) == flag) return;
    const auto renderer = GetComponent<Renderer>();
    if (flag) currentColor = renderer->MaterialColor();
    renderer->SetMaterialColor(flag ? targetColor : currentColor);
}

void VisualParam_Face::SetFaceAttacker(bool flag) {
    if (std::exchange(wasAttacker, flag) == flag) return;
    const auto renderer = GetComponent<Renderer>();
    // The texture belongs to the material, so it is read before the exchange and set again
    // afterwards. Without this the card would show the new material's own picture.
    auto picture = renderer->MainTexture();
    if (flag) currentColor = renderer->MaterialColor();
    renderer->SetMaterial(flag ? transparentMaterial : defaultMaterial);
    renderer->SetMaterialColor(flag ? attackerColor : currentColor);
    renderer->SetMainTexture(std::move(picture));
}

}  // namespace Lumo::Tarvelund
