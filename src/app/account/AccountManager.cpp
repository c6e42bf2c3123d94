/*
 * Carries an account through login, change, reset and logout. Requests go out through Network, and
 * their replies come back to callbacks that either adopt the account with PrepareForChange or
 * report the refusal. The credentials live in two places, the player's stored data and the network
 * session, and the helpers here write both together so that they do not drift apart. What a
 * callback returns through request.Return decides whether the dispatcher goes on with the reply.
 */
#include "app/account/AccountManager.h"

#include "app/dialogs/Popup_MessageBox.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUIManager.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "engine/core/Loop.h"
#include "meta/adventure/UIAdventureList.h"
#include "meta/adventure/UIAdventurePlayer.h"
#include "meta/shop/ShopItemManager.h"
#include "protocol/session/Network.h"
#include "social/friends/FriendsManager.h"
#include "social/ticket/TicketLeagueManager.h"
#include "support/Text.h"

namespace Lumo::Tarvelund::AccountManager {
namespace {

// Shared by Logout and ResetProfile, which both end in quitting.
constexpr int farewellText = 100314;

// The automatic login runs behind the curtain and fails every few seconds, so its refusal is lifted into view and
// replaces the one before.
void ShowRefusal(Error error, float width) {
    static Ref<Popup_MessageBox> box;
    if (box) box->Back();
    box = Popup_MessageBox::Show(error, width, 200);
    // Show may give no box, hence the test. The other canvas is needed only while the door is not
    // open, for the box would otherwise lie behind it.
    if (box && !Game::Door().IsOpen()) box->SetTargetCanvas("Canvas_Overlay");
}

// An empty id means that no outside account is tied. LoginWithThirdParty reads the network's copy
// to decide whether it may register one.
void UseThirdPartyId(std::string_view id) {
    Base::game().player.SetThirthPartyId(id);
    Base::network().thirthPartyId = id;
}

// The wipe has to come first, or it would take the credentials along with the rest. They are
// written back from the network's copies.
void ForgetAllButTheAccount() {
    Settings::DeleteAll();
    Player& player = Base::game().player;
    player.SetUsername(Base::network().username);
    player.SetPassword(Base::network().password);
    player.SetThirthPartyId(Base::network().thirthPartyId);
}

// PleaseLoginAgain counts as success here: in both cases the session starts over with the outside
// id and an empty pair. On other errors the id is dropped before Login, so the client goes back to
// the pair it already had.
bool OnThirdPartyRegistered(const std::string& userId, NetRequest& request, const ParseResult& reply) {
    if (reply.Succeeded() || reply.ErrorType == Error::PleaseLoginAgain) {
        CloseDoorAndCall([userId] {
            PrepareForChange(userId, "", "");
            Base::network().Login();
            ReloadMainPage = true;
        });
    } else {
        Game::SetShowLoader(false);
        if (reply.ErrorType) Popup_MessageBox::Show(*reply.ErrorType, 500, 200);
        UseThirdPartyId("");
        Base::network().Login();
    }
    return request.Return(reply.ErrorType, NetRequest::Result::Handled);
}

}  // namespace

// An empty optional equals none of these, so a reply has to carry NoError explicitly to count as a
// success.
bool IsLoginSuccess(std::optional<Error> error) {
    using enum Error;
    return error == NoError || error == AlreadyLogin || error == UserIsPlaying || error == UserIsPlayingTournament ||
           error == InFriendlyGame;
}

bool IsFinalRefusal(std::optional<Error> error) {
    return error == Error::VersionNotDefined || error == Error::UserIsBlocked;
}

bool IsWrongPair(std::optional<Error> error) {
    return error == Error::InvalidUsernameOrPassword || error == Error::NotVerifiedAccount;
}

// The callback is called without a test and must not be empty. The closure keeps copies of the
// name and password, as the reply may arrive after this call has returned; userId and adId are
// only views, so they should not be used inside it.
void LoginWithUserPass(std::string username, std::string password, ErrorCallback callback, bool reloadMainPage,
                       std::string_view userId, std::string_view adId) {
    auto onReply = [=](NetRequest& request, const ParseResult& reply) {
        const auto error = reply.ErrorType;
        if (IsLoginSuccess(error)) {
            ReloadMainPage = reloadMainPage;
            // Comes before the callback and the league request, so that both already work with the
            // new account. The empty first argument unties any outside id.
            PrepareForChange("", username, password);
            callback(error);
            // The automatic login, which keeps the main page, ends its own machine.
            if (reloadMainPage) Game::PlayerLoggedIn();
            TicketLeagueManager::RequestTicketLeagueData();
            return request.Return(error, NetRequest::Result::NotHandled);
        }
        if (error == Error::InvalidUsernameOrPassword) ShowRefusal(*error, 500);
        if (error == Error::NotVerifiedAccount) ShowRefusal(*error, 550);
        callback(error);
        // Only a final refusal is passed on. For InvalidUsernameOrPassword the callback gets the
        // error but the request returns none; for UserIsBlocked both get it.
        return request.Return(IsFinalRefusal(error) ? error : std::nullopt, NetRequest::Result::Handled);
    };
    Base::network().LoginWithUserPass(username, password, userId, adId,
                                      {.tag = "AcountManager.LoginWithUserPass", .callback = onReply});
}

void LoginWithThirdParty(std::string userId, std::string_view code) {
    // A code of length 9 is turned away with a notice, one of length 10 is sent. If an outside id
    // is already tied, the call just hides the loader.
    const bool isCode = support::Length(code) > 9;
    if (!isCode) UINotificationBox::Show(Error::NotSuccessfull);
    if (!isCode || !Base::network().thirthPartyId.empty()) return Game::SetShowLoader(false);
    Base::network().RegisterWithAuthCode(
        userId, code, {.tag = "ThirthPartyRegister", .callback = std::bind_front(OnThirdPartyRegistered, userId)});
}

void Logout(bool /*sendToServer*/) {
    Popup_MessageBox::ShowNotice(farewellText, [] {
        PrepareForChange("", "", "");
        // Has to follow PrepareForChange, which stores the emptied credentials: the other way
        // round, they would be written into settings that were just wiped.
        Settings::DeleteAll();
        Loop::RequestQuit();
    });
}

// After a refusal nothing is wiped and the client keeps running. The callback may be empty, and
// otherwise hears of success and failure alike.
void ResetProfile(ErrorCallback callback, std::string_view username, std::string_view password) {
    Game::SetShowLoader(true);
    auto onReply = [callback](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        if (reply.Succeeded()) {
            // In this order, for the player's language is among what is forgotten.
            Popup_MessageBox::ShowNotice(farewellText, Loop::RequestQuit);
            ForgetAllButTheAccount();
        }
        if (callback) callback(reply.ErrorType);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    Base::network().ResetProfile(username, password, {.tag = "ProfileReset", .callback = onReply});
}

void CloseDoorAndCall(std::function<void()> action) {
    Game::SetShowLoader(true);
    // Close() gives the time that the door needs, which serves as the delay, so the action starts
    // behind a shut door.
    Game::DelayCall(Game::Door().Close(), [action] {
        Game::SetShowLoader(false);
        action();
    });
}

void UseCredentials(std::string_view username, std::string_view password) {
    Base::game().player.SetUsername(username);
    Base::game().player.SetPassword(password);
    Base::network().username = username;
    Base::network().password = password;
    // This may be the only copy, so it does not wait for the end of the frame.
    Settings::Save();
}

// The outside id is set first because UseCredentials ends by saving the settings, which then
// include it. The lists and the adventure position are static and would otherwise show the
// previous account's data under the new one.
void PrepareForChange(std::string_view thirthPartyId, std::string_view username, std::string_view password) {
    UseThirdPartyId(thirthPartyId);
    UseCredentials(username, password);
    ShopItemManager::packages.clear();
    UIAdventureList::adventures.clear();
    UIAdventurePlayer::location.reset();
    UIAdventurePlayer::Teleported = false;
    FriendsManager::Clear();
    Base::guiManager().ClosePopup(true);
}

}  // namespace Lumo::Tarvelund::AccountManager
