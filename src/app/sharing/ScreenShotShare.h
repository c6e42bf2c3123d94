#pragma once

#include "app/Tarvelund.h"
#include "engine/core/Loop.h"

namespace Lumo::Tarvelund {

// Captures the screen into the data folder, and shares the picture once it is there. It lives on the root.
class ScreenShotShare : public Component {
public:
    static std::string GetFileName(int index);
    static std::string CurrentFileName() { return GetFileName(counter); }

    // Gives the name of a file that is written when the frame ends.
    static std::string Capture(bool deletePrevious);
    static void CaptureAndShare() { sharePath = Capture(true); }
    static void DeleteAll();
    static void Share();

private:
    static constexpr float maxWaitForScreenShot = 3;

    void OnFrame() override;
    static Routine WriteScreen(std::string path);

    static inline int counter = 0;
    static inline float captureTime = 0;
    static inline std::string sharePath;  // Empty while nothing waits to be shared.
    static inline const FrameService forgetAtStop = FrameService(Phase::Stop, [] {
        counter = 0;
        captureTime = 0;
        sharePath.clear();
    });
};

}  // namespace Lumo::Tarvelund
