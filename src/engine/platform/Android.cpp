/*
 * Passes calls to whichever Android runtime is installed, and messages for scene items to the
 * loop. Each class lookup or creation takes its own share of the runtime under the lock and then
 * works without it. Messages go through Loop::Post, so their receiver is looked up only when the
 * posted function runs.
 */
#include "engine/platform/Android.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "engine/scene/Scene.h"
#include "support/Log.h"

namespace engine::Android {
namespace {

struct Bridge {
    std::mutex mutex;
    std::shared_ptr<Runtime> runtime;
};

// Never destroyed, for the other side's threads may still call while the program ends.
Bridge& TheBridge() {
    static auto& bridge = *new Bridge;
    return bridge;
}

std::shared_ptr<Runtime> RequireRuntime(std::string_view className) {
    const std::lock_guard lock(TheBridge().mutex);
    if (!TheBridge().runtime) throw Error(fmt::format("There is no Android runtime to provide {}", className));
    // The copy keeps the runtime alive for the caller even if SetRuntime replaces it meanwhile.
    return TheBridge().runtime;
}

}  // namespace

std::string Object::ToString() const {
    return peer_ ? peer_->ClassName() : std::string();
}

Peer& Object::RequirePeer(std::string_view member) const {
    if (!peer_) throw Error(fmt::format("{} was used on a null Android object", member));
    return *peer_;
}

void SetRuntime(std::shared_ptr<Runtime> runtime) {
    // The old one goes outside the lock: it may wait for a thread that is calling.
    const std::lock_guard lock(TheBridge().mutex);
    // After the swap the parameter holds the old runtime, and a parameter outlives the function's
    // locals, so the lock is released first.
    TheBridge().runtime.swap(runtime);
}

Object Class(std::string_view className) {
    return RequireRuntime(className)->Class(className);
}

Object CurrentActivity() {
    return Class(PlayerClass).Get<Object>("currentActivity");
}

void PostMessage(std::string itemName, std::string method, std::string argument) {
    Loop::Post([itemName = std::move(itemName), method = std::move(method), argument = std::move(argument)] {
        const Ref<SceneItem> item = Scene::Find(itemName);
        // A missing item and an item that does not take the message end in the same warning.
        if (item && item->SendMessage(method, argument)) return;
        support::Log::Warning(fmt::format("The Android message {}.{} has no receiver", itemName, method));
    });
}

Object detail::Create(std::string_view className, const Arguments& arguments) {
    return RequireRuntime(className)->Create(className, arguments);
}

void detail::ThrowWrongType(std::string_view member) {
    throw Error(fmt::format("{} gave a value of another type than was expected", member));
}

}  // namespace engine::Android
