/*
 * Calls a bound operation on its target or, failing that, on the nearest matching component from
 * searchFrom upwards.
 */
#include "engine/scene/Event.h"

#include <stdexcept>

#include "engine/scene/SceneItem.h"

namespace engine {

void BoundAction::Call(const std::any& eventValue) const {
    Contain(operation->name, [&] {
        Ref<Component> receiver = target;
        for (auto item = searchFrom; item && !receiver; item = item->Parent()) receiver = item->GetComponent(*type);
        if (receiver) return operation->call(*receiver, argument.has_value() ? argument : eventValue);
        // A target that is gone, with no searchFrom to climb from, is passed over in silence.
        if (searchFrom) throw std::runtime_error("There is no " + type->Name() + " above " + searchFrom->Path());
    });
}

}  // namespace engine
