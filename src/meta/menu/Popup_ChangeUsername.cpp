#include "meta/menu/Popup_ChangeUsername.h"

#include "app/dialogs/Popup_MessageBox.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "protocol/session/Network.h"
#include "social/ticket/TicketLeagueManager.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int ShortestName = 3;

// Keyboards differ in which yeh they type; names are kept with the Persian one.
std::string Cleaned(std::string_view name) {
    return support::Replace(support::Replace(support::Trim(name), "\n", ""), "\u064A", "\u06CC");
}

}  // namespace

DESCRIBE_COMPONENT(Popup_ChangeUsername, GUI_Popup) {
    FIELDS(nickName, backButton);
    OPERATIONS(SendNickName);
}

void Popup_ChangeUsername::OnStart() {
    backButton->SetActive(Player::HasNickname());
    nickName->SetText(game().player.NickName());
}

void Popup_ChangeUsername::SendNickName() {
    const std::string name = Cleaned(nickName->Text());
    nickName->SetText(name);
    if (support::Length(name) < ShortestName) return;
    network().SendNickName(name, {Id(), "name", std::bind_front(OnSendNickNameRespond, Ref(this), name)});
    Game::SetShowLoader(true);
}

bool Popup_ChangeUsername::OnSendNickNameRespond(Ref<Popup_ChangeUsername> popup, const std::string& name,
                                                 NetRequest& request, const ParseResult& reply) {
    Game::SetShowLoader(false);
    if (reply.Succeeded()) {
        TicketLeagueManager::Helper::OnCurrentPlayerNickNameChanged(game().player.NickName(), name);
        game().player.SetNickName(name);
        Player::SetHasNickname(true);
        if (popup) popup->Back();
    }
    const int message = reply.Succeeded() ? 154 : reply.ErrorType == Error::ImproperCharacter ? 155 : 156;
    Popup_MessageBox::Show(message, 400, 200);
    return request.Return(std::nullopt, NetRequest::Result::Handled);
}

}  // namespace Lumo::Tarvelund
