#include "framework/utility/SceneItemEx.h"

#include "engine/render/Material.h"
#include "framework/utility/TransformEx.h"

namespace Quorix {

using engine::Ref;
using engine::SceneItem;

Ref<SceneItem> SceneItemEx::Clone(Source source, bool copyParent, bool copyTransform) {
    const auto copy = engine::Instantiate(Ref(source.item), copyParent ? source.item.Parent() : nullptr);
    if (copy && copyTransform) TransformEx::CopyValuesFrom(copy->transform(), source.item.transform());
    return copy;
}

Ref<SceneItem> SceneItemEx::Clone(Source source, Ref<SceneItem> parent, bool worldPositionStays, bool copyTransform) {
    const auto copy = Clone(source, false, copyTransform);
    copy->SetParent(parent, worldPositionStays);
    return copy;
}

std::shared_ptr<engine::Material> SceneItemEx::Clone(const engine::Material& material) {
    return material.Copy();
}

void SceneItemEx::DestroyNow(SceneItem& item) {
    // Switched off first, so that it does not wake up on leaving an inactive parent.
    item.SetActive(false);
    item.SetParent(nullptr);
    engine::Destroy(item);
}

}  // namespace Quorix
