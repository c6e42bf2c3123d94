#include "social/profile/GUI_ProfileSettings.h"

#include "app/dialogs/MessageBoxManager.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "meta/menu/Popup_ChangeUsername.h"
#include "protocol/session/NetResultParser.h"
#include "protocol/session/Network.h"
#include "social/profile/UIProfile.h"
#include "social/settings/UISettings.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int defaultTitle = 0;
constexpr int shortestText = 4;
constexpr int longestStatus = 100;

// Makes the callback of an input box, which hands on what was confirmed if it is long enough.
MessageBoxManager::Callback WhenTyped(std::function<void(const std::string&)> send) {
    return [send](bool ok) {
        if (!ok || support::Length(Popup_InputBox::UserText) < shortestText) return;
        Game::SetShowLoader(true);
        send(Popup_InputBox::UserText);
    };
}

// The box says a refusal, so the reply routing is not given it to say again.
bool FinishEdit(NetRequest& request, const ParseResult& reply) {
    Game::SetShowLoader(false);
    if (reply.Succeeded() || !reply.ErrorType) return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    MessageBoxManager::ShowMessageBox(*reply.ErrorType, {}, 500, 200);
    return request.Return(NetResultParser::LeftToSay(reply.ErrorType), NetRequest::Result::Handled);
}

}  // namespace

DESCRIBE_COMPONENT(GUI_ProfileSettings, GUI_Page) {
    FIELDS(profileContent, settingsContent);
    OPERATIONS(OnPlayerNameEdit, OnPlayerStatusEdit);
}

void GUI_ProfileSettings::OnStart() {
    Game::SetShowLoader(true);
    auto onReply = [page = Ref(this)](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        const auto* summary = reply.Succeeded() ? reply.Value<ProfileSummary>() : nullptr;
        if (page && summary) {
            page->profileSummary = *summary;
            page->Refresh();
            Game::Door().Open(0);
        } else if (page) {
            page->Back();
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetProfileSummery(game().player.NickName(), {Id(), "playerProfile", onReply});
}

// The name can be changed on the card, and by the settings' own popup.
void GUI_ProfileSettings::OnFrame() {
    if (!profileSummary || profileSummary->NickName == game().player.NickName()) return;
    profileSummary->NickName = game().player.NickName();
    Refresh();
}

void GUI_ProfileSettings::Refresh() {
    if (profileSummary) profileContent->UpdateData(*profileSummary);
}

void GUI_ProfileSettings::Back() {
    if (settingsContent->creditsFrame->ActiveSelf()) return settingsContent->creditsFrame->SetActive(false);
    GUI_Page::Back();
}

// The same box as the first naming and the settings' rename, so that a name is held to one rule wherever it is typed.
void GUI_ProfileSettings::OnPlayerNameEdit() {
    guiManager().OpenPopup<Popup_ChangeUsername>();
}

void GUI_ProfileSettings::OnPlayerStatusEdit() {
    const auto onAnswer = WhenTyped([caller = Id()](const std::string& status) {
        network().SendStatusText(status, {caller, "UIProfile.EditStatus", FinishEdit});
    });
    const std::string status = profileSummary ? profileSummary->Status : "";
    if (const auto box = MessageBoxManager::ShowInputBox(defaultTitle, status, false, onAnswer, 500, 200))
        box->inputField->SetLimit(longestStatus);
}

}  // namespace Lumo::Tarvelund
