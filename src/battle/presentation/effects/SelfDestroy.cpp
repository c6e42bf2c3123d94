/*
 * Removes an item after a set time, on a matching signal, or on whichever of the two comes first.
 */
#include "battle/presentation/effects/SelfDestroy.h"

#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(SelfDestroy, Component) {
    FIELDS(deadTime, signalCode);
}

void SelfDestroy::Performe(int code) {
    for (const auto part : Scene::FindAll<SelfDestroy>()) {
        // DestroyNow works at once, so an earlier part may have taken this one with it.
        if (part) part->DestroyMe(code);
    }
}

bool SelfDestroy::Exist(int code) {
    return std::ranges::any_of(Scene::FindAll<SelfDestroy>(), [&](auto part) { return part->signalCode == code; });
}

void SelfDestroy::DestroyMe(int code) {
    if (code == signalCode) DestroyNow(sceneItem());
}

void SelfDestroy::OnStart() {
    if (deadTime > 0) Destroy(sceneItem(), deadTime);
}

}  // namespace Lumo::Tarvelund
