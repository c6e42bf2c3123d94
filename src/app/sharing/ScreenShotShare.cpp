/*
 * Takes a picture of the screen and offers it to other applications in two stages. Capture only
 * starts a routine that writes the file at the end of the frame, so OnFrame looks for the file
 * each frame and calls Share when it appears. The counter, the time and the waiting path are
 * static.
 */
#include "app/sharing/ScreenShotShare.h"

#include <fmt/format.h>

#include "app/sharing/SocialAndSharing.h"
#include "engine/core/Loop.h"
#include "engine/platform/Folder.h"
#include "engine/render/Graphics.h"
#include "engine/render/Pixels.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"
#include "support/Log.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(ScreenShotShare, Component) {
    type.Operation<+[](ScreenShotShare&) { ScreenShotShare::CaptureAndShare(); }>("CaptureAndShare");
}

std::string ScreenShotShare::GetFileName(int index) {
    return fmt::format("{}/sc{}.png", DataFolder().Path().string(), index);
}

std::string ScreenShotShare::Capture(bool deletePrevious) {
    if (deletePrevious) DeleteAll();
    ++counter;
    captureTime = Time::Now();
    // What an earlier run left under this name would be taken for the new picture.
    DataFolder().Delete(CurrentFileName());
    Scene::Single<ScreenShotShare>()->StartRoutine(WriteScreen(CurrentFileName()));
    return CurrentFileName();
}

Routine ScreenShotShare::WriteScreen(std::string path) {
    co_await EndOfFrame();
    DataFolder().WriteText(path, Graphics::CaptureScreen().ToPng());
}

void ScreenShotShare::DeleteAll() {
    // Counts down to 0, so the next capture is sc1.png again.
    for (; counter > 0; --counter) DataFolder().Delete(CurrentFileName());
}

void ScreenShotShare::OnFrame() {
    // Checked before the file is looked for: a picture that turns up after the limit is not
    // shared.
    if (Time::Now() - captureTime > maxWaitForScreenShot) sharePath.clear();
    if (!sharePath.empty() && DataFolder().Exists(sharePath)) Share();
}

void ScreenShotShare::Share() {
    // Emptied before the intent starts, so that the next frame does not share the picture again.
    const std::string path = std::exchange(sharePath, {});
    try {
        SocialAndSharing::IntentClass().SetImage(path).Start();
    } catch (const Android::Error&) {
        // There is nothing that the player could do about it.
        support::Log::Info("No application takes pictures");
    }
}

}  // namespace Lumo::Tarvelund
