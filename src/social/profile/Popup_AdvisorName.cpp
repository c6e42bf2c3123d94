#include "social/profile/Popup_AdvisorName.h"

#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "protocol/session/Network.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Popup_AdvisorName, GUI_Popup) {
    FIELDS(nickName);
    OPERATIONS(OnOk);
}

void Popup_AdvisorName::Back() {
    nickName->SetText("");
    SendNickname();
}

void Popup_AdvisorName::SendNickname() {
    Game::SetShowLoader(true);
    auto onReply = [popup = Ref(this)](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        if (popup) popup->GUI_Popup::Back();
        if (const auto* stones = reply.Succeeded() ? reply.Value<std::string>() : nullptr)
            game().player.SetStone(support::ToInt(*stones, game().player.Stone()));
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().ReportAdvisorNickname(support::Trim(nickName->Text()), {Id(), "Adviser", onReply});
}

}  // namespace Lumo::Tarvelund
