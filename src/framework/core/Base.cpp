#include "framework/core/Base.h"

#include "engine/templates/DescribeComponent.h"

namespace Quorix {
namespace {

engine::Routine CallAfter(float seconds, std::function<void()> callback) {
    co_await engine::Seconds(seconds);
    callback();
}

}  // namespace

engine::Ref<engine::RectTransform> Base::parentRectTransform() const {
    const auto parent = sceneItem().Parent();
    return parent ? parent->rectTransform() : nullptr;
}

void Base::DelayCall(float seconds, std::function<void()> callback) {
    if (!callback) return;
    if (seconds > 0.001f) {
        StartRoutine(CallAfter(seconds, std::move(callback)));
    } else {
        callback();
    }
}

}  // namespace Quorix

DESCRIBE_COMPONENT(Quorix::Base, engine::Component) {
    OPERATIONS(SetVisible, DestroySceneItem, DestroyScript);
}
