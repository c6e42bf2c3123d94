/*
 * Draws debug windows over the game: a panel of logged messages and a panel with the frame rate.
 * Both take their size from the screen at the start and draw their text through HUDWindow::Draw.
 * The frame-rate panel gathers figures in each frame, and a routine turns them into text at
 * intervals and starts the gathering again.
 */
#include "app/developer/HUD.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/core/Screen.h"
#include "engine/debug/DebugGui.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Format.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(HUDWindow, Component) {
    FIELDS(sizeFactor);
}

DESCRIBE_COMPONENT(HUDDebug, HUDWindow) {
    FIELDS(panelSize, color);
}

DESCRIBE_COMPONENT(HUDFPS, HUDWindow) {
    FIELDS(maxFps, updateColor, frequency, nbDecimal, localSampleCount);
}

void HUDWindow::OnStart() {
    // Must come first, since the panels compute their position from these factors.
    SetScreenFactor();
    SetPanelPosition();
}

// A hundredth of the screen in whole pixels: 1920 by 1080 gives 19 and 10.
void HUDWindow::SetScreenFactor() {
    widthScreenFactor = std::trunc(Screen::Size().x / 100);
    heightScreenFactor = std::trunc(Screen::Size().y / 100);
}

void HUDWindow::Draw(std::string_view title, float top, Color textColor) {
    const Rect area{widthScreenFactor, top * heightScreenFactor, 100 * widthScreenFactor, 80 * heightScreenFactor};
    const DebugGui::TextStyle style{std::trunc(sizeFactor * Screen::Size().y * 0.05f), textColor};
    // The returned rectangle is kept for the next frame, so a change that the window makes to it
    // lasts.
    panelRect = DebugGui::Window(title, panelRect, [&] { DebugGui::Label(area, panelText, style); });
}

void HUDDebug::Log(std::string_view message) {
    // Messages are dropped while there is no panel.
    if (instant) instant->panelText.append("\n").append(message);
}

void HUDDebug::Clear() {
    if (instant) instant->panelText.clear();
}

void HUDDebug::SetPanelPosition() {
    // A panelSize of 40 on a screen 1920 wide gives 19 * 40 = 760, so the panel begins at 1160.
    const float width = widthScreenFactor * static_cast<float>(panelSize);
    panelRect = {Screen::Size().x - width, 0, width, Screen::Size().y};
}

void HUDFPS::SetPanelPosition() {
    panelRect = {0, 0, 40 * widthScreenFactor, 30 * heightScreenFactor};
}

void HUDFPS::OnStart() {
    HUDWindow::OnStart();
    StartRoutine(Measure());
}

void HUDFPS::OnFrame() {
    if (Time::Delta() > 0) {
        // Dividing the scale by the delta makes up for a delta that is scaled itself: 0.5 / 0.01
        // counts as 50 frames a second, not 100.
        accum += Time::Scale() / Time::Delta();
        ++frames;
    }
    smoothDelta_ = Lerp(smoothDelta_, Time::Delta(), 0.2f);
    Draw("FPS Debug", 5, updateColor ? color : Colors::White);
}

Routine HUDFPS::Measure() {
    while (true) {
        TakeSample();
        co_await Seconds(frequency);
    }
}

void HUDFPS::TakeSample() {
    // The mean of the frames' own rates, at most maxFps. An interval without a measured frame
    // counts as maxFps.
    const float fps = frames > 0 ? std::min(accum / static_cast<float>(frames), maxFps) : maxFps;
    fpsSum += fps;
    fpsUpdateCounter += 1;
    // Taken before the new sample joins the list, so it covers the earlier ones. The list must not
    // be empty, here or at pop_front.
    const float localAverage =
        std::accumulate(localFpsList.begin(), localFpsList.end(), 0.0f) / static_cast<float>(localFpsList.size());
    panelText = support::Format("DT: {0:0.000} m, SDT: {1:0.000} m\nFPS: {2}\nFPS AVG: {3:0.}\nFPS Local AVG: {4:0.}",
                                Time::Delta(), smoothDelta_, fmt::format("{:.{}f}", fps, std::clamp(nbDecimal, 0, 10)),
                                fpsSum / fpsUpdateCounter, localAverage);
    // Green from 30, yellow from 10 to below 30, red under that.
    color = fps >= 30 ? Color{0, 1, 0, 1} : fps >= 10 ? Color{1, 0.92156863f, 0.015686275f, 1} : Color{1, 0, 0, 1};

    accum = 0;
    frames = 0;
    // One out and one in keeps the list at its length, so the local average spans a fixed number
    // of samples.
    localFpsList.pop_front();
    localFpsList.push_back(fps);
}

}  // namespace Lumo::Tarvelund
