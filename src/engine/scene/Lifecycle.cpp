/*
 * Owns the tree of items and turns changes to it into component hooks. Adding, moving and
 * switching items share one path: UpdateActive sets the active flags and collects the components
 * concerned, then ReconcileAll brings them in line. Destroying marks a tree as dying, sends it
 * through the same reconciling, and parks it until FreeDestroyed. Reconcile also fills the lists
 * that RunStarts, RunFrameHooks and RunLateHooks work through. Hooks may change the tree at any
 * point, so these lists hold Refs that are checked before use.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Time.h"
#include "support/Log.h"

namespace engine {
namespace {

// Due once the game time reaches `when`. RunDestructions empties `object` to mark an entry as
// dealt with.
struct Doomed {
    Ref<Object> object;
    float when;
};

struct World {
    Lifecycle::Items roots;
    // Components that began to run before their OnStart. One may be listed twice, or have stopped
    // since; RunStarts sorts that out.
    std::vector<Ref<Component>> unstarted;
    // Those with a frame or late hook. One that stops running stays listed until the next
    // RunFrameHooks.
    std::vector<Ref<Component>> stepped;
    bool steppedIsSorted = true;
    std::vector<Doomed> doomed;
    // Destroyed objects are freed only between frames, for their own code may still be on the stack.
    std::vector<std::unique_ptr<Object>> destroyed;
    // Goes up when a component starts or stops running and when a list of children changes, so an
    // equal number means that neither happened in between.
    std::uint64_t structureVersion = 0;
};

// Never destroyed: the loop empties it, while the services that its components use still exist.
World& TheWorld() {
    static auto& world = *new World;
    return world;
}

void Guarded(Component& component, FunctionRef<void()> hook) {
    try {
        hook();
    } catch (const std::exception& failure) {
        // The hook may have destroyed its own component, which can still be named here because it
        // is not freed yet.
        support::Log::Exception(failure, std::string(component.TypeName()) + " on " + component.sceneItem().Path());
    }
}

void Call(Component& component, void (Component::*hook)()) {
    Guarded(component, [&] { (component.*hook)(); });
}

// The list is complete before the first hook is called, since a hook may add or destroy items,
// which would upset a walk over the roots.
std::vector<Ref<Component>> ActiveComponents() {
    std::vector<Ref<Component>> all;
    for (const auto& root : TheWorld().roots) {
        if (root->ActiveSelf()) std::ranges::copy(root->GetComponentsInChildren<Component>(), std::back_inserter(all));
    }
    return all;
}

// Null when `object` is not among the owners. Move relies on this to tell a template, which has no
// parent and is not among the roots either.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& object) {
    const auto found = std::ranges::find(owners, &object, &std::unique_ptr<T>::get);
    if (found == owners.end()) return nullptr;
    auto extracted = std::move(*found);
    owners.erase(found);
    return extracted;
}

}  // namespace

std::unique_ptr<SceneItem> Lifecycle::MakeDetached(std::string name, SceneItem::Shape shape) {
    return std::unique_ptr<SceneItem>(new SceneItem(std::move(name), shape));
}

// Builds the items and components without their fields, and notes which copy belongs to which
// original, by id in `map` and by pointer in `copies`.
std::unique_ptr<SceneItem> Lifecycle::CloneShape(const SceneItem& original, CloneMap& map, Copies& copies) {
    using enum SceneItem::Shape;
    auto copy = MakeDetached(original.name_, original.transform().AsRect() ? Rect : Plain);
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    map.Add(original.Id(), copy->Id());
    for (const auto& component : original.components_) {
        // The first component is the transform, which the new item already has, so it is paired up
        // and not attached again.
        const bool isTransform = component == original.components_.front();
        Component& twin = isTransform ? copy->transform() : copy->Attach(*component->type_);
        map.Add(component->Id(), twin.Id());
        copies.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.children_) Link(CloneShape(*child, map, copies), copy.get());
    return copy;
}

std::unique_ptr<SceneItem> Lifecycle::CloneDetached(const SceneItem& original) {
    CloneMap map;
    Copies copies;
    auto copy = CloneShape(original, map, copies);
    // Waits for the whole tree, as a field of the root may refer to a component of its last child,
    // which the map must know by then.
    for (const auto& [from, to] : copies) from->type_->CopyFields(*from, *to, map);
    return copy;
}

// Runs no hooks and leaves the active flags alone; callers that put an item into the scene follow
// it with UpdateActive.
void Lifecycle::Link(std::unique_ptr<SceneItem> item, SceneItem* parent) {
    SceneItem& linked = *item;
    linked.parent_ = parent;
    (parent ? parent->children_ : TheWorld().roots).push_back(std::move(item));
    // Set on roots only: whether a child can be active is asked of its parent, in UpdateActive.
    linked.isInScene_ = !parent;
    linked.FollowParent();
}

std::unique_ptr<SceneItem> Lifecycle::Unlink(SceneItem& item) {
    // Comes before parent_ is cleared, which SiblingsOf needs to find the right list.
    auto unlinked = Extract(SiblingsOf(item), item);
    item.parent_ = nullptr;
    item.isInScene_ = false;
    return unlinked;
}

void Lifecycle::Adopt(std::unique_ptr<SceneItem> item, SceneItem* parent) {
    if (parent && parent->isDying_) throw std::logic_error("An item was put under the destroyed " + parent->name_);
    SceneItem& adopted = *item;
    Link(std::move(item), parent);
    Refresh(adopted);
}

void Lifecycle::AdoptChildren(SceneItem& holder) {
    Components changed;
    // The holder's list is emptied first. Hooks wait until all the children are roots with their
    // flags set, so the first child's hook can find the last one.
    for (auto& child : std::exchange(holder.children_, {})) {
        SceneItem& root = *child;
        Link(std::move(child), nullptr);
        UpdateActive(root, changed);
    }
    ChildrenChanged(nullptr);
    ReconcileAll(changed);
}

void Lifecycle::Move(SceneItem& item, SceneItem* parent, FunctionRef<void()> place) {
    // A dying item stays where it is, so that DestroyItem finishes with the tree that it marked.
    if (item.isDying_) return;
    if (parent && parent->isDying_) throw std::logic_error("An item was put under the destroyed " + parent->name_);
    const SceneItem* oldParent = item.parent_;
    auto moved = Unlink(item);
    if (!moved) throw std::logic_error("The template " + item.name_ + " cannot be moved; instantiate it");
    Link(std::move(moved), parent);
    // Runs once the item hangs under its new parent, and before any hook can see it there.
    place();
    ChildrenChanged(oldParent);
    Refresh(item);
    for (const auto component : item.GetComponentsInChildren<Component>()) {
        if (component && component->isRunning_) Call(*component, &Component::OnParentChanged);
    }
}

const Lifecycle::Items& Lifecycle::Roots() {
    return TheWorld().roots;
}

Lifecycle::Items& Lifecycle::SiblingsOf(const SceneItem& item) {
    return item.parent_ ? item.parent_->children_ : TheWorld().roots;
}

std::uint64_t Lifecycle::StructureVersion() {
    return TheWorld().structureVersion;
}

void Lifecycle::UpdateActive(SceneItem& item, Components& changed) {
    const bool isReachable = item.parent_ ? item.parent_->activeInHierarchy_ : item.isInScene_;
    const bool active = item.activeSelf_ && isReachable;
    // What lies below depends on this flag and on flags of its own, so if this one stays the same,
    // the walk can end. An item switched on under an inactive parent stays inactive, and is
    // reached again when the parent becomes active.
    if (std::exchange(item.activeInHierarchy_, active) == active) return;
    for (const auto& component : item.components_) {
        changed.emplace_back(*component);
    }
    for (const auto& child : item.children_) UpdateActive(*child, changed);
}

// All flags are set before the first hook runs, so that a hook can find the rest of the tree.
void Lifecycle::Refresh(SceneItem& item) {
    Components changed;
    UpdateActive(item, changed);
    // An inactive item that is put under an active parent changes no flag, yet that parent must
    // still hear of its new child.
    if (changed.empty() && !(item.parent_ && item.parent_->activeInHierarchy_)) return;
    if (!item.activeInHierarchy_) {
        // Only deactivation ends routines. Disabling a single component goes straight to Reconcile
        // and leaves them running.
        for (const auto component : changed) {
            if (component) component->StopAllRoutines();
        }
    }
    ChildrenChanged(item.parent_);
    ReconcileAll(changed);
}

void Lifecycle::ReconcileAll(const Components& components) {
    for (const auto component : components) {
        if (component) Reconcile(*component);
    }
}

// A hook may change any flag, so each step looks at them afresh.
void Lifecycle::Reconcile(Component& component) {
    const auto isActive = [&] { return component.item_->activeInHierarchy_ && !component.isDying_; };
    // The flag is set before the call, so a hook that leads back here does not run OnCreate twice.
    if (isActive() && !std::exchange(component.isCreated_, true)) Call(component, &Component::OnCreate);

    // If OnCreate calls SetEnabled(false), the inner Reconcile finds nothing to do as isRunning_
    // is still false, and here shouldRun is false too: OnEnable does not run.
    const bool shouldRun = isActive() && component.enabled_;
    if (std::exchange(component.isRunning_, shouldRun) == shouldRun) return;
    World& world = TheWorld();
    ++world.structureVersion;
    if (!shouldRun) return Call(component, &Component::OnDisable);

    const Hooks hooks = component.type_->OverriddenHooks();
    // Without an OnStart of its own the component counts as started at once, so StepAll need not
    // wait for RunStarts.
    if (!hooks.start) component.isStarted_ = true;
    if (!component.isStarted_) world.unstarted.emplace_back(component);
    // A component that is disabled and enabled again before it is taken off the list must not be
    // stepped twice a frame.
    if ((hooks.frame || hooks.lateFrame) && !std::exchange(component.isListed_, true)) {
        world.stepped.emplace_back(component);
        world.steppedIsSorted = false;
    }
    Call(component, &Component::OnEnable);
}

void Lifecycle::Notify(const SceneItem& item, void (Component::*hook)()) {
    if (!item.activeInHierarchy_) return;
    // By index, for a hook may attach a component and so move the list in memory. The first one,
    // the transform, is left out.
    for (size_t i = 1; i < item.components_.size(); ++i) {
        if (item.components_[i]->isRunning_) Call(*item.components_[i], hook);
    }
}

void Lifecycle::ChildrenChanged(const SceneItem* parent) {
    ++TheWorld().structureVersion;
    if (parent) Notify(*parent, &Component::OnChildrenChanged);
}

void Lifecycle::DestroyLater(Object& object, float delay) {
    // With no delay the object is due at the next RunDestructions, or in the current one if that
    // is still going through the list.
    TheWorld().doomed.push_back({object, Time::Now() + delay});
}

void Lifecycle::DestroyNow(Object& object) {
    if (auto* item = dynamic_cast<SceneItem*>(&object)) return DestroyItem(*item);
    // The cast holds only as long as every object that gets here is an item or a component.
    DestroyComponent(static_cast<Component&>(object));
}

void Lifecycle::MarkDying(SceneItem& item, Components& components) {
    item.isDying_ = true;
    for (const auto& component : item.components_) {
        // Leaves out a component whose own destruction is under way and whose hook destroyed the
        // item, so that it is not finished twice.
        if (!std::exchange(component->isDying_, true)) components.emplace_back(*component);
    }
    for (const auto& child : item.children_) MarkDying(*child, components);
}

void Lifecycle::Retire(SceneItem& item) {
    item.activeInHierarchy_ = false;
    item.Retire();
    for (const auto& component : item.components_) component->Retire();
    for (const auto& child : item.children_) Retire(*child);
}

void Lifecycle::Finish(Component& component) {
    component.StopAllRoutines();
    if (component.isCreated_) Call(component, &Component::OnDestroy);
}

// The whole tree is disabled, then told, then gone: a hook can still reach its neighbours.
void Lifecycle::DestroyItem(SceneItem& item) {
    if (item.isDying_) return;
    if (!item.parent_ && !item.isInScene_)
        throw std::logic_error("The template " + item.name_ + " cannot be destroyed");
    Components components;
    MarkDying(item, components);
    // With the dying flags set, this can only disable: components that run get OnDisable, and none
    // is created any more.
    ReconcileAll(components);
    for (const auto component : components) {
        if (component) Finish(*component);
    }
    // Read now, because Unlink clears it. The parent is told last, when its children no longer
    // include this item.
    const SceneItem* parent = item.parent_;
    Retire(item);
    TheWorld().destroyed.push_back(Unlink(item));
    ChildrenChanged(parent);
}

void Lifecycle::DestroyComponent(Component& component) {
    if (&component == &component.transform()) throw std::logic_error("A transform goes only with its item");
    if (std::exchange(component.isDying_, true)) return;
    Reconcile(component);
    Finish(component);
    component.Retire();
    TheWorld().destroyed.push_back(Extract(component.item_->components_, component));
}

void Lifecycle::RunStarts() {
    World& world = TheWorld();
    while (!world.unstarted.empty()) {
        // Works on the list taken out, while components enabled by an OnStart gather in a new one,
        // which the outer loop starts in the same call.
        for (const auto component : std::exchange(world.unstarted, {})) {
            // A component that has stopped running is dropped here; Reconcile lists it again when
            // it next runs.
            if (!component || !component->isRunning_) continue;
            if (!std::exchange(component->isStarted_, true)) Call(*component, &Component::OnStart);
        }
    }
}

void Lifecycle::StepAll(bool Hooks::* has, void (Component::*hook)()) {
    const Components& stepped = TheWorld().stepped;
    // The count is fixed beforehand, so components that a hook adds at the end wait for a later
    // pass. The index stays valid because only RunFrameHooks takes entries out or reorders them.
    for (size_t i = 0, count = stepped.size(); i < count; ++i) {
        Component* component = stepped[i].Get();
        if (!component || !component->isRunning_ || !component->isStarted_) continue;
        if (component->type_->OverriddenHooks().*has) Call(*component, hook);
    }
}

void Lifecycle::RunFrameHooks() {
    World& world = TheWorld();
    // Clearing isListed_ along with the entry lets Reconcile list the component again later.
    std::erase_if(world.stepped, [](Ref<Component> component) {
        return !component || !(component->isListed_ = component->isRunning_);
    });
    if (!std::exchange(world.steppedIsSorted, true)) {
        // Stable, so components of equal StepOrder keep the order in which they were listed.
        std::ranges::stable_sort(world.stepped, {},
                                 [](Ref<Component> component) { return component->type_->StepOrder(); });
    }
    StepAll(&Hooks::frame, &Component::OnFrame);
}

void Lifecycle::RunLateHooks() {
    StepAll(&Hooks::lateFrame, &Component::OnLateFrame);
}

void Lifecycle::RunDestructions() {
    auto& doomed = TheWorld().doomed;
    // By index, for a destroyed hook may doom more.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].when > Time::Now()) continue;
        // Taken out of the entry before the hooks run, since they may add to `doomed` and move it
        // in memory.
        const Ref<Object> object = std::exchange(doomed[i].object, nullptr);
        try {
            if (object) DestroyNow(*object);
        } catch (const std::logic_error& refusal) {
            support::Log::Exception(refusal, "Destroy");
        }
    }
    // This also drops entries whose object was destroyed in some other way before its time came.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.object; });
}

void Lifecycle::FreeDestroyed() {
    // The list is emptied before anything is freed, so a destructor that reaches it does not meet
    // a list half cleared.
    const auto freed = std::exchange(TheWorld().destroyed, {});
}

void Lifecycle::RunPauseHooks(bool paused) {
    for (const auto component : ActiveComponents()) {
        if (component) Guarded(*component, [&] { component->OnPause(paused); });
    }
}

void Lifecycle::RunQuitHooks() {
    for (const auto component : ActiveComponents()) {
        if (component) Call(*component, &Component::OnQuit);
    }
}

// The loop asks for the roots afresh each time, so items that an OnDestroy creates at the root are
// destroyed as well.
void Lifecycle::DestroyEverything() {
    while (!Roots().empty()) DestroyItem(*Roots().back());
    TheWorld().doomed.clear();
    FreeDestroyed();
}

}  // namespace engine
