/*
 * Adds a default clip to the clip player, which can start on enabling or without being named.
 */
#include "engine/animation/Animation.h"

#include "engine/templates/DescribeComponent.h"

namespace engine {

DESCRIBE_COMPONENT(Animation, ClipPlayer) {
    type.Property<&Animation::Clips, &Animation::SetClips>("clips");  // Again, to make it the main field.
    FIELDS(defaultClip, playOnEnable);
    type.Operation<+[](Animation& self, const std::string& clip) { self.Play(clip); }>("PlayClip");
    type.Operation<+[](Animation& self) { self.Play(); }>("PlayDefault");
}

bool Animation::Play() {
    // Without clips the name stays empty, and the player is not asked for a clip, which would log
    // an error.
    const std::string_view name = defaultClip.empty() ? FirstClipName() : defaultClip;
    return !name.empty() && Play(name);
}

void Animation::OnEnable() {
    ClipPlayer::OnEnable();
    if (playOnEnable && !IsPlaying()) Play();
}

}  // namespace engine
