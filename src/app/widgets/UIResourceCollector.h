#pragma once

#include "app/Base.h"

namespace Lumo::Tarvelund {

class UIFloat;

// Flies copies of a counter's icon from anywhere on the screen to that icon.
class UIResourceCollector : public Base {
public:
    Ref<RectTransform> objectToClone;  // It may be inactive.
    float speed = 400;

    // Sends up to 20 icons, and calls back when the first one lands, or at once for none. Without an origin it
    // does nothing and gives false.
    bool Collect(Ref<RectTransform> origin, int count, Callback callback);

private:
    struct ResObject {
        Ref<RectTransform> transform;
        std::vector<Ref<UIFloat>> uiFloats;
        Callback callback;
    };

    void OnFrame() override;
    Routine Launch(Vec2 screenPoint, int count, Callback callback);
    static void Land(const ResObject& icon);

    std::vector<ResObject> resObjects;
};

}  // namespace Lumo::Tarvelund
