#pragma once

#include "app/Tarvelund.h"
#include "protocol/wire/Error.h"

// Logging in and out, for the automatic login and for the account dialogs.
namespace Lumo::Tarvelund::AccountManager {

using ErrorCallback = std::function<void(std::optional<Error>)>;

// Asks the next profile reply to close whatever is showing and open the main menu.
inline bool ReloadMainPage = false;

// Some errors only tell what the player is in the middle of.
bool IsLoginSuccess(std::optional<Error> error);
// The version or the player is barred: trying again is of no use.
bool IsFinalRefusal(std::optional<Error> error);
// The server refuses the pair itself, and would refuse it as often as it came.
bool IsWrongPair(std::optional<Error> error);

// On success the account is adopted, an automatic login that waited for the player ends, and the dispatcher goes on to
// load the account's data.
void LoginWithUserPass(std::string username, std::string password, ErrorCallback callback, bool reloadMainPage,
                       std::string_view userId = {}, std::string_view adId = {});
// Ties the session to an outside account, which `code` vouches for.
void LoginWithThirdParty(std::string userId, std::string_view code);
// Says goodbye, and then wipes every setting and quits. The server is not told.
void Logout(bool sendToServer = false);
// Has the server start the account afresh. On success only the credentials stay stored, and the client quits.
void ResetProfile(ErrorCallback callback, std::string_view username, std::string_view password);
// Busy until the curtain is shut.
void CloseDoorAndCall(std::function<void()> action);

// Stores the pair, and sends it with every request from now on.
void UseCredentials(std::string_view username, std::string_view password);
// Adopts an account, and forgets what was shown of the one before.
void PrepareForChange(std::string_view thirthPartyId, std::string_view username, std::string_view password);

}  // namespace Lumo::Tarvelund::AccountManager
