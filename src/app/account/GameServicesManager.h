#pragma once

#include "app/Base.h"
#include "support/Describe.h"

// Sign-in to the device's game services, and the credentials that their cloud save may hold.
namespace Lumo::Tarvelund::GameServicesManager {

struct GameServicesSignInDataModel {
    std::string UserId;
    std::string Email;
    std::string AuthCode;  // Vouches for the user to the game server.
};

// The cloud save: one pair of credentials for the main server type, and one for all others.
class GameServicesData {
public:
    struct GameServicesDataModel {
        std::string serverType;
        std::string username;
        std::string password;
        std::string username_test;
        std::string password_test;
    };

    // Both go by the server type that is configured; the argument is for the log.
    std::pair<std::string, std::string> GetUserPassByServerType(std::string_view serverType) const;
    void SetUserPassByServerType(std::string_view serverType, std::string user, std::string pass);

    std::string GetJsonFromDataModel() const;
    // A text that holds no such object leaves the model empty.
    void SetDataModelFromJson(std::string_view json);

private:
    GameServicesDataModel dataModel;
};
DESCRIBE_RECORD(GameServicesData::GameServicesDataModel, serverType, username, password, username_test, password_test);

bool IsSignedIn();
// Empty until a sign-in has answered.
const GameServicesSignInDataModel& SignInData();
GameServicesData& Data();
std::string FileName();

// Fails at once outside the international domain.
void SignIn(std::function<void(bool success)> callback);
// A save that cannot be read counts as an empty one.
void LoadData(Base::Callback callback);
void SaveData(std::function<void(bool ok)> callback);
void ClearData();

}  // namespace Lumo::Tarvelund::GameServicesManager
