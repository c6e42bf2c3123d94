/*
 * Signs the player in and out and moves save data through the games proxy. A request fills its
 * callback slot before calling down, and the answer comes back later through that slot. The
 * answers to SignIn and SignOut maintain one flag, which decides whether Load and Save go to the
 * proxy or are answered on the spot.
 */
#include "bridge/quillbay/GameServices.h"

#include "bridge/quillbay/Callbacks.h"
#include "bridge/quillbay/Facade.h"
#include "bridge/quillbay/Jsoner.h"
#include "bridge/quillbay/Proxy.h"
#include "support/Secrets.h"

namespace Quillbay::GameServices {

// Describes the members that FromJson fills from a sign-in answer; a new member has to be added
// here too.
DESCRIBE_RECORD(SignResult, success, token, serverAuthCode, user_id, email, displayName, iosPublicKeyUrl, iosSignature,
                iosSalt, iosTimestamp);

namespace {

using Proxy::Callbacks;
using Utils::Jsoner::FromJson;

constexpr std::string_view logName = "[Quillbay] [GameServices]";
// What the latest answers said, not a live query of the device. Reset at stop, so a new run must
// sign in again.
bool isSignedIn = false;
const engine::FrameService forgetAtStop(engine::Phase::Stop, [] { isSignedIn = false; });

const Proxy::ProxyGameServices& TheProxy() {
    return PerRun<Proxy::ProxyGameServices>();
}

}  // namespace

bool IsSignedIn() {
    return isSignedIn;
}

void SignIn(std::function<void(const SignResult&)> callback, bool androidForceInteractive,
            std::string_view androidServerClientId) {
    Trace("{0} Signing in play services!", logName);
    Callbacks::onPlayServiceSignInResult = [callback](const std::string& json) {
        const auto result = FromJson<SignResult>(json);
        // Set before the callback runs, so that the callback can call Load or Save directly. A
        // failed attempt also clears an earlier sign-in.
        isSignedIn = result.success;
        Trace("{0} Signing in play services result: success:{1} user_id:{2} email:{3} displayName:{4}", logName,
              result.success, support::Mask(result.user_id), support::Mask(result.email), result.displayName);
        Answer(callback, result);
    };
    TheProxy().SignIn(androidForceInteractive, androidServerClientId);
}

void SignOut(std::function<void(bool)> callback) {
    Trace("{0} Signing out play services!", logName);
    Callbacks::onPlayServiceSignOutResult = [callback](const std::string& json) {
        // The answer has the shape of a sign-in result, of which just the flag is read.
        const bool success = FromJson<SignResult>(json).success;
        // A failed sign-out leaves the player signed in.
        if (success) isSignedIn = false;
        Trace("{0} Signing out play services result: {1}", logName, success);
        Answer(callback, success);
    };
    TheProxy().SignOut();
}

void Load(std::string_view fileName, std::function<void(const std::string&)> onCompleted) {
    Trace("{0} Loading from play services...", logName);
    Callbacks::onPlayServiceLoadData = [onCompleted](const std::string& data) {
        Trace("{0} Loaded data from play services.", logName);
        // An exception from the callback on the real data is contained, and the empty text
        // follows. An exception from that second call is not contained here.
        if (!engine::Contain(logName, [&] { Answer(onCompleted, data); })) Answer(onCompleted, "");
    };
    if (isSignedIn) return TheProxy().Load(fileName);
    // Reached when signed out. This also drops the handler of an earlier Load that is still
    // waiting, as both share the slot.
    AnswerAtOnce(Callbacks::onPlayServiceLoadData, onCompleted, "");
}

void Save(std::string_view fileName, std::string_view data, std::string_view /*description*/,
          std::function<void(bool)> callback) {
    Trace("{0} Save data to play services. signedIn = {1}", logName, isSignedIn);
    Callbacks::onPlayServiceSaveResult = [callback](bool saved) {
        Trace("{0} Save data to play services result = {1}", logName, saved);
        Answer(callback, saved);
    };
    if (isSignedIn) return TheProxy().Save(fileName, data, "Automated saved data");
    // Reports failure at once, without calling down; the handler stored above is discarded unused.
    AnswerAtOnce(Callbacks::onPlayServiceSaveResult, callback, false);
}

}  // namespace Quillbay::GameServices
