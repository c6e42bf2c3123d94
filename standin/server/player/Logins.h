#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "standin/server/Feature.h"

namespace standin {

// A message that a real server would send by e-mail.
struct Letter {
    std::string to;
    std::string recoveryToken;
};

// The ways into an account: registering, logging in, and changing or recovering a password.
// An account can have several: the automatic one, e-mail addresses or numbers that its player added, an external id.
class Logins : public Feature {
public:
    explicit Logins(World& owner);

    // Refuses credentials that open no account.
    Account& Authenticate(const Credentials& credentials);
    // Gives the account an automatic login. This is the only time that its password can be seen.
    Credentials Issue(Account& account);
    static void AddLogin(Account& account, const std::string& user, const std::string& password);

    // A server that keeps its accounts in a folder also adds each letter to outbox.txt there.
    const std::vector<Letter>& Outbox() const { return outbox_; }

private:
    void Register(Request& request);
    void RegisterNamed(Request& request);
    void RegisterExternal(Request& request);
    void LogIn(Request& request);
    void Resume(Request& request);
    void ChangePassword(Request& request);
    void SendRecoveryToken(Request& request);
    void Recover(Request& request);

    Account* FindByUser(const std::string& user);
    Account* FindByExternalId(const std::string& id);
    std::filesystem::path OutboxFile() const;

    std::vector<Letter> outbox_;
};

}  // namespace standin
