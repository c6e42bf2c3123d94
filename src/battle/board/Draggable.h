#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

class Card;

// Makes a card that was picked up follow the pointer, or holds it up to be read.
class Draggable : public Base {
public:
    Ref<Card> card;  // The one on the same item, unless the template says otherwise.
    float movingSpeed = 2.75f;
    Vec3 movingZoom{0, 0, -2};
    Vec3 pickOffset{0};
    Vec3 previewPosition{0, 0, -4};
    bool freezed = false;
    bool previewMode = false;
    float speedFactor = 1;

    // False when it is held already.
    bool Pickup();
    bool Picked() const { return picked; }
    void SetPicked(bool value);
    // Lets go of it, without a move.
    void Drop();

    void StartPreview(bool showQuickHelp);
    void StopPreview();
    // Where the pointer is, at that point's distance from the camera.
    static Vec3 ComputeDragPosition(Vec3 point);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Follow();

    bool picked = false;
};

}  // namespace Lumo::Tarvelund
