#include "meta/menu/Popup_ChangeUsername.h"

#include "app/dialogs/Popup_MessageBox.h"
#include "app/player/NickName.h"
#include "app/root/Game.h"
#include "app/widgets/UIFieldNote.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "protocol/session/NetResultParser.h"
#include "protocol/session/Network.h"
#include "social/ticket/TicketLeagueManager.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int savedText = 154;
constexpr int improperText = 155;
constexpr int notAvailableText = 156;

}  // namespace

DESCRIBE_COMPONENT(Popup_ChangeUsername, GUI_Popup) {
    FIELDS(nickName, note, backButton);
    OPERATIONS(SendNickName);
}

void Popup_ChangeUsername::OnCreate() {
    GUI_Popup::OnCreate();
    nickName->SetLimit(NickName::Longest);
}

void Popup_ChangeUsername::OnStart() {
    backButton->SetActive(Player::HasNickname());
    nickName->SetText(game().player.NickName());
}

void Popup_ChangeUsername::SendNickName() {
    if (note->SaysOverflow()) return;
    const std::string name = NickName::Cleaned(nickName->Text());
    nickName->SetText(name);
    if (const int refusal = NickName::Refusal(name)) return note->Say(refusal);
    network().SendNickName(name, {Id(), "name", std::bind_front(OnSendNickNameRespond, Ref(this), name)});
    Game::SetShowLoader(true);
}

// A refusal is said once, under the field, where the player puts it right.
bool Popup_ChangeUsername::OnSendNickNameRespond(Ref<Popup_ChangeUsername> popup, const std::string& name,
                                                 NetRequest& request, const ParseResult& reply) {
    Game::SetShowLoader(false);
    if (reply.Succeeded()) {
        TicketLeagueManager::Helper::OnCurrentPlayerNickNameChanged(game().player.NickName(), name);
        game().player.SetNickName(name);
        Player::SetHasNickname(true);
        Popup_MessageBox::Show(savedText, 400, 200);
        if (popup) popup->Back();
    } else if (popup) {
        popup->note->Say(reply.ErrorType == Error::ImproperCharacter ? improperText : notAvailableText);
    } else {
        Popup_MessageBox::Show(reply.ErrorType == Error::ImproperCharacter ? improperText : notAvailableText, 400, 200);
    }
    return request.Return(NetResultParser::LeftToSay(reply.ErrorType), NetRequest::Result::Handled);
}

}  // namespace Lumo::Tarvelund
