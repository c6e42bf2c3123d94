#pragma once

#include "app/Base.h"
#include "app/helpers/Stored.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace Lumo::Tarvelund {

// The volumes and switches, what can be done with the account, and the game's links. It sits on the profile page and
// in the settings popup, each of which leaves out the links and groups that it has no use for.
class UISettings : public Base {
public:
    // A way to one of the game's channels.
    struct Link {
        Ref<Button> button;
        bool isConfigured = false;
        void (*open)() = nullptr;
        const Stored<bool>* badge = nullptr;  // Goes out when the link is followed.
        bool clicks = true;

        // Shows the button only if the link is configured, and gives it its action.
        void SetUp() const;
    };

    Ref<Button> termsOfServices;
    Ref<Button> discord;
    Ref<Button> twitch;
    Ref<Button> reddit;
    Ref<Button> telegramSupport;
    Ref<Button> telegramChannel;
    Ref<Button> instageram;
    Ref<Button> facebook;

    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    Ref<Slider> ambientSoundSlider;
    Ref<Toggle> effectToggle;
    Ref<Toggle> guideToggle;
    Ref<Toggle> batteryToggle;

    Ref<SceneItem> inMenuButtons;
    Ref<SceneItem> inGameButtons;
    Ref<SceneItem> loginButtons;
    Ref<SceneItem> logoutButtons;
    Ref<SceneItem> creditsFrame;

    void OnMusic();
    void OnSound();
    void OnAmbientSound();
    void OnEffect();
    void OnGuide();
    void OnConserveBattery();

    void OnChangeName();
    void OnChangePassword();
    void OnRegister();
    void OnLogin();
    void OnAccountRecovery();
    void OnAccountInfo();
    void OnLoginWithGoogle();
    void OnLoginWithFacebook() {}
    void OnLogout();
    void OnResetProfile();

    void HandleSocialButtons();

private:
    void OnStart() override;
    void ShowGroups();
    void ShowStoredValues();
};

}  // namespace Lumo::Tarvelund
