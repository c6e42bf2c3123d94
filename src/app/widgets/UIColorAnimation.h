#pragma once

#include "app/Tarvelund.h"

namespace engine {
class Graphic;
}

namespace Lumo::Tarvelund {

// Gives a graphic the product of two colours, so that a clip can drive one while code sets the other.
class UIColorAnimation : public Component {
public:
    Color color;
    Color multiply;
    Ref<Graphic> graphic;  // Its own, unless one is named.

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Lumo::Tarvelund
