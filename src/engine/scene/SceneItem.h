#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/templates/TypeInfo.h"

namespace engine {

// A named node of the scene tree, carrying components. A template is a tree of the same items that lies outside
// the scene: it gets no hooks and is only there to be cloned.
class SceneItem final : public Object {
public:
    enum class Shape { Plain, Rect };

    // Makes an active, empty item under `parent`, or at the top of the scene.
    static Ref<SceneItem> Create(std::string name, Ref<SceneItem> parent = {}, Shape shape = Shape::Plain);
    ~SceneItem() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The names from the top of the scene down to this item, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // 0 to 31; bit `layer` of a camera's or a ray's mask selects it.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() const { return static_cast<Transform&>(*components_.front()); }
    // Empty on an item that is no UI rectangle.
    Ref<RectTransform> rectTransform() const { return transform().AsRect(); }

    // The tree.

    Ref<SceneItem> Parent() const { return parent_; }
    // Becomes the last child of `parent`, or an item at the top of the scene.
    void SetParent(Ref<SceneItem> parent, bool keepWorldPlacement = false);
    bool IsAtOrBelow(const SceneItem& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Throws on a bad index.
    Ref<SceneItem> Child(int index) const { return *children_.at(index); }
    // A copy, so the tree may change while it is walked.
    std::vector<Ref<SceneItem>> Children() const;
    int SiblingIndex() const;
    // An index beyond either end means that end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child, or a path such as "Context/Title" or "../Icon"; active or not.
    Ref<SceneItem> Find(std::string_view path) const;

    // Components. T may be any base class or interface.

    // If the item is active, the created and enabled hooks run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent(TypeOf<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const TypeInfo& type);
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_.at(index); }
    Ref<Component> GetComponent(const TypeInfo& type) const;

    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>::FromId(FindComponent(Is<T>, Reach::Self, true));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return FindComponents<T>(Reach::Self, true);
    }
    // These start with the item itself, which counts even when it is switched off, and go depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Ref<T>::FromId(FindComponent(Is<T>, Reach::Down, includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return FindComponents<T>(Reach::Down, includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return Ref<T>::FromId(FindComponent(Is<T>, Reach::Up, includeInactive));
    }

    // Messages call the described operation of that name on every component that has one, on active items only.
    // The result is whether any did.
    bool SendMessage(std::string_view name, const std::any& argument = {}) const;
    bool BroadcastMessage(std::string_view name, const std::any& argument = {}) const;
    bool SendMessageUpwards(std::string_view name, const std::any& argument = {}) const;

private:
    friend class Lifecycle;
    friend class Transform;
    friend class RectTransform;

    enum class Reach { Self, Down, Up };
    using Siblings = std::vector<std::unique_ptr<SceneItem>>;

    SceneItem(std::string name, Shape shape);
    Component& Attach(const TypeInfo& type);
    void FollowParent() { transform().FollowParent(); }

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }
    // Stops, and gives true, as soon as `visit` does.
    bool Walk(Reach reach, bool includeInactive, FunctionRef<bool(Component&)> visit) const;
    ObjectId FindComponent(bool (*matches)(const Component&), Reach reach, bool includeInactive) const;
    template <class T>
    std::vector<Ref<T>> FindComponents(Reach reach, bool includeInactive) const {
        std::vector<Ref<T>> found;
        Walk(reach, includeInactive, [&](Component& component) {
            if (Is<T>(component)) found.push_back(Ref<T>::FromId(component.Id()));
            return false;
        });
        return found;
    }
    bool Deliver(Reach reach, std::string_view name, const std::any& argument) const;

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isInScene_ = false;
    bool isDying_ = false;
    SceneItem* parent_ = nullptr;
    Siblings children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Copies a template or a live tree, with its name and local placement, under `parent` or at the top of the scene.
// Described fields are copied, and references into the tree point into the copy. Hooks run before it returns.
Ref<SceneItem> Instantiate(Ref<SceneItem> original, Ref<SceneItem> parent = {});

// The same for the item that carries `original`; gives the copy's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneItem> parent = {}) {
    return Instantiate(Ref(original->sceneItem()), parent)->template GetComponent<T>();
}

// Destroys an item with all below it, or one component, at the end of the frame in which `delay` (game time) runs
// out. Until then it works as before. Nothing happens for an empty handle.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyNow(Ref<Object> object);

template <class T>
Ref<T> Component::GetComponent() const {
    return item_->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return item_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return item_->GetComponentsInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return item_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
