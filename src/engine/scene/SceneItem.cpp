/*
 * Implements the items of the scene tree, each of which owns its children and components.
 * Operations that alter the tree or switch items hand over to Lifecycle, which decides on the
 * hooks that are due. Component look-ups and messages share one walk that goes to the item alone,
 * down its children or up its parents. Callers get Refs, while ownership stays in the tree.
 */
#include "engine/scene/SceneItem.h"

#include <algorithm>
#include <climits>
#include <ranges>
#include <stdexcept>

#include "engine/core/Contain.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

SceneItem::SceneItem(std::string name, Shape shape) : name_(std::move(name)) {
    // Attach runs no hooks, and the transform is the first component in the list.
    Attach(shape == Shape::Rect ? TypeOf<RectTransform>() : TypeOf<Transform>());
}

SceneItem::~SceneItem() = default;

Ref<SceneItem> SceneItem::Create(std::string name, Ref<SceneItem> parent, Shape shape) {
    auto made = Lifecycle::MakeDetached(std::move(name), shape);
    const Ref<SceneItem> item = *made;
    // The layer is copied once, before the adoption, so hooks that run there already see it.
    if (parent) item->layer_ = parent->layer_;
    Lifecycle::Adopt(std::move(made), parent.Get());
    return item;
}

std::string SceneItem::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneItem::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("A layer is 0 to 31");
    layer_ = layer;
}

void SceneItem::SetActive(bool active) {
    // Setting the value it already has triggers nothing.
    if (std::exchange(activeSelf_, active) != active) Lifecycle::Refresh(*this);
}

void SceneItem::SetParent(Ref<SceneItem> parent, bool keepWorldPlacement) {
    if (parent.Get() == parent_) return;
    // The check includes the item itself. Without it the tree could become a loop, and recursive
    // walks such as Path would not end.
    if (parent && parent->IsAtOrBelow(*this)) throw std::invalid_argument(Path() + " cannot be put below itself");
    Transform& placement = transform();
    // The world values depend on the old parent, so they are read before the move.
    const Vec3 position = placement.Position();
    const Quat rotation = placement.Rotation();
    const Vec3 scale = placement.WorldScale();
    Lifecycle::Move(*this, parent.Get(), [&] {
        if (!keepWorldPlacement) return;
        const Vec3 inherited = parent_ ? parent_->transform().WorldScale() : Vec3(1);
        // A world scale of 6 under a parent scaled by 2 needs a local scale of 3. If any axis of
        // the parent is 0 there is no such value, and the local scale stays as it is.
        if (inherited.x != 0 && inherited.y != 0 && inherited.z != 0) placement.SetLocalScale(scale / inherited);
        placement.SetRotation(rotation);
        placement.SetPosition(position);
    });
}

bool SceneItem::IsAtOrBelow(const SceneItem& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsAtOrBelow(ancestor));
}

std::vector<Ref<SceneItem>> SceneItem::Children() const {
    std::vector<Ref<SceneItem>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

int SceneItem::SiblingIndex() const {
    const Siblings& siblings = Lifecycle::SiblingsOf(*this);
    // Gives the number of siblings if the item is not among them, which SetSiblingIndex recognises
    // as the end.
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneItem>::get) - siblings.begin());
}

void SceneItem::SetSiblingIndex(int index) {
    Siblings& siblings = Lifecycle::SiblingsOf(*this);
    const auto from = siblings.begin() + SiblingIndex();
    if (from == siblings.end()) return;
    // Clamping lets callers pass any index: a negative one means first, and INT_MAX means last.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    if (from < to) {
        // Only the items between the two places shift, by one each. In A B C D, moving A to index
        // 2 gives B C A D; in the other branch, moving D to index 1 gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    Lifecycle::ChildrenChanged(parent_);
}

void SceneItem::SetAsLastSibling() {
    SetSiblingIndex(INT_MAX);
}

Ref<SceneItem> SceneItem::Find(std::string_view path) const {
    // An empty path means this item, which is also how the recursion ends.
    if (path.empty()) return Ref<SceneItem>::FromId(Id());
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (first == ".") return Find(rest);
    if (first == "..") return parent_ ? parent_->Find(rest) : nullptr;
    for (const auto& child : children_) {
        if (child->name_ != first) continue;
        // Siblings may share a name, so if the rest of the path fails below one of them, the next
        // is tried.
        if (const auto found = child->Find(rest)) return found;
    }
    return nullptr;
}

// Links the component to its item and type but runs no hooks. AddComponent follows it with
// Reconcile, whereas the constructor does not.
Component& SceneItem::Attach(const TypeInfo& type) {
    std::unique_ptr<Component> component = type.Create();
    component->item_ = this;
    component->type_ = &type;
    return *components_.emplace_back(std::move(component));
}

Ref<Component> SceneItem::AddComponent(const TypeInfo& type) {
    if (isDying_) throw std::logic_error("A component was added to the destroyed item " + name_);
    Component& component = Attach(type);
    Lifecycle::Reconcile(component);
    return component;
}

Ref<Component> SceneItem::GetComponent(const TypeInfo& type) const {
    for (const auto& component : components_) {
        // With several matches, the one attached first wins.
        if (component->type_->IsA(type)) return *component;
    }
    return nullptr;
}

// Gives true as soon as `visit` does, which ends the walk. It loops over the live lists, so
// `visit` must not add or remove components or children.
bool SceneItem::Walk(Reach reach, bool includeInactive, FunctionRef<bool(Component&)> visit) const {
    // Going up, an inactive item is skipped but its parents are still visited, as they may be
    // active. For the other reaches the starting item's own components are visited even if it is
    // inactive.
    if (reach != Reach::Up || includeInactive || activeInHierarchy_) {
        for (const auto& component : components_) {
            if (visit(*component)) return true;
        }
    }
    if (reach == Reach::Up) return parent_ && parent_->Walk(reach, includeInactive, visit);
    if (reach == Reach::Self) return false;
    return std::ranges::any_of(children_, [&](const auto& child) {
        return (includeInactive || child->activeSelf_) && child->Walk(reach, includeInactive, visit);
    });
}

ObjectId SceneItem::FindComponent(bool (*matches)(const Component&), Reach reach, bool includeInactive) const {
    ObjectId found = 0;
    Walk(reach, includeInactive, [&](Component& component) {
        // An id of 0 stands for no match.
        if (matches(component)) found = component.Id();
        return found != 0;
    });
    return found;
}

// The receivers are listed first: one that is made on the way is not called, nor one that is gone or switched off.
bool SceneItem::Deliver(Reach reach, std::string_view name, const std::any& argument) const {
    std::vector<std::pair<Ref<Component>, const Operation*>> receivers;
    Walk(reach, false, [&](Component& component) {
        if (const Operation* operation = component.type_->FindOperation(name))
            receivers.emplace_back(component, operation);
        return false;
    });
    bool delivered = false;
    for (const auto& [receiver, operation] : receivers) {
        // Checked just before each call, because an earlier receiver may have destroyed or
        // switched off this one. It also drops the components of an inactive starting item, which
        // Walk lets through.
        if (!receiver || !receiver->sceneItem().activeInHierarchy_) continue;
        delivered = true;
        // Each call has its own Contain, and the message counts as delivered even if the call
        // fails.
        Contain(name, [&] { operation->call(*receiver, argument); });
    }
    return delivered;
}

bool SceneItem::SendMessage(std::string_view name, const std::any& argument) const {
    return Deliver(Reach::Self, name, argument);
}

bool SceneItem::BroadcastMessage(std::string_view name, const std::any& argument) const {
    return Deliver(Reach::Down, name, argument);
}

bool SceneItem::SendMessageUpwards(std::string_view name, const std::any& argument) const {
    return Deliver(Reach::Up, name, argument);
}

// `original` has to refer to a living item. An empty `parent` puts the copy at the top of the
// scene.
Ref<SceneItem> Instantiate(Ref<SceneItem> original, Ref<SceneItem> parent) {
    auto copy = Lifecycle::CloneDetached(*original);
    // Taken before the move, as `copy` is empty afterwards.
    const Ref<SceneItem> item = *copy;
    Lifecycle::Adopt(std::move(copy), parent.Get());
    return item;
}

void Destroy(Ref<Object> object, float delay) {
    // An empty Ref is ignored, so asking again for an object that is already gone does nothing.
    if (object) Lifecycle::DestroyLater(*object, delay);
}

void DestroyNow(Ref<Object> object) {
    if (object) Lifecycle::DestroyNow(*object);
}

}  // namespace engine
