/*
 * Shows the player's encoded profile id and, when the button is pressed, copies it, says so, and
 * after openDelay seconds closes the popup and opens the address that Network holds. The menu
 * button shares the source of its setting with this popup: Network decides whether it shows.
 */
#include "social/leagues/Popup_XVRL.h"

#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/platform/Clipboard.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund {
namespace {

// "The id was copied", shaped already.
constexpr std::string_view copiedText = ".ﺪﺷ ﯽﭙﻛ  ﻪﺳﺎﻨﺷ ";

// Without a loaded profile the id is an empty text, both on the label and on the clipboard.
std::string OwnId() {
    const auto& profile = Base::game().player.Profile();
    return profile ? profile->EncodedProfileId : "";
}

}  // namespace

DESCRIBE_COMPONENT(Popup_XVRL, GUI_Popup) {
    FIELDS(openDelay, copyButton, inProgress, id);
}

DESCRIBE_COMPONENT(UiXVRLLeagueButton, Component) {
    FIELDS(spells);
}

Ref<Popup_XVRL> Popup_XVRL::Display() {
    return guiManager().OpenPopup<Popup_XVRL>();
}

void Popup_XVRL::OnStart() {
    inProgress->sceneItem().SetActive(false);
    copyButton->onClick.AddListener([popup = Ref(this)] { popup->Copy(); });
    id->SetText(OwnId());
}

void Popup_XVRL::Copy() {
    inProgress->sceneItem().SetActive(true);
    Clipboard::SetText(OwnId());
    UINotificationBox::Show(std::string(copiedText));
    StartRoutine(Leave());
}

Routine Popup_XVRL::Leave() {
    co_await Seconds(openDelay);
    // The base version is named because this popup's own Back does nothing. With no address set,
    // the popup just closes.
    GUI_Popup::Back();
    if (const std::string url = Network::XVRLLeagueUrl.Get(); !url.empty()) OpenURL(url);
}

bool UiXVRLLeagueButton::XVRLLeagueEnable() {
    return Network::XVRLLeagueEnable.Get();
}

void UiXVRLLeagueButton::OnCreate() {
    // One setting drives both, in opposite ways, so one of the two shows and never both.
    spells->SetActive(!XVRLLeagueEnable());
    sceneItem().SetActive(XVRLLeagueEnable());
}

}  // namespace Lumo::Tarvelund
