/*
 * Sends the name of the player's inviter to the server and takes the new number of stones from the
 * reply. OnOk checks the name first, while Back empties the field, and both end in SendNickname.
 * The popup stays open until the reply closes it.
 */
#include "social/profile/Popup_AdvisorName.h"

#include "app/player/NickName.h"
#include "app/root/Game.h"
#include "app/widgets/UIFieldNote.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "protocol/session/NetResultParser.h"
#include "protocol/session/Network.h"
#include "support/Numbers.h"

namespace Lumo::Tarvelund {

DESCRIBE_COMPONENT(Popup_AdvisorName, GUI_Popup) {
    FIELDS(nickName, note);
    OPERATIONS(OnOk);
}

void Popup_AdvisorName::OnCreate() {
    GUI_Popup::OnCreate();
    nickName->SetLimit(NickName::Longest);
}

void Popup_AdvisorName::OnOk() {
    if (note->SaysOverflow()) return;
    // Zero means that the name may be sent; another value is the text for the note. SendNickname
    // cleans the field in the same way, so the name checked is the name sent.
    if (const int refusal = NickName::Refusal(NickName::Cleaned(nickName->Text()))) return note->Say(refusal);
    SendNickname();
}

void Popup_AdvisorName::Back() {
    nickName->SetText("");
    SendNickname();
}

// Declining is no refusal to tell the player of, whatever the server makes of the empty name.
void Popup_AdvisorName::SendNickname() {
    const std::string name = NickName::Cleaned(nickName->Text());
    Game::SetShowLoader(true);
    auto onReply = [popup = Ref(this), declines = name.empty()](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        // The base version is named because this class's Back would send an empty name again. The
        // popup may be gone by the time the reply comes.
        if (popup) popup->GUI_Popup::Back();
        // If the reply's text is no number, the present count is the fallback.
        if (const auto* stones = reply.Succeeded() ? reply.Value<std::string>() : nullptr)
            game().player.SetStone(support::ToInt(*stones, game().player.Stone()));
        return request.Return(declines ? NetResultParser::LeftToSay(reply.ErrorType) : reply.ErrorType,
                              NetRequest::Result::Handled);
    };
    network().ReportAdvisorNickname(name, {Id(), "Adviser", onReply});
}

}  // namespace Lumo::Tarvelund
