#include "framework/rendering/FitToWidthProjection.h"

#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

// Keeps the board equally wide on every screen.
class FitToWidthProjection : public Quorix::FitToWidthProjection {
    void OnCreate() override { Reset(); }
};

DESCRIBE_COMPONENT(FitToWidthProjection, Quorix::FitToWidthProjection) {}

}  // namespace Lumo::Tarvelund
