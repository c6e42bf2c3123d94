#include "standin/server/player/Logins.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "protocol/wire/KolvaneCustomEncoder.h"
#include "protocol/wire/StringUtilities.h"
#include "standin/server/Payload.h"
#include "standin/server/PrivateFile.h"
#include "standin/server/World.h"
#include "standin/server/player/Profile.h"
#include "standin/server/player/Secret.h"
#include "support/Text.h"

namespace standin {
namespace {

constexpr int automaticPasswordLength = 6;  // The client cuts it off the end of the answer to a registration.
constexpr int recoveryTokenLength = 10;
constexpr int shortestAuthCode = 10;

struct Keys {
    static constexpr std::string_view key = "keys";
    static constexpr bool lasting = true;

    std::map<std::string, std::string> passwords;  // Hashes, by user name in lower case.
    std::string automaticUser;
    std::string externalId;
    std::set<std::string> devices;  // Those that have proved a right to the account.
    std::string recoveryToken;      // A hash.
};
DESCRIBE_RECORD(Keys, passwords, automaticUser, externalId, devices, recoveryToken);

void RememberDevice(Account& account, const std::string& device) {
    if (!device.empty()) account.Edit<Keys>().devices.insert(device);
}

bool IsFitName(const std::string& user) {
    return wire::StringUtilities::IsAllDigits(user) ||
           (std::ranges::count(user, '@') == 1 && IsPlainText(support::Replace(user, "@", "")) &&
            user.find_first_of(" \n") == user.npos);
}

}  // namespace

STANDIN_FEATURE(Logins);

Logins::Logins(World& owner) : Feature(owner) {
    // An outbox that an earlier server left open to others holds codes that recover accounts: it is narrowed now
    // rather than when the next letter goes out.
    if (!world.options.data.empty() && std::filesystem::exists(OutboxFile())) MakePrivate(OutboxFile());
    HandleForAnyone(ProcessCode::Register, &Logins::Register);
    HandleForAnyone(ProcessCode::ForgotPassword, &Logins::SendRecoveryToken);
    HandleForAnyone(ProcessCode::UltimateProfileRetrieve, &Logins::Recover);
    HandleForAnyone(ProcessCode::GetAck, [](Request&) {});
    Handle(ProcessCode::Login, &Logins::LogIn);
    Handle(ProcessCode::Reconnect, &Logins::Resume);
    Handle(ProcessCode::ChangePassword, &Logins::ChangePassword);
    Handle(ProcessCode::ResetProfile, [this](Request& request) { world.ResetAccount(request.Sender()); });
}

Account& Logins::Authenticate(const Credentials& credentials) {
    if (!credentials.user.empty()) {
        Account* account = FindByUser(credentials.user);
        Require(account && Secret::Matches(credentials.password,
                                           account->Read<Keys>().passwords.at(support::ToLower(credentials.user))),
                Error::InvalidUsernameOrPassword);
        RememberDevice(*account, credentials.device);
        return *account;
    }
    // Told that its credentials are wrong, a client drops them and logs in without any; that must be the end of it.
    Require(!credentials.externalId.empty(), Error::PleaseRegisterAgain);
    // An external id is no secret, so it counts only from a device that the account knows.
    Account* account = FindByExternalId(credentials.externalId);
    Require(account && account->Read<Keys>().devices.contains(credentials.device), Error::InvalidUsernameOrPassword);
    return *account;
}

Credentials Logins::Issue(Account& account) {
    Keys& keys = account.Edit<Keys>();
    for (int number = 1'000'000'000 + account.Id(); keys.automaticUser.empty(); number += 100'000) {
        if (!FindByUser(FieldText(number))) keys.automaticUser = FieldText(number);
    }
    const std::string password = Secret::RandomDigits(automaticPasswordLength);
    keys.passwords[keys.automaticUser] = Secret::Hash(password);
    return {.user = keys.automaticUser, .password = password};
}

void Logins::AddLogin(Account& account, const std::string& user, const std::string& password) {
    account.Edit<Keys>().passwords[support::ToLower(user)] = Secret::Hash(password);
}

// The client decodes the answer to every kind of registration, also where it has no use for it.
void Logins::Register(Request& request) {
    Credentials issued;
    if (support::Contains(request.payload, "#")) {
        Account& account = world.CreateAccount();
        issued = Issue(account);
        RememberDevice(account, request.credentials.device);
    } else if (request.payload.empty()) {
        RegisterNamed(request);
    } else {
        RegisterExternal(request);
    }
    request.Answer(wire::KolvaneCustomEncoder::Encode(issued.user + issued.password));
}

// Secures the account that is logged in on this connection; without one, it makes a new account. A name that an
// account holds already with that password was registered by an earlier request whose answer the client never saw,
// perhaps in a run that had no login yet: the pair proves what a login proves, so it is done with that account, as a
// purchase that is closed again is.
void Logins::RegisterNamed(Request& request) {
    const auto& [user, password, externalId, device] = request.credentials;
    Require(wire::StringUtilities::UsernameAndPasswordStringsAreValid(user, password) && IsFitName(user),
            Error::UsuccessfulRegister);
    Account* holder = FindByUser(user);
    if (holder && Secret::Matches(password, holder->Read<Keys>().passwords.at(support::ToLower(user)))) {
        return RememberDevice(*holder, device);
    }
    Require(!holder, Error::UsernameAlreadyExist);
    Account& account = request.account ? *request.account : world.CreateAccount();
    AddLogin(account, user, password);
    RememberDevice(account, device);
}

// There is no provider to ask here: any authorisation code of a proper length stands for a verified one.
void Logins::RegisterExternal(Request& request) {
    const std::string& id = request.credentials.externalId;
    Require(!id.empty() && support::Length(request.payload) >= shortestAuthCode, Error::OauthVerificationFailed);
    Account* account = FindByExternalId(id);
    if (!account) {
        const bool unclaimed = request.account && request.account->Read<Keys>().externalId.empty();
        account = unclaimed ? request.account : &world.CreateAccount();
        account->Edit<Keys>().externalId = id;
    }
    RememberDevice(*account, request.credentials.device);
}

void Logins::LogIn(Request& request) {
    for (Feature* feature : world.Features()) feature->OnLogin(request);
    const Identity& identity = request.Sender().Read<Identity>();
    request.Answer(identity.advisorSettled ? "" : "advisor");
}

void Logins::Resume(Request& request) {
    request.Answer();
    for (Feature* feature : world.Features()) feature->OnReconnect(request.Sender());
}

void Logins::ChangePassword(Request& request) {
    const std::string& user = request.credentials.user;
    Require(wire::StringUtilities::UsernameAndPasswordStringsAreValid(user, request.payload), Error::NotSuccessfull);
    AddLogin(request.Sender(), user, request.payload);
}

void Logins::SendRecoveryToken(Request& request) {
    const std::string& address = request.credentials.user;
    Account* account = FindByUser(address);
    Require(account && wire::StringUtilities::IsEmail(address), Error::NotSuccessfull);

    const Letter letter{address, Secret::RandomDigits(recoveryTokenLength)};
    if (!world.options.data.empty()) {
        MakePrivate(OutboxFile());  // The codes recover accounts.
        std::ofstream file(OutboxFile(), std::ios::app);
        file << "To " << letter.to << ": your recovery code is " << letter.recoveryToken << '\n' << std::flush;
        Require(file.good(), Error::NotSuccessfull);
    }
    account->Edit<Keys>().recoveryToken = Secret::Hash(letter.recoveryToken);
    outbox_.push_back(letter);
}

// "kind#user name or nickname#proof". Kind 0 is proved by the device, kind 1 by a password or a mailed token.
// Passwords cannot be read back, so the automatic login gets a new one.
void Logins::Recover(Request& request) {
    const std::vector<std::string> fields = ReadFields(request.payload, '#', 3);
    const std::string proof = support::Join(std::span(fields).subspan(2), "#");
    const bool byDevice = ReadNumber(fields[0]) == 0;
    Account* account = FindByUser(fields[1]);
    if (!account) account = FindByNickname(world.accounts, fields[1]);
    if (!account) return request.Answer("0");

    Keys& keys = account->Edit<Keys>();
    const auto opens = [&](const auto& login) { return Secret::Matches(proof, login.second); };
    if (byDevice) {
        if (proof != request.credentials.device || !keys.devices.contains(proof)) return request.Answer("0");
    } else if (Secret::Matches(proof, keys.recoveryToken)) {
        keys.recoveryToken.clear();
    } else if (const auto login = std::ranges::find_if(keys.passwords, opens); login == keys.passwords.end()) {
        return request.Answer("0");
    } else if (!support::Contains(proof, "#")) {
        return request.Answer(Fields("#", 1, login->first, proof));
    }
    const Credentials issued = Issue(*account);
    request.Answer(Fields("#", 1, issued.user, issued.password));
}

std::filesystem::path Logins::OutboxFile() const {
    return world.options.data / "outbox.txt";
}

Account* Logins::FindByUser(const std::string& user) {
    const std::string name = support::ToLower(user);
    return world.accounts.FindIf([&](const Account& account) { return account.Read<Keys>().passwords.contains(name); });
}

Account* Logins::FindByExternalId(const std::string& id) {
    return world.accounts.FindIf([&](const Account& account) { return account.Read<Keys>().externalId == id; });
}

}  // namespace standin
