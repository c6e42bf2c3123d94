#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

// Drifts to and fro around the place where it started.
class UIFloat : public Base {
public:
    Vec3 noiseRange{10, 0, 0};
    Vec3 noiseSpeed{1, 0, 0};
    float timeOffset = 0;
    bool randomTimeOffset = false;  // Any offset up to `timeOffset`.

    // Scales both how far and how fast it moves.
    void SetMoveScale(float scale) { moveScale_ = scale; }
    float MoveScale() const { return moveScale_; }

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 currentPos{0};
    float time = 0;
    float moveScale_ = 1;
};

}  // namespace Lumo::Tarvelund
