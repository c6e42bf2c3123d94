// The desktop client: the game, in a window, with a stand-in where a phone would have Android.

#include <cstdlib>

#include "app/root/Core.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Display.h"
#include "engine/platform/Links.h"
#include "standin/android/Phone.h"
#include "support/Log.h"

int main() try {
    const standin::Phone phone;
    engine::Links::SetHandler(engine::Links::OpenOnDesktop);
    return engine::RunWindowed({.title = std::string(engine::AppInfo::ProductName), .icon = "Logo/Icon"},
                               Lumo::Tarvelund::Core::FirstScene);
} catch (const std::exception& failure) {
    support::Log::Error(failure.what());
    return EXIT_FAILURE;
}
