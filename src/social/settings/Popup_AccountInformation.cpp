/*
 * Fills the popup with the account's name and a masked password as it is created, and marks it as
 * seen at the same moment. The name and password are asked of the player object at each use
 * instead of being kept here, so RevealPassword can switch between mask and plain text in either
 * direction, and Share sends the real password whatever the label shows.
 */
#include "social/settings/Popup_AccountInformation.h"

#include "app/root/Game.h"
#include "app/sharing/SocialAndSharing.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/menu/UINotificon.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

// Counts code points, not bytes: "né" takes three bytes in UTF-8 but gives two dots.
std::string Masked(std::string_view secret) {
    return support::ToUtf8(std::u32string(support::ToUtf32(secret).size(), U'•'));
}

}  // namespace

DESCRIBE_COMPONENT(Popup_AccountInformation, GUI_Popup) {
    FIELDS(username, password, share);
    OPERATIONS(RevealPassword);
}

void Popup_AccountInformation::OnCreate() {
    GUI_Popup::OnCreate();
    SetupButtons();
    SetupUsernameAndPassword();
    SavePopupIsSeenByPlayer();
}

void Popup_AccountInformation::OnStart() {
    AnalyticsManager::Profile::SendShowAccountInformation();
}

void Popup_AccountInformation::SetupButtons() {
    share->onClick.AddListener([this] { Share(); });
}

void Popup_AccountInformation::SetupUsernameAndPassword() {
    username->SetText(PlayerName(game().player.Username()));
    RevealPassword(false);
}

void Popup_AccountInformation::RevealPassword(bool reveal) {
    const std::string secret = game().player.Password();
    password->SetText(reveal ? PlayerName(secret) : Masked(secret));
}

void Popup_AccountInformation::Share() {
    PlaySound("");
    SocialAndSharing::ShareText(game().player.Username() + "\n" + game().player.Password(), "Account Information");
}

void Popup_AccountInformation::SavePopupIsSeenByPlayer() {
    UINotificon::AccountInformationButton.Set(false);
}

}  // namespace Lumo::Tarvelund
