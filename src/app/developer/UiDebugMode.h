#pragma once

#include "app/Base.h"

namespace engine {
class Canvas;
}

namespace Lumo::Tarvelund {

// Tells which account and server are in use, and switches the server. It shows only while the console is on.
class UiDebugMode : public Component {
public:
    Ref<Label> description;
    Ref<Canvas> canvas;
    Ref<Button> switchToMainServer;
    Ref<Button> switchToTestServer;

    // Both do nothing in a scene without the overlay.
    static void Show();
    static void Hide();

    void Setup();
    void TurnOffDebugMode();
    void ResetTicketLeagueCache();

private:
    void OnCreate() override;
    void OnEnable() override { FollowConsole(); }
    void OnStart() override;
    void FollowConsole();

    static inline Ref<UiDebugMode> instance;
};

// Logs in to the deployment's test account, and then keeps only that account of the stored settings. It hides where
// the deployment names none.
class UiDebugButtonSwitchUser : public Base {
public:
    Ref<Label> label;
    Ref<Label> no;

private:
    void OnCreate() override;
    static void SwitchTo(const std::string& username, const std::string& password);
};

// Deactivates its item while the console is off.
class ShowIfIsDebug : public Component {
private:
    void OnEnable() override { FollowConsole(); }
    void OnStart() override;
    void FollowConsole();
};

}  // namespace Lumo::Tarvelund
