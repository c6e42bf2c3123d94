#pragma once

#include <deque>

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// A developers' window of text that can be dragged about. Its measures are hundredths of the screen.
class HUDWindow : public Component {
public:
    float sizeFactor = 1;

    void SetScreenFactor();
    virtual void SetPanelPosition() = 0;

protected:
    void OnStart() override;
    void Draw(std::string_view title, float top, Color textColor);

    std::string panelText;
    Rect panelRect;
    float widthScreenFactor = 0;
    float heightScreenFactor = 0;
};

// Shows messages, on the right of the screen.
class HUDDebug : public HUDWindow {
public:
    HUDDebug() { sizeFactor = 0.7f; }

    int panelSize = 50;
    Color color;

    // Both do nothing while there is no such window.
    static void Log(std::string_view message);
    static void Clear();

    void SetPanelPosition() override;

private:
    void OnCreate() override { instant = this; }
    void OnFrame() override { Draw("Debug Messages", 3, color); }

    static inline Ref<HUDDebug> instant;
};

// Shows the frame rate: the present one, the average since the start, and that of the latest samples.
class HUDFPS : public HUDWindow {
public:
    float maxFps = 60;
    bool updateColor = true;
    float frequency = 0.5f;  // Seconds between two samples.
    int nbDecimal = 1;
    int localSampleCount = 60;

    void SetPanelPosition() override;

private:
    void OnCreate() override { localFpsList.assign(std::max(localSampleCount, 1), maxFps); }
    void OnStart() override;
    void OnFrame() override;
    Routine Measure();
    void TakeSample();

    Color color;
    float accum = 0;
    int frames = 0;
    float smoothDelta_ = 0;
    float fpsSum = 0;
    float fpsUpdateCounter = 0;
    std::deque<float> localFpsList;
};

}  // namespace Lumo::Tarvelund
