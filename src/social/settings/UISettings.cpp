/*
 * Brings the settings controls and the game's stored settings together: at the start the controls
 * are filled from the store, and from then on each control's operation writes its new value
 * straight back. The account operations do no account work themselves but open a popup or call the
 * account manager, after a confirmation for logging out and resetting. The links to the channels
 * are driven by one table, whose rows set up their own buttons.
 */
#include "social/settings/UISettings.h"

#include "app/account/AccountManager.h"
#include "app/account/GameServicesManager.h"
#include "app/account/PasswordPopups.h"
#include "app/account/Popup_AccountRecovery.h"
#include "app/account/Popup_UserPass.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "app/sharing/SocialAndSharing.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "meta/menu/Popup_ChangeUsername.h"
#include "meta/menu/UINotificon.h"
#include "social/settings/Popup_AccountInformation.h"

namespace Lumo::Tarvelund {
namespace {

using DialogMode = Popup_UserPass::DialogMode;

constexpr int logoutQuestion = 102019;
constexpr int loggedOutText = 102020;
constexpr int resetQuestion = 102021;

void ShowIfPresent(Ref<SceneItem> group, bool shows) {
    if (group) group->SetActive(shows);
}

}  // namespace

DESCRIBE_COMPONENT(UISettings, Base) {
    FIELDS(termsOfServices, discord, twitch, reddit, telegramSupport, telegramChannel, instageram, facebook);
    FIELDS(musicSlider, soundSlider, ambientSoundSlider, effectToggle, guideToggle, batteryToggle);
    FIELDS(inMenuButtons, inGameButtons, loginButtons, logoutButtons, creditsFrame);
    OPERATIONS(OnMusic, OnSound, OnAmbientSound, OnEffect, OnGuide, OnConserveBattery);
    OPERATIONS(OnChangeName, OnChangePassword, OnRegister, OnLogin, OnAccountRecovery, OnAccountInfo);
    OPERATIONS(OnLoginWithGoogle, OnLoginWithFacebook, OnLogout, OnResetProfile);
}

void UISettings::OnStart() {
    ShowGroups();
    ShowStoredValues();
    HandleSocialButtons();
}

// The two logins are independent, so the login and logout groups can show together. With
// credentials but no outside account, the login group stays for adding the other one, and the
// logout group shows too; the login group goes away once both are there.
void UISettings::ShowGroups() {
    const bool hasCredentials = game().player.LoggedinWithUserPass();
    const bool hasOutsideAccount = game().player.LoggedinWithThirthParty();
    ShowIfPresent(inMenuButtons, Game::IsInMenu());
    ShowIfPresent(inGameButtons, Game::IsInGame());
    ShowIfPresent(loginButtons, !(hasCredentials && hasOutsideAccount));
    ShowIfPresent(logoutButtons, hasCredentials || hasOutsideAccount);
    ShowIfPresent(creditsFrame, false);
}

// Unlike the groups and the link buttons, these six controls are used without a check, so a layout
// with this component has to name them all.
void UISettings::ShowStoredValues() {
    const GameSettings& settings = game().settings;
    musicSlider->SetValueSilently(settings.MusicVolume());
    soundSlider->SetValueSilently(settings.SoundVolume());
    ambientSoundSlider->SetValueSilently(settings.AmbientSoundVolume());
    effectToggle->SetOnSilently(settings.PlayEffects());
    guideToggle->SetOnSilently(settings.ShowQuickGuied());
    batteryToggle->SetOnSilently(settings.ConserveBattery());
}

void UISettings::Link::SetUp() const {
    if (!button) return;
    button->sceneItem().SetActive(isConfigured);
    // The link is copied into the listener because the table in HandleSocialButtons is a local
    // array, gone long before the button is pressed.
    button->onClick.AddListener([link = *this] {
        if (link.clicks) PlaySound("");
        link.open();
        if (link.badge) link.badge->Set(false);
    });
}

void UISettings::HandleSocialButtons() {
    using namespace SocialAndSharing;
    // Whether a link is configured is asked once, while this table is built, so a later change
    // does not show on the buttons. The two Telegram rows share a badge: following either puts it
    // out for both.
    const Link links[] = {
        {termsOfServices, HaveTermsOfService(), OpenTermsOfService},
        {discord, HaveDiscord(), OpenDiscord, &UINotificon::DiscordExist},
        {twitch, HaveTwitch(), OpenTwitch, &UINotificon::TwitchExist},
        {reddit, HaveReddit(), OpenReddit, &UINotificon::RedditExist, /*clicks=*/false},
        {telegramSupport, HaveTelegramSupport(), OpenTelegramSupport, &UINotificon::TelegramExist},
        {telegramChannel, HaveTelegramChannel(), OpenTelegramChannel, &UINotificon::TelegramExist},
        {instageram, HaveInstagram(), OpenInstagram},
        {facebook, HaveFacebook(), OpenFacebook},
    };
    for (const Link& link : links) link.SetUp();
}

void UISettings::OnMusic() {
    // The operation gets no value passed in, so it reads the control, as do the five below.
    game().settings.SetMusicVolume(musicSlider->Value());
}

void UISettings::OnSound() {
    game().settings.SetSoundVolume(soundSlider->Value());
}

void UISettings::OnAmbientSound() {
    game().settings.SetAmbientSoundVolume(ambientSoundSlider->Value());
}

void UISettings::OnEffect() {
    game().settings.SetPlayEffects(effectToggle->IsOn());
}

void UISettings::OnGuide() {
    game().settings.SetShowQuickGuied(guideToggle->IsOn());
}

void UISettings::OnConserveBattery() {
    game().settings.SetConserveBattery(batteryToggle->IsOn());
}

void UISettings::OnChangeName() {
    guiManager().OpenPopup<Popup_ChangeUsername>();
}

void UISettings::OnChangePassword() {
    guiManager().OpenPopup<Popup_ChangePass>();
}

void UISettings::OnRegister() {
    // The badge goes out on the press itself, even if the player then closes the popup without
    // registering. OnLogin, OnAccountRecovery and OnLoginWithGoogle treat it the same way.
    UINotificon::LoginButtons.Set(false);
    Popup_UserPass::Open(DialogMode::REGISTER);
}

void UISettings::OnLogin() {
    UINotificon::LoginButtons.Set(false);
    Popup_UserPass::Open(DialogMode::LOGIN);
}

void UISettings::OnAccountRecovery() {
    UINotificon::LoginButtons.Set(false);
    guiManager().OpenPopup<Popup_AccountRecovery>();
}

void UISettings::OnAccountInfo() {
    guiManager().OpenPopup<Popup_AccountInformation>();
}

void UISettings::OnLoginWithGoogle() {
    // The indicator has to be up before the sign-in starts, since the answer comes through a
    // callback. Nothing in this method takes it down again.
    Game::SetShowLoader(true);
    UINotificon::LoginButtons.Set(false);
    // A failed sign-in has no code, for which the account manager says so and takes the busy indicator away.
    GameServicesManager::SignIn([](bool success) {
        const auto& signIn = GameServicesManager::SignInData();
        AccountManager::LoginWithThirdParty(signIn.UserId, success ? signIn.AuthCode : "");
    });
}

void UISettings::OnLogout() {
    // The answer needs nothing from this component, so the lambda captures nothing and does not
    // depend on the settings still being open.
    const auto onAnswer = [](bool yes) {
        if (!yes) return;
        AccountManager::Logout();
        UINotificationBox::Show(loggedOutText);
    };
    MessageBoxManager::ShowConfirmBox(logoutQuestion, onAnswer, 500, 200);
}

void UISettings::OnResetProfile() {
    const auto onAnswer = [](bool yes) {
        if (!yes) return;
        // Asked when the player answers, not when the question opens. A player with a username and
        // password goes on to the dialog in its reset mode; one with only an outside account, or
        // with none, has no such credentials to enter, and the reset starts at once.
        if (game().player.LoggedinWithUserPass()) {
            Popup_UserPass::Open(DialogMode::RESET_PROFILE);
        } else {
            AccountManager::ResetProfile({}, "", "");
        }
    };
    MessageBoxManager::ShowConfirmBox(resetQuestion, onAnswer, 500, 200);
}

}  // namespace Lumo::Tarvelund
