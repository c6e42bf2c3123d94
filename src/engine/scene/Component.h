#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class RectTransform;
class SceneItem;
class Transform;
class TypeInfo;

// A piece of behaviour or looks on a scene item. Describe each subclass with DESCRIBE_COMPONENT.
class Component : public Object {
public:
    SceneItem& sceneItem() const { return *item_; }
    Transform& transform() const;
    // Empty on an item that is no UI rectangle.
    Ref<RectTransform> rectTransform() const;

    const TypeInfo& DescribedType() const { return *type_; }
    std::string_view TypeName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True between the enabled and the disabled hook.
    bool IsActiveAndEnabled() const { return isRunning_; }

    // Runs the routine up to its first wait. It ends for good when this component is destroyed or its item
    // deactivated, but not when it is only disabled. On an inactive item nothing is started.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls after a delay in game time, also on an inactive item, until cancelled by name or destroyed.
    void Schedule(std::string_view name, float delay, std::function<void()> call);
    void ScheduleRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
    void CancelScheduled(std::string_view name);
    void CancelScheduled();
    bool IsScheduled(std::string_view name) const;

    // Short for the same look-ups on sceneItem(); they are defined with it.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // Hooks. What one throws is logged, and the frame goes on.

    // Once, when the item is first active in the scene, enabled or not; inside the call that made it so.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, later than OnEnable and before the first OnFrame; so whoever made the item can set it up first.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    // Also before destruction.
    virtual void OnDisable() {}
    // Only if OnCreate ran.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // These four reach a component only while it is active and enabled.

    // A direct child came, went, moved among its siblings, or was switched on or off.
    virtual void OnChildrenChanged() {}
    // This item, or one above it, got another parent.
    virtual void OnParentChanged() {}
    // The item's rectangle changed its size or pivot.
    virtual void OnResized() {}
    // That of a direct child did.
    virtual void OnChildResized() {}

private:
    friend class Lifecycle;
    friend class SceneItem;

    SceneItem* item_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool isCreated_ = false;
    bool isStarted_ = false;
    bool isRunning_ = false;
    bool isListed_ = false;  // Among those that are stepped every frame.
    bool isDying_ = false;
    bool hasRoutines_ = false;
};

}  // namespace engine
