/*
 * Slides the curtain's panels along one timeline that runs from 0, shut, to fullyOpen. Open and
 * Close just set the target, and OnFrame moves the timeline towards it and places the panels, so a
 * call takes effect over the frames that follow. Both return a wait in seconds for the caller to
 * keep, and do not block.
 */
#include "app/navigation/GUI_Loading.h"

#include "app/sound/SoundManager.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(GUI_Loading, Component) {
    FIELDS(topSide, bottomSide, leftSide, rightSide, rightExtention, logo, connectionObject);
    FIELDS(openingSpeed, closingSpeed, endTop, endBottom, endLeft, endRight);
}

void GUI_Loading::OnStart() {
    SetEnableTopBottom(false);
    SetEnableLeftRightLogo(true);
    connectionObject->SetActive(true);
}

float GUI_Loading::Open(float delay) {
    connectionObject->SetActive(false);
    hasOpened = true;
    if (delay > 0) {
        delayOpening = delay;
    } else {
        timedest = fullyOpen;
    }
    // A negative delay opens at once, so the sound gets 0 in its place.
    if (timeline != fullyOpen) SoundManager::PlaySound("Door/Open", std::max(delay, 0.0f));
    return delay + 1;
}

float GUI_Loading::Close() {
    // Asked before timedest changes, because IsOpen reads it. A curtain that is shut or still
    // moving closes without a sound.
    if (IsOpen()) SoundManager::PlaySound("Door/Close");
    timedest = 0;
    return 1;
}

void GUI_Loading::SetEnableTopBottom(bool enable) {
    for (const auto panel : {topSide, bottomSide}) panel->sceneItem().SetActive(enable);
}

void GUI_Loading::SetEnableLeftRightLogo(bool enable) {
    for (const auto panel : {leftSide, rightSide, rightExtention, logo}) panel->sceneItem().SetActive(enable);
}

void GUI_Loading::OnFrame() {
    if (delayOpening > 0) {
        delayOpening -= Time::Delta();
        if (delayOpening <= 0) timedest = fullyOpen;
    }
    if (timeline == timedest) return;

    // With fullyOpen at 10, a timeline of 4 gives a share of 0.4 and puts each panel 40% of the
    // way to its end.
    timeline = MoveTowards(timeline, timedest, Time::Delta() * (timedest > 1 ? openingSpeed : closingSpeed));
    const float share = timeline / fullyOpen;
    topSide->SetAnchoredPosition(endTop * share);
    bottomSide->SetAnchoredPosition(endBottom * share);
    for (const auto panel : {leftSide, logo}) panel->SetAnchoredPosition(endLeft * share);
    for (const auto panel : {rightSide, rightExtention}) panel->SetAnchoredPosition(endRight * share);
    // Timedest is 0 while closing, so the side panels and logo are back from the first frame of
    // the move.
    SetEnableLeftRightLogo(!IsOpen());
}

}  // namespace Lumo::Tarvelund
