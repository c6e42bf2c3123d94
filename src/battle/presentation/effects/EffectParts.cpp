/*
 * Small components that run by themselves once their item starts, or that a clip drives. The fades
 * and the healing circle are routines that wait, change a little in each frame or step, and can
 * end by destroying an item. The material and texture parts instead work from OnFrame and write
 * their current value to the renderer.
 */
#include "battle/presentation/effects/EffectParts.h"

#include "battle/presentation/scenery/CameraShakeSingleton.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(FadeOutMaterial, Component) {
    FIELDS(Delay, Duration, bDestroyParent);
}

DESCRIBE_COMPONENT(FractureChunkFadeOut, Component) {
    FIELDS(FadeDelay, FadeDuration);
}

DESCRIBE_COMPONENT(HealEffect, Component) {}

DESCRIBE_COMPONENT(ModifyMaterialParams, Component) {
    FIELDS(Renderer, MaterialIdx, Texts, PropertyName);
}

DESCRIBE_COMPONENT(ModifyMaterialParams_Color, ModifyMaterialParams) {
    FIELDS(Value);
}

DESCRIBE_COMPONENT(ModifyMaterialParams_Value, ModifyMaterialParams) {
    FIELDS(Value);
}

DESCRIBE_COMPONENT(ShakeUtil, Component) {
    OPERATIONS(Shake);
}

DESCRIBE_COMPONENT(TextureAnimator, Component) {
    FIELDS(rows, columns, speed);
}

Routine FadeOutMaterial::FadeOut() {
    co_await Seconds(Delay);
    const auto renderer = GetComponent<Renderer>();
    // A Duration of 0 skips the loop, so there is no division by zero and the material goes
    // straight to clear.
    for (float elapsed = 0; elapsed < Duration; elapsed += Time::Delta()) {
        renderer->GetMaterial().color.a = 1 - elapsed / Duration;
        co_await NextFrame();
    }
    // The last step of the loop stops short of 0, so the end value is set outright.
    renderer->GetMaterial().color.a = 0;
    if (bDestroyParent) Destroy(sceneItem().Parent());
}

void FractureChunkFadeOut::OnStart() {
    Schedule("Fade", FadeDelay, [this] { Fade(); });
}

// Takes the same amount off the scale per second whatever the size: with a FadeDuration of 2, a
// chunk of scale 3 needs 6 seconds. Only x is read and it is written to all three axes, so a chunk
// becomes uniform at the first step.
Routine FractureChunkFadeOut::DoFade() {
    while (transform().LocalScale().x > 0) {
        transform().SetLocalScale(Vec3(std::max(transform().LocalScale().x - Time::Delta() / FadeDuration, 0.f)));
        co_await NextFrame();
    }
    Destroy(sceneItem());
}

Routine HealEffect::WindDown() {
    co_await Seconds(1);
    StopEmission("Distortion");
    co_await Seconds(1);
    StopEmission("Circle/Dummy001/Particles");
    StopEmission("Circle/Dummy002/Particles");
    // The delay lets particles that are already out live on after their emitters stop. The item
    // goes about 8 seconds after its start.
    Destroy(sceneItem(), 6);
}

void HealEffect::StopEmission(std::string_view path) const {
    sceneItem().Find(path)->GetComponent<ParticleSystem>()->Stop();
}

std::vector<Material*> ModifyMaterialParams::GetMaterials() const {
    std::vector<Material*> materials;
    materials.reserve(MaterialIdx.size() + Texts.size());
    for (const int slot : MaterialIdx) materials.push_back(&Renderer->GetMaterial(slot));
    // A label's material is taken only if it has the property, whereas the renderer's slots are
    // taken as listed.
    for (const auto text : Texts) {
        if (text->material && text->material->HasProperty(PropertyName)) materials.push_back(text->material.get());
    }
    return materials;
}

void ModifyMaterialParams_Color::UpdateParamValue() {
    for (Material* material : GetMaterials()) material->SetColor(PropertyName, Value);
}

void ModifyMaterialParams_Value::UpdateParamValue() {
    for (Material* material : GetMaterials()) material->SetFloat(PropertyName, Value);
}

void ShakeUtil::Shake(int Intensity) {
    if (const auto shaker = CameraShakeSingleton::Instance()) shaker->Shake(nullptr, Intensity);
}

void TextureAnimator::OnStart() {
    rndr = GetComponent<Renderer>();
    count = rows * columns;
    size = 1.f / Vec2(columns, rows);
    rndr->GetMaterial().main.scale = size;
}

// Textures repeat, so the sheet's first row is its bottom one, and the others follow from the top.
void TextureAnimator::OnFrame() {
    if (count <= 0) return;
    // Derived from the clock and not counted up, so a slow frame skips cells instead of slowing
    // the clip. With 4 rows, 4 columns and a speed of 30, one second gives 30 % 16 = 14, which is
    // row 3, column 2, and an offset of (0.5, 0.25).
    const auto frame = static_cast<int>(std::llrint(Time::Now() * speed) % count);
    if (std::exchange(index, frame) == frame) return;
    const Vec2 cell = Vec2(frame % columns, frame / columns) * size;
    rndr->GetMaterial().main.offset = {cell.x, 1 - cell.y};
}

}  // namespace Lumo::Tarvelund
