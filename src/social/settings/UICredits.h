#pragma once

#include "app/Tarvelund.h"

namespace engine {
class ScrollView;
}

namespace Lumo::Tarvelund {

// Rolls a scroll view from top to bottom, over and over.
class UICredits : public Component {
public:
    Ref<ScrollView> scrollRect;  // The one on its own item, unless one is named.
    float speed = 0.05f;         // The share of the whole way that it covers in a second.

private:
    void OnEnable() override;
    void OnFrame() override;
};

// Writes the application's version into its label.
class UIDisplayVersion : public Component {
    void OnStart() override;
};

}  // namespace Lumo::Tarvelund
