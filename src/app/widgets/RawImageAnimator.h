#pragma once

#include "app/Tarvelund.h"

namespace engine {
class RawImage;
}

namespace Lumo::Tarvelund {

// Plays the cells of a sprite sheet in reading order, from the top left.
class RawImageAnimator : public Component {
public:
    Ref<RawImage> image;  // Its own, unless one is named.
    int row = 1;
    int col = 1;
    float speed = 1;  // Cells a second.
    bool playing = true;
    float timeLine = 0;  // In cells. Whoever stops it can set this by hand.

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Lumo::Tarvelund
