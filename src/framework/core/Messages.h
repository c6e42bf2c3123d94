#pragma once

#include <any>
#include <stdexcept>
#include <string_view>

#include "engine/scene/SceneItem.h"

// Typed messages for the components of active items. To hear them, a component describes the operation
// `void OnMessage(const Messages::Param&)`; all receivers of one message see the same record.
namespace Quorix::Messages {

inline constexpr std::string_view MethodName = "OnMessage";

struct Param {
    std::any type = 0;  // A number or an enumeration member.
    std::any value;     // An item or component is held as a Ref<Object>, so that it can be asked for by any base.

    // Throws std::invalid_argument for a key of another kind than the type.
    template <class Key>
    bool Is(const Key& key) const {
        if (const Key* own = std::any_cast<Key>(&type)) return *own == key;
        throw std::invalid_argument("The key is of another kind than the message's type");
    }

    template <class T>
    bool Is() const {
        if constexpr (std::derived_from<T, engine::Object>) {
            const auto* object = std::any_cast<engine::Ref<engine::Object>>(&value);
            return object && object->As<T>();
        } else {
            return value.type() == typeid(T);
        }
    }

    // These two throw std::bad_any_cast.
    template <class T>
    auto As() const {
        if constexpr (std::derived_from<T, engine::Object>) {
            if (!Is<T>()) throw std::bad_any_cast();
            return std::any_cast<engine::Ref<engine::Object>>(value).As<T>();
        } else {
            return std::any_cast<T>(value);
        }
    }

    template <class T>
    T AsEnum() const {
        return std::any_cast<T>(type);
    }
};

// An item, or a component that stands for its item.
struct Sender {
    Sender(const engine::SceneItem& sender) : item(sender) {}
    Sender(const engine::Component& sender) : item(sender.sceneItem()) {}

    const engine::SceneItem& item;
};

// A message's payload, in the form in which Param holds it.
struct Parameter {
    Parameter() = default;
    template <class T>
    Parameter(T payload) : value(std::move(payload)) {}
    template <class T>
    Parameter(engine::Ref<T> object) : value(engine::Ref<engine::Object>::FromId(object.Id())) {}

    std::any value;
};

// To the sender's item and everything below it.
inline void Broadcast(Sender sender, std::any type, Parameter parameter = {}) {
    sender.item.BroadcastMessage(MethodName, Param{std::move(type), std::move(parameter.value)});
}

// To the sender's item alone.
inline void Message(Sender sender, std::any type, Parameter parameter = {}) {
    sender.item.SendMessage(MethodName, Param{std::move(type), std::move(parameter.value)});
}

// To the sender's item, and then to each one above it.
inline void SendMessageUpward(Sender sender, std::any type, Parameter parameter = {}) {
    sender.item.SendMessageUpwards(MethodName, Param{std::move(type), std::move(parameter.value)});
}

}  // namespace Quorix::Messages
