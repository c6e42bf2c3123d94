#pragma once

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// The one component of the first scene: it settles what must be known before anything else, and moves on to the menu.
class Core : public Component {
public:
    static constexpr std::string_view FirstScene = "boot";

    // Goes into every request, and is the analytics user id.
    static inline std::string DeviceId;

    // Also from a running client, which then starts over at the main menu.
    static void LoadMainMenuScene();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Lumo::Tarvelund
