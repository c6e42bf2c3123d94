#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/templates/Codec.h"

namespace engine {

// One number of a component that a clip drives.
struct ClipChannel {
    Ref<Component> component;
    const Field* field = nullptr;
    int index = 0;

    bool operator==(const ClipChannel&) const = default;
};

// A curve with what it drives.
struct ClipCurve {
    // Of the item below the player's; empty for that item itself.
    std::string path;
    // Null for whichever component has the property.
    const TypeInfo* type = nullptr;
    // A described field, with a part ("color.a") or for all its parts alike. "m_LocalPosition.x" is another way to
    // write "localPosition.x".
    std::string property;
    Curve curve;

    // None while the item is missing. Throws if the item has no such property.
    std::vector<ClipChannel> Resolve(const SceneItem& root) const;
};

// Sends the message `function` to the player's item when the clip passes `time`.
struct ClipEvent {
    float time = 0;
    std::string function;
    std::any argument;
    bool requireReceiver = true;
};

// A piece of motion. Players share it, so it must not change once one of them has it.
struct AnimationClip {
    std::string name;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
    float shortestLength = 0;

    // Up to the last key or event.
    float Length() const;
};

// The clips that a template gives to a player, in the order written.
struct ClipSet {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
};

ENGINE_DECLARE_CODEC(AnimationClip);
// Names with clips or their paths, or the path of a file that holds those. Each curve must fit the item.
ENGINE_DECLARE_CODEC(ClipSet);

}  // namespace engine
