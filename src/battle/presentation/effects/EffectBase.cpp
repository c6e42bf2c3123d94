/*
 * Changes material values and colours gradually, switches particle emission, and times an effect's
 * end to match. A message meaning death makes EffectDead start the EffectHide parts below it and
 * destroy the item after deadTime; that time must cover the slowest part's own delay and fade, or
 * the fade is cut off.
 */
#include "battle/presentation/effects/EffectBase.h"

#include "app/helpers/Message.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {
namespace {

bool MeansDeath(std::string_view param) {
    return param == "Die" || param == "Dead" || param == "Delete" || param == "Destroy";
}

// Each channel moves by up to step on its own, so channels with less way to go arrive first.
Color StepTowards(Color from, Color to, float step) {
    return {MoveTowards(from.r, to.r, step), MoveTowards(from.g, to.g, step), MoveTowards(from.b, to.b, step),
            MoveTowards(from.a, to.a, step)};
}

}  // namespace

DESCRIBE_COMPONENT(EffectBase, Component) {}

DESCRIBE_COMPONENT(EffectShow, EffectBase) {
    FIELDS(color);
}

DESCRIBE_COMPONENT(EffectHide, EffectBase) {
    FIELDS(value, color, particle);
    OPERATIONS(HideMe, HandleMessage);
}

DESCRIBE_COMPONENT(EffectDead, Component) {
    FIELDS(autoDeadTime, deadTime);
    OPERATIONS(HideAllChildren, HandleMessage);
}

Routine EffectBase::ChangeFloat(FloatChange param) {
    if (param.delay > 0) co_await Seconds(param.delay);
    const auto renderer = GetComponent<Renderer>();
    // The loop starts from the shared material's value and gives every slot the same result.
    // Unless the value is already final it needs a speed above 0, and it ends only when
    // MoveTowards lands exactly on finalValue.
    for (float value = renderer->SharedMaterial().GetFloat(param.name); value != param.finalValue;) {
        value = MoveTowards(value, param.finalValue, param.speed * Time::Delta());
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot)
            renderer->GetMaterial(slot).SetFloat(param.name, value);
        co_await NextFrame();
    }
}

Routine EffectBase::ChangeColor(ColorChange color) {
    if (color.delay > 0) co_await Seconds(color.delay);
    const auto renderer = GetComponent<Renderer>();
    for (Color value = renderer->MaterialColor(); value != color.finalColor;) {
        value = StepTowards(value, color.finalColor, color.speed * Time::Delta());
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) renderer->GetMaterial(slot).color = value;
        co_await NextFrame();
    }
}

Routine EffectBase::ChangeParticle(ParticleChange particle) {
    if (particle.delay > 0) co_await Seconds(particle.delay);
    const auto system = GetComponent<ParticleSystem>();
    if (particle.startEmission) system->Play();
    // With both flags set, the stop comes last.
    if (particle.stopEmission) system->Stop();
}

void EffectShow::OnEnable() {
    if (color.activateChange) StartRoutine(ChangeColor(color));
}

void EffectHide::HideMe() {
    if (value.activateChange) StartRoutine(ChangeFloat(value));
    if (color.activateChange) StartRoutine(ChangeColor(color));
    if (particle.activateChange) StartRoutine(ChangeParticle(particle));
}

void EffectHide::HandleMessage(const Message& msg) {
    if (msg.destName == sceneItem().Name() && (MeansDeath(msg.param) || msg.param == "Hide")) HideMe();
}

void EffectDead::HideAllChildren() {
    for (const auto part : GetComponentsInChildren<EffectHide>()) part->HideMe();
}

void EffectDead::HandleMessage(const Message& msg) {
    if (msg.destName != sceneItem().Name() || !MeansDeath(msg.param)) return;
    // Fading from 1 to 0 at speed 1 after a delay of 0.5 takes 1.5 seconds, so a deadTime of 1
    // would destroy the item midway.
    Destroy(sceneItem(), deadTime);
    HideAllChildren();
}

void EffectDead::OnStart() {
    if (autoDeadTime <= 0) return;
    Schedule("HideAllChildren", autoDeadTime, [this] { HideAllChildren(); });
    // With an autoDeadTime of 3 and a deadTime of 1, the parts start to hide at 3 seconds and the
    // item goes at 4.
    Destroy(sceneItem(), autoDeadTime + deadTime);
}

}  // namespace Lumo::Tarvelund
