#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// Makes the battle's effects by their numbers, and plays their sounds. An effect sees to its own end.
class EffectManager : public Base {
public:
    struct EffectInfo {
        std::string name;
        int id = 0;
        Ref<SceneItem> protoform;
        float delay = 0;     // Before a projectile sets off.
        float duration = 0;  // For which the playback waits.
        std::string soundName;
        float soundDelay = 0.5f;
    };

    struct EffectResult {
        EffectInfo info;
        Ref<SceneItem> instance;
    };

    std::vector<EffectInfo> effects_IR;
    std::vector<EffectInfo> effects_COM;
    Vec3 offset{0, 0, -0.3f};  // Keeps projectiles in front of the cards.

    // Empty outside a battle.
    static Ref<EffectManager> Instance();

    // The current domain's table.
    std::span<const EffectInfo> Effects() const;
    const EffectInfo* FindEffectById(int id) const;

    // An unknown number is logged, and gives an empty result.
    EffectResult ThrowEffect(int id, std::optional<Vec3> startPosition = {});
    // A projectile, which follows its target. An unknown number gives an empty entry.
    EffectInfo ThrowEffect(int id, Vec3 startPosition, Ref<Transform> targetObject, Vec3 targetOffset);
    // Throws it as a child of `parent`, where the template says.
    Ref<SceneItem> AttachEffect(int id, SceneItem& parent);

    void PlayCurvedEffect(Ref<SceneItem> effect, Vec3 startPosition, Ref<Transform> targetObject, Vec3 targetOffset,
                          std::string_view curvedEffectObjectPath = {});

private:
    Routine PlayCurvedEffectWithDelay(float delay, Ref<SceneItem> effect, Vec3 startPosition,
                                      Ref<Transform> targetObject, Vec3 targetOffset);
};

DESCRIBE_RECORD(EffectManager::EffectInfo, name, id, protoform, delay, duration, soundName, soundDelay);

}  // namespace Lumo::Tarvelund
