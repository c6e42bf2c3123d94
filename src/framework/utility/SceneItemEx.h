#pragma once

#include <memory>
#include <vector>

#include "engine/scene/SceneItem.h"

namespace engine {
class Material;
}

// Copying, removing and searching scene items.
namespace Quorix::SceneItemEx {

// An item, or a component that stands for its item.
struct Source {
    Source(engine::SceneItem& source) : item(source) {}
    Source(const engine::Component& source) : item(source.sceneItem()) {}

    engine::SceneItem& item;
};

inline engine::Ref<engine::RectTransform> GetRectTransform(const engine::SceneItem& item) {
    return item.rectTransform();
}

// A copy of the same name, beside the source or at the top of the scene. It always starts from the source's local
// placement; `copyTransform` puts that back once more after the copy's first hooks have run.
engine::Ref<engine::SceneItem> Clone(Source source, bool copyParent = true, bool copyTransform = true);
// A copy that is made at the top of the scene and then moved under `parent`.
engine::Ref<engine::SceneItem> Clone(Source source, engine::Ref<engine::SceneItem> parent, bool worldPositionStays,
                                     bool copyTransform = true);

// The same two, giving a component of the copy.
template <class T>
engine::Ref<T> Clone(Source source, bool copyParent = true, bool copyTransform = true) {
    return Clone(source, copyParent, copyTransform)->GetComponent<T>();
}
template <class T>
engine::Ref<T> Clone(Source source, engine::Ref<engine::SceneItem> parent, bool worldPositionStays,
                     bool copyTransform = true) {
    return Clone(source, parent, worldPositionStays, copyTransform)->GetComponent<T>();
}

std::shared_ptr<engine::Material> Clone(const engine::Material& material);

// The item leaves its parent and the screen at once, and is destroyed at the end of the frame.
void DestroyNow(engine::SceneItem& item);

template <class T>
engine::Ref<T> GetComponent(Source source, bool includeChildren, bool includeInactive = false) {
    return includeChildren ? source.item.GetComponentInChildren<T>(includeInactive) : source.item.GetComponent<T>();
}

// With the children, the item's own components are listed twice: first, and again as part of the whole tree.
template <class T>
std::vector<engine::Ref<T>> GetComponents(Source source, bool includeChildren, bool includeInactive = false) {
    auto found = source.item.GetComponents<T>();
    if (!includeChildren) return found;
    const auto below = source.item.GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), below.begin(), below.end());
    return found;
}

}  // namespace Quorix::SceneItemEx
