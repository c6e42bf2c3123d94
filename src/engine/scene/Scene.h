#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneItem.h"

// The items that exist now. A scene is the template "Scenes/<name>", whose children become the top items.
namespace engine::Scene {

// At the start of the next frame, destroys every item that is not kept and brings in the named scene.
void Load(std::string_view name);
// Used by the loop.
void LoadPending();
const std::string& Name();

// Lets an item at the top of the scene survive scene changes.
void Keep(SceneItem& root);

std::vector<Ref<SceneItem>> Roots();

// Changes whenever an item or component is switched on or off, added, moved in the tree or removed.
std::uint64_t StructureVersion();

// Look-ups go depth first through the active items. A path such as "Canvas/Popups" may start at any depth.
Ref<SceneItem> Find(std::string_view nameOrPath);
std::vector<Ref<SceneItem>> FindAllWithTag(std::string_view tag);
Ref<SceneItem> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> all;
    for (const auto root : Roots()) {
        if (!includeInactive && !root->ActiveSelf()) continue;
        const auto found = root->GetComponentsInChildren<T>(includeInactive);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

template <class T>
Ref<T> FindFirst(bool includeInactive = false) {
    for (const auto root : Roots()) {
        if (!includeInactive && !root->ActiveSelf()) continue;
        if (const auto found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

// The one T of the scene: looked up on first use and again after it was destroyed. Empty while there is none.
template <class T>
Ref<T> Single() {
    static Ref<T> cached;
    static std::uint64_t missedAt = UINT64_MAX;
    if (cached || missedAt == StructureVersion()) return cached;
    cached = FindFirst<T>();
    if (!cached) missedAt = StructureVersion();
    return cached;
}

}  // namespace engine::Scene
