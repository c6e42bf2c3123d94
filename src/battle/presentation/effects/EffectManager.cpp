/*
 * Looks up an effect's number in the current domain's table, makes an instance of its template and
 * plays its sound. A plain effect appears at once, while a projectile goes through a routine that
 * waits, places it and aims its curve at the target. No list of instances is kept here, so a
 * caller that needs a plain effect again must hold on to the one it gets back.
 */
#include "battle/presentation/effects/EffectManager.h"

#include "app/content/GameStringTable.h"
#include "app/sound/SoundManager.h"
#include "battle/presentation/effects/CurvedEffect.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {
namespace {

void PlaySoundOf(const EffectManager::EffectInfo& info) {
    if (!info.soundName.empty()) SoundManager::PlaySound("EffectsSounds/" + info.soundName, info.soundDelay);
}

}  // namespace

DESCRIBE_COMPONENT(EffectManager, Base) {
    FIELDS(effects_IR, effects_COM, offset);
}

Ref<EffectManager> EffectManager::Instance() {
    return Scene::Single<EffectManager>();
}

// A domain without a table gives an empty span, so a lookup finds nothing instead of reading the
// wrong list.
std::span<const EffectManager::EffectInfo> EffectManager::Effects() const {
    switch (GameStringTable::CurrentDomain()) {
        case GameStringTable::Domain::IR: return effects_IR;
        case GameStringTable::Domain::COM: return effects_COM;
    }
    return {};
}

// If two entries share a number, the first wins. The pointer leads into the table's own vector, so
// it must not be kept past a change to that table.
const EffectManager::EffectInfo* EffectManager::FindEffectById(int id) const {
    const auto table = Effects();
    const auto found = std::ranges::find(table, id, &EffectInfo::id);
    return found == table.end() ? nullptr : &*found;
}

EffectManager::EffectResult EffectManager::ThrowEffect(int id, std::optional<Vec3> startPosition) {
    const EffectInfo* info = FindEffectById(id);
    if (!info) {
        support::Log::Error("Can't find effect id " + std::to_string(id));
        return {};
    }
    const auto instance = Instantiate(info->protoform);
    if (startPosition) instance->transform().SetPosition(*startPosition);
    PlaySoundOf(*info);
    return {*info, instance};
}

// Returns the entry and not an instance, as the projectile may not exist yet. The sound is
// requested here, outside the routine, so `soundDelay` counts from the throw and not from the end
// of `delay`.
EffectManager::EffectInfo EffectManager::ThrowEffect(int id, Vec3 startPosition, Ref<Transform> targetObject,
                                                     Vec3 targetOffset) {
    const EffectInfo* info = FindEffectById(id);
    if (!info) return {};
    StartRoutine(PlayCurvedEffectWithDelay(info->delay, info->protoform, startPosition + offset, targetObject,
                                           targetOffset + offset));
    PlaySoundOf(*info);
    return *info;
}

Ref<SceneItem> EffectManager::AttachEffect(int id, SceneItem& parent) {
    const auto instance = ThrowEffect(id).instance;
    if (instance) instance->SetParent(parent);
    return instance;
}

void EffectManager::PlayCurvedEffect(Ref<SceneItem> effect, Vec3 startPosition, Ref<Transform> targetObject,
                                     Vec3 targetOffset, std::string_view curvedEffectObjectPath) {
    if (!targetObject) return;  // It went during the delay.
    const auto instance = Instantiate(effect);
    instance->transform().SetPosition(startPosition + offset);

    const auto curve = instance->Find(curvedEffectObjectPath)->GetComponent<CurvedEffect>();
    curve->Start = startPosition + offset;
    curve->SetEnd(targetObject->Position() + targetOffset);
    curve->targetObject = targetObject;
    curve->targetOffset = targetOffset;
}

// Holds its arguments by value, since it can resume after its caller has returned.
Routine EffectManager::PlayCurvedEffectWithDelay(float delay, Ref<SceneItem> effect, Vec3 startPosition,
                                                 Ref<Transform> targetObject, Vec3 targetOffset) {
    if (delay > 0) co_await Seconds(delay);
    PlayCurvedEffect(effect, startPosition, targetObject, targetOffset);
}

}  // namespace Lumo::Tarvelund
