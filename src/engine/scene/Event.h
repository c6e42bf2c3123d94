#pragma once

#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Contain.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneItem;
class TypeInfo;
struct Operation;

// A call that a template binds to an event, written `Type.Operation`, `Type.Operation(argument)`, or with the
// path of an item in front, `./Panel:Type.Operation`.
struct BoundAction {
    Ref<Component> target;
    // Where the template held no such component: the nearest one at or above this item, when the event fires.
    Ref<SceneItem> searchFrom;
    const TypeInfo* type = nullptr;
    const Operation* operation = nullptr;
    std::any argument;  // Empty: the event's own value is passed.

    void Call(const std::any& eventValue) const;
};

// Something that happens, with at most one value. The actions that a template bound are cloned with it and stay;
// listeners are added at run time and are not cloned. What one of them throws is logged, and the rest still run.
template <class... Value>
class Event {
    static_assert(sizeof...(Value) <= 1);

public:
    using Listener = std::function<void(Value...)>;

    // The result is the key for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.emplace_back(++lastKey_, std::move(listener));
        return lastKey_;
    }
    void RemoveListener(int key) {
        std::erase_if(listeners_, [key](const auto& entry) { return entry.first == key; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool IsEmpty() const { return bound.empty() && listeners_.empty(); }

    // Works on copies, so a listener may change the event.
    void Invoke(Value... value) const {
        const auto listeners = listeners_;
        for (const BoundAction& action : std::vector(bound)) action.Call(std::any(value...));
        for (const auto& entry : listeners) Contain("an event listener", [&] { entry.second(value...); });
    }

    std::vector<BoundAction> bound;

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastKey_ = 0;
};

}  // namespace engine
