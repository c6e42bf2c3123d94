#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneItem.h"

namespace engine {

// The engine's own view of the scene: who owns which item, and which hook is due. Game code has no use for it.
class Lifecycle {
public:
    using Items = std::vector<std::unique_ptr<SceneItem>>;

    // Trees outside the scene. They get no hooks until they are adopted.
    static std::unique_ptr<SceneItem> MakeDetached(std::string name, SceneItem::Shape shape);
    static std::unique_ptr<SceneItem> CloneDetached(const SceneItem& original);

    // Puts a detached tree under `parent`, or at the top of the scene.
    static void Adopt(std::unique_ptr<SceneItem> item, SceneItem* parent);
    // Puts all children of a detached item at the top of the scene, before any of them gets a hook.
    static void AdoptChildren(SceneItem& holder);
    // `place` runs under the new parent and before any hook.
    static void Move(SceneItem& item, SceneItem* parent, FunctionRef<void()> place);

    static const Items& Roots();
    static Items& SiblingsOf(const SceneItem& item);
    static std::uint64_t StructureVersion();

    // Runs whatever hooks are due after a flag has changed.
    static void Refresh(SceneItem& item);
    static void Reconcile(Component& component);
    static void Notify(const SceneItem& item, void (Component::*hook)());
    static void ChildrenChanged(const SceneItem* parent);

    static void DestroyLater(Object& object, float delay);
    static void DestroyNow(Object& object);

    // The steps of a frame.
    static void RunStarts();
    static void RunFrameHooks();
    static void RunLateHooks();
    static void RunDestructions();
    static void FreeDestroyed();
    static void RunPauseHooks(bool paused);
    static void RunQuitHooks();
    static void DestroyEverything();

private:
    using Components = std::vector<Ref<Component>>;
    using Copies = std::vector<std::pair<const Component*, Component*>>;

    static std::unique_ptr<SceneItem> CloneShape(const SceneItem& original, CloneMap& map, Copies& copies);
    static void Link(std::unique_ptr<SceneItem> item, SceneItem* parent);
    static std::unique_ptr<SceneItem> Unlink(SceneItem& item);
    static void UpdateActive(SceneItem& item, Components& changed);
    static void ReconcileAll(const Components& components);
    static void MarkDying(SceneItem& item, Components& components);
    static void Retire(SceneItem& item);
    static void Finish(Component& component);
    static void DestroyItem(SceneItem& item);
    static void DestroyComponent(Component& component);
    static void StepAll(bool Hooks::* has, void (Component::*hook)());
};

}  // namespace engine
