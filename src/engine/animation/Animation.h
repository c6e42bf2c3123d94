#pragma once

#include <string>

#include "engine/animation/ClipPlayer.h"

namespace engine {

// Plays clips by name, when it is told to.
class Animation : public ClipPlayer {
public:
    std::string defaultClip;  // The first one when empty.
    bool playOnEnable = false;

    using ClipPlayer::Play;
    // Plays the default clip; false when there are no clips.
    bool Play();

    void OnEnable() override;
};

}  // namespace engine
