/*
 * Turns the messages for a hero into changes of its crystals, glass, picture and armour. The
 * crystals and the glass get their numbers through VisualParam, while the face and the shield
 * match the item's name and sort the params themselves. The crystals take their colour as soon as
 * a value arrives, but their size follows frame by frame. HeroFace stands apart and sets which
 * part of a sheet a material shows.
 */
#include "battle/presentation/values/HeroParams.h"

#include "app/content/HeroManager.h"
#include "app/helpers/Message.h"
#include "app/sound/SoundManager.h"
#include "battle/presentation/values/CardParams.h"
#include "engine/render/Renderer.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

// A corner of (25, 50) gives an offset of (0.25, 0.5). A size of (40, 20), four faces across and
// two down, gives a scale of (0.25, 0.5). Neither side of the size may be zero.
void Frame(TextureUse& use, const Rect& face) {
    use.offset = face.Min() * 0.01f;
    use.scale = 10.f / face.Size();
}

}  // namespace

DESCRIBE_COMPONENT(VisualParam_HeroEnergy, VisualParam) {
    FIELDS(images, colorOn, colorOff, colorOverload);
}

DESCRIBE_COMPONENT(VisualParam_HeroGlass, VisualParam) {
    FIELDS(dead);
}

DESCRIBE_COMPONENT(VisualParam_HeroFace, Component) {
    FIELDS(targetedColor, currentColor);
    OPERATIONS(HandleMessage);
}

DESCRIBE_COMPONENT(VisualParam_HeroShield, Component) {
    FIELDS(image, text);
    OPERATIONS(HandleMessage);
}

DESCRIBE_COMPONENT(HeroFace, Component) {
    FIELDS(heroFace);
    OPERATIONS(SetHeroIndex, SetRectOnImage);
}

void VisualParam_HeroEnergy::SetCurrent(int value) {
    current = std::clamp(value, 0, Count());
    Redraw();
}

void VisualParam_HeroEnergy::SetMin(int value) {
    overload = std::clamp(value, 0, Count());
    Redraw();
}

void VisualParam_HeroEnergy::SetMax(int value) {
    // A cost above the unlocked energy marks nothing: with 5 current and 1 locked, a cost of 4 is
    // kept, but 5 becomes 0.
    readyuse = current - overload < value ? 0 : value;
    Redraw();
}

void VisualParam_HeroEnergy::Redraw() const {
    for (int i = 0; i < Count(); ++i)
        images[i]->color = i < overload ? colorOverload : i < current ? colorOn : colorOff;
}

// With 5 current, 1 locked and a cost of 4, crystal 0 stays at 1, crystals 1 to 4 swing between
// 0.6 and 1, and those from 5 on shrink to 0.
float VisualParam_HeroEnergy::GoalScale(int index) const {
    if (index < overload || index < current - readyuse) return 1;
    return index < current ? 0.8f + 0.2f * std::sin(10 * Time::Now()) : 0;
}

void VisualParam_HeroEnergy::OnFrame() {
    for (int i = 0; i < Count(); ++i) {
        Transform& crystal = images[i]->transform();
        const Vec3 goal(GoalScale(i));
        if (crystal.LocalScale() != goal)
            crystal.SetLocalScale(MoveTowards(crystal.LocalScale(), goal, 5 * Time::Delta()));
    }
}

void VisualParam_HeroGlass::SetCurrent(int value) {
    const bool isLow = value <= threshold;
    dead->SetActive(value <= 0);
    GetComponent<Image>()->SetEnabled(isLow);
    // The sound marks the crossing, not the state: 9 to 6 plays it, 6 to 3 does not, and a rise to
    // 8 arms it again.
    if (!std::exchange(isBroken, isLow) && isLow) SoundManager::PlaySound("Sounds/GlassBreaking");
}

void VisualParam_HeroFace::HandleMessage(const Message& message) {
    if (message.destName != sceneItem().Name()) return;
    if (message.param == "Text") return Show(message.text);
    // The param is tested first, so a message of another kind leaves wasTarget as it was.
    if (message.param != "Target" || std::exchange(wasTarget, message.boolValue) == message.boolValue) return;
    GetComponent<Image>()->color = wasTarget ? targetedColor : currentColor;
}

void VisualParam_HeroFace::Show(std::string_view text) {
    const auto parts = support::Split(text, '^');
    if (parts.size() < 2 || !SetAltFace(parts[1])) SetFace(parts.front());
}

void VisualParam_HeroFace::SetFace(std::string_view code) {
    // substr(1) would throw on an empty code. From "H21" the digits give asset 21, and the whole
    // code gives the hero type.
    if (code.empty()) return;
    const auto asset = static_cast<Asset>(support::ToInt(code.substr(1), 0));
    GetComponent<Image>()->sprite = HeroManager::GetHeroImage(HeroManager::GetHeroTypeFromCode(code), asset);
    VisualParam_Asset_Effect::ShowBelow(*this, asset);
}

bool VisualParam_HeroFace::SetAltFace(std::string_view text) {
    const auto picture = HeroManager::GetAltImage(support::ToInt(text, 0));
    if (picture) GetComponent<Image>()->sprite = picture;
    // Runs even when no picture is found; SetFace then calls it again with the asset from its own
    // code.
    VisualParam_Asset_Effect::ShowBelow(*this, Asset{0});
    return picture != nullptr;
}

void VisualParam_HeroShield::HandleMessage(const Message& message) {
    if (message.destName == sceneItem().Name() && message.param == "Cur") SetCurrent(message.intValue);
}

void VisualParam_HeroShield::SetCurrent(int value) {
    // currValue starts at 0, in step with the image that OnCreate hides, so a first value of 0
    // needs no work.
    if (std::exchange(currValue, value) == value) return;
    image->SetActive(value > 0);
    if (value > 0) text->SetText(std::to_string(value));
}

void HeroFace::SetHeroIndex(int index) {
    Frame(GetComponent<Renderer>()->GetMaterial().main, heroFace.at(index));
}

void HeroFace::SetRectOnImage(int index) {
    auto& material = GetComponent<Image>()->material;
    // The offsets go into a fresh copy, so other users of the same material keep theirs.
    material = (material ? *material : Material::Default()).Copy();
    for (const auto* property : {"_MainTex", "_HeroTex"})
        Frame(material->TextureProperty(property), heroFace.at(index));
}

}  // namespace Lumo::Tarvelund
