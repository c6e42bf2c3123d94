/*
 * Signs in to the device's game services and keeps a copy of the cloud save in memory. SignIn
 * fills signInData, and LoadData fills data, which callers read and change through Data(). Such
 * changes stay local until SaveData writes the whole model out. Sign-in and loading answer through
 * their callbacks even when the service throws an Android error.
 */
#include "app/account/GameServicesManager.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/CustomDebug.h"
#include "bridge/quillbay/GameServices.h"
#include "engine/core/Loop.h"
#include "engine/platform/Android.h"
#include "engine/platform/AppInfo.h"
#include "protocol/session/Network.h"
#include "support/JsonMapping.h"
#include "support/Log.h"
#include "support/Secrets.h"

namespace Lumo::Tarvelund::GameServicesManager {
namespace {

namespace GameServices = Quillbay::GameServices;
using support::Format;

constexpr std::string_view LogName = "[GameServicesManager]";

GameServicesSignInDataModel signInData;
GameServicesData data;

void LogStep(std::string_view step, std::string_view detail = "...") {
    CustomDebug::Log(Format("{0} [{1}]{2}", LogName, step, detail));
}

// The login waits for these answers, so a service that is broken has to give one too.
void AskService(const Base::Callback& ask, const Base::Callback& otherwise) {
    // Only Android::Error leads to the fallback; other exceptions pass through. Both functions run
    // before this returns, if at all, so callers may hand in lambdas that capture their locals by
    // reference.
    try {
        return ask();
    } catch (const Android::Error& failure) {
        support::Log::Warning(Format("{0} {1}", LogName, failure.what()));
    }
    otherwise();
}

// The result is stored before the callback runs, so the callback can already read SignInData(). A
// failed attempt overwrites what an earlier one left. The id and email are logged masked, and the
// auth code is not logged at all.
void SignInCallback(const std::function<void(bool)>& callback, const GameServices::SignResult& result) {
    CustomDebug::Log(Format("{0} [{1}], success:{2}, userId:{3}, email:{4}", LogName, "SignInCallback", result.success,
                            support::Mask(result.user_id), support::Mask(result.email)));
    signInData = {result.user_id, result.email, result.serverAuthCode};
    if (callback) callback(result.success);
}

}  // namespace

std::pair<std::string, std::string> GameServicesData::GetUserPassByServerType(std::string_view serverType) const {
    LogStep("GetUserPassByServerType", Format(", serverType:{0}", serverType));
    if (Base::network().ServerTypeIsMain()) return {dataModel.username, dataModel.password};
    return {dataModel.username_test, dataModel.password_test};
}

void GameServicesData::SetUserPassByServerType(std::string_view serverType, std::string user, std::string pass) {
    LogStep("SetUserPassByServerType", Format(", serverType:{0}", serverType));
    // Both halves go to the same pair: with a server type other than main, "a" and "b" land in
    // username_test and password_test, and the main pair stays as it was. SaveData has to follow
    // for the change to reach the cloud.
    const bool isMain = Base::network().ServerTypeIsMain();
    (isMain ? dataModel.username : dataModel.username_test) = std::move(user);
    (isMain ? dataModel.password : dataModel.password_test) = std::move(pass);
}

std::string GameServicesData::GetJsonFromDataModel() const {
    return support::ToJson(dataModel);
}

// Replaces the whole model even when the text cannot be parsed, so no earlier credentials remain
// in it.
void GameServicesData::SetDataModelFromJson(std::string_view json) {
    dataModel = support::TryFromJson<GameServicesDataModel>(json).value_or(GameServicesDataModel{});
}

bool IsSignedIn() {
    return GameServices::IsSignedIn();
}

const GameServicesSignInDataModel& SignInData() {
    return signInData;
}

GameServicesData& Data() {
    return data;
}

std::string FileName() {
    return std::string(AppInfo::Identifier) + ".profile.data";
}

void SignIn(std::function<void(bool)> callback) {
    LogStep("SignIn");
    // Goes through SignInCallback as well, so a refusal also clears the stored sign-in data.
    // Outside the COM domain the callback runs before SignIn returns.
    const auto fail = [callback] { SignInCallback(callback, {}); };
    if (GameStringTable::CurrentDomain() != GameStringTable::Domain::COM) return fail();
    AskService([&] { GameServices::SignIn(std::bind_front(SignInCallback, callback)); }, fail);
}

void LoadData(Base::Callback callback) {
    LogStep("LoadData");
    const auto onLoaded = [callback](const std::string& json) {
        data.SetDataModelFromJson(json);
        if (callback) callback();
    };
    // The fallback loads an empty text, so the model is emptied and the callback still runs.
    AskService([&] { GameServices::Load(FileName(), onLoaded); }, [&] { onLoaded({}); });
}

void SaveData(std::function<void(bool)> callback) {
    LogStep("SaveData");
    // The model is turned into JSON at the call, so later changes need another save.
    GameServices::Save(FileName(), data.GetJsonFromDataModel(), {}, std::move(callback));
}

// Overwrites the cloud save with an empty model instead of deleting it, which empties the pairs of
// both server types. The outcome is not reported, and the sign-in data stays.
void ClearData() {
    data = {};
    SaveData({});
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    signInData = {};
    data = {};
});

}  // namespace

}  // namespace Lumo::Tarvelund::GameServicesManager
