#include "app/account/AccountManager.h"

#include "app/dialogs/Popup_MessageBox.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "protocol/session/Network.h"

namespace Lumo::Tarvelund::AccountManager {

bool IsLoginSuccess(std::optional<Error> error) {
    using enum Error;
    return error == NoError || error == AlreadyLogin || error == UserIsPlaying || error == UserIsPlayingTournament ||
           error == InFriendlyGame;
}

bool IsFinalRefusal(std::optional<Error> error) {
    return error == Error::VersionNotDefined || error == Error::UserIsBlocked;
}

void LoginWithUserPass(std::string username, std::string password, ErrorCallback callback, bool reloadMainPage,
                       std::string_view userId, std::string_view adId) {
    auto onReply = [=](NetRequest& request, const ParseResult& reply) {
        const auto error = reply.ErrorType;
        if (IsLoginSuccess(error)) {
            ReloadMainPage = reloadMainPage;
            PrepareForChange("", username, password);
            callback(error);
            return request.Return(error, NetRequest::Result::NotHandled);
        }
        if (error == Error::InvalidUsernameOrPassword) Popup_MessageBox::Show(*error, 500, 200);
        if (error == Error::NotVerifiedAccount) Popup_MessageBox::Show(*error, 550, 200);
        callback(error);
        return request.Return(IsFinalRefusal(error) ? error : std::nullopt, NetRequest::Result::Handled);
    };
    Base::network().LoginWithUserPass(username, password, userId, adId,
                                      {.tag = "AcountManager.LoginWithUserPass", .callback = onReply});
}

void UseCredentials(std::string_view username, std::string_view password) {
    Base::game().player.SetUsername(username);
    Base::game().player.SetPassword(password);
    Base::network().username = username;
    Base::network().password = password;
}

void PrepareForChange(std::string_view thirthPartyId, std::string_view username, std::string_view password) {
    Base::game().player.SetThirthPartyId(thirthPartyId);
    Base::network().thirthPartyId = thirthPartyId;
    UseCredentials(username, password);
    Base::guiManager().ClosePopup(true);
}

}  // namespace Lumo::Tarvelund::AccountManager
