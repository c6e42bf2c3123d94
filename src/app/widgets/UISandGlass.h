#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// A countdown, shown as sand that runs from one filled image into another.
class UISandGlass : public Component {
public:
    Ref<Image> timerImageUp;
    Ref<Image> timerImageDown;
    float lifeTime = 5;

    void StartTimer(float totalSeconds, std::function<void()> onFinished);
    // Ends it now.
    void TimeFinished();

private:
    void OnFrame() override;
    void ShowSandLeft(float share);

    bool updateTimer = false;
    std::function<void()> callback;
};

}  // namespace Lumo::Tarvelund
