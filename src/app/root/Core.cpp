/*
 * Caps the frame rate, settles the device id and then loads the menu.
 */
#include "app/root/Core.h"

#include "app/helpers/Stored.h"
#include "app/root/Game.h"
#include "engine/core/Loop.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/templates/DescribeComponent.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Core, Component) {}

void Core::OnCreate() {
    Loop::SetTargetFrameRate(60);
}

void Core::OnStart() {
    const Stored<std::string> stored{"Core.DeviceId"};
    // Asked of the device just once; later runs keep the stored id.
    if (stored.Get().empty()) stored.Set(Device::UniqueIdentifier());
    DeviceId = stored.Get();
    LoadMainMenuScene();
}

void Core::LoadMainMenuScene() {
    // Without a root yet, there is no curtain to shut first.
    Game::Instance() ? Game::LoadMenu("GUI_MainMenu") : Scene::Load("menu");
}

}  // namespace Lumo::Tarvelund
