/*
 * Keeps track of the current scene and searches the items in it. A requested scene change is only
 * noted, and LoadPending carries it out later: it fetches the template, destroys the top items
 * that are not kept and adopts the children of a fresh copy. The look-ups share one depth-first
 * walk over the active items.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <optional>

#include "engine/core/Contain.h"
#include "engine/scene/Lifecycle.h"
#include "engine/templates/Assets.h"
#include "support/Log.h"

namespace engine::Scene {
namespace {

std::string current;
std::optional<std::string> pending;
std::vector<Ref<SceneItem>> kept;

// Stops as soon as `visit` gives true.
bool WalkActive(SceneItem& item, FunctionRef<bool(SceneItem&)> visit) {
    // ActiveSelf is enough, since the walk comes down from the top through active parents only.
    if (!item.ActiveSelf()) return false;
    if (visit(item)) return true;
    for (int i = 0; i < item.ChildCount(); ++i) {
        if (WalkActive(*item.Child(i), visit)) return true;
    }
    return false;
}

void WalkActive(FunctionRef<bool(SceneItem&)> visit) {
    for (const auto& root : Lifecycle::Roots()) {
        if (WalkActive(*root, visit)) return;
    }
}

}  // namespace

void Load(std::string_view name) {
    // A later request replaces an earlier one that has not been carried out yet.
    pending = name;
}

void LoadPending() {
    if (!pending) return;
    const std::string name = *std::exchange(pending, std::nullopt);
    const Ref<SceneItem> scene = Assets::LoadTemplate("Scenes/" + name);
    // Checked before anything is destroyed, so an unknown name leaves the present scene standing.
    if (!scene) return support::Log::Error("There is no scene " + name);

    std::erase(kept, nullptr);
    // Roots() gives a copy, which stays valid while the destruction changes the real list.
    for (const auto root : Roots()) {
        if (std::ranges::find(kept, root) == kept.end()) DestroyNow(root);
    }
    // Set before the adoption, so the hooks of the new items already see the new name.
    current = name;
    Assets::NoteSceneChange();
    Contain(name, [&] { Lifecycle::AdoptChildren(*Lifecycle::CloneDetached(*scene)); });
}

const std::string& Name() {
    return current;
}

void Keep(SceneItem& root) {
    kept.emplace_back(root);
}

std::vector<Ref<SceneItem>> Roots() {
    std::vector<Ref<SceneItem>> roots;
    for (const auto& root : Lifecycle::Roots()) roots.emplace_back(*root);
    return roots;
}

std::uint64_t StructureVersion() {
    return Lifecycle::StructureVersion();
}

Ref<SceneItem> Find(std::string_view nameOrPath) {
    const std::string_view first = nameOrPath.substr(0, nameOrPath.find('/'));
    // "Canvas/Popups" gives "Canvas" and "Popups". Plain "Canvas" gives an empty rest, for which
    // item.Find returns the item itself; without the min, substr would throw.
    const std::string_view rest = nameOrPath.substr(std::min(first.size() + 1, nameOrPath.size()));
    Ref<SceneItem> found;
    WalkActive([&](SceneItem& item) {
        const auto candidate = item.Name() == first ? item.Find(rest) : nullptr;
        // A match that is switched off does not end the search, as another item may fit the same
        // path.
        if (candidate && candidate->ActiveInHierarchy()) found = candidate;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneItem>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneItem>> found;
    WalkActive([&](SceneItem& item) {
        if (item.Tag() == tag) found.emplace_back(item);
        return false;
    });
    return found;
}

Ref<SceneItem> FindWithTag(std::string_view tag) {
    const auto found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine::Scene
