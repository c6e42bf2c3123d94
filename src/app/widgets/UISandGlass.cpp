/*
 * Runs a countdown whose clock is the fill of the upper image itself, so StartTimer fills that
 * image and OnFrame drains it into the lower one until TimeFinished ends the run.
 */
#include "app/widgets/UISandGlass.h"

#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(UISandGlass, Component) {
    FIELDS(timerImageUp, timerImageDown, lifeTime);
    OPERATIONS(TimeFinished);
}

void UISandGlass::StartTimer(float totalSeconds, std::function<void()> onFinished) {
    lifeTime = totalSeconds;
    callback = std::move(onFinished);
    updateTimer = true;
    ShowSandLeft(1);
}

void UISandGlass::TimeFinished() {
    updateTimer = false;
    // The callback is taken out before it runs, so it may start the timer again without losing the
    // new callback.
    if (const auto onFinished = std::exchange(callback, nullptr)) onFinished();
}

void UISandGlass::OnFrame() {
    if (!updateTimer) return;
    ShowSandLeft(lifeTime > 0 ? timerImageUp->FillAmount() - Time::Delta() / lifeTime : 0);
    if (timerImageUp->FillAmount() == 0) TimeFinished();
}

void UISandGlass::ShowSandLeft(float share) {
    timerImageUp->SetFillAmount(share);
    timerImageDown->SetFillAmount(1 - share);
}

}  // namespace Lumo::Tarvelund
