#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "standin/server/Account.h"
#include "standin/server/Clock.h"
#include "standin/server/Feature.h"
#include "standin/server/Options.h"
#include "standin/server/Store.h"
#include "support/Random.h"

namespace standin {

// How the world reaches connected players.
class Players {
public:
    virtual ~Players() = default;
    virtual bool IsOnline(AccountId account) const = 0;
    virtual void Push(AccountId account, const Reply& reply) = 0;
};

// Everything that the server knows, and what its features share. Only the server's thread touches it.
class World {
public:
    World(Options settings, Players& players);
    ~World();

    const Options options;
    Clock clock;
    support::Random random;
    Store accounts;

    // Also from a feature's constructor: what is asked for is made first.
    template <class T>
    T& Get() {
        return static_cast<T&>(Get(typeid(T)));
    }
    const std::vector<Feature*>& Features() const { return byName_; }

    // A new account, furnished by every feature. Nobody can log in to it until it is given credentials.
    Account& CreateAccount();
    // Takes the account back to how it began, but for its lasting records.
    void ResetAccount(Account& account);

    bool IsOnline(AccountId account) const { return players_.IsOnline(account); }
    // Sends a frame that answers nothing. It is dropped if the player is not connected.
    void Push(AccountId account, ProcessCode code, std::string payload = {}, Error error = Error::NoError);

    struct Route {
        std::function<void(Request&)> handler;
        bool openToAnyone = false;
    };
    // A code has one route: a second is an error.
    void AddRoute(ProcessCode code, Route route);
    const Route* FindRoute(ProcessCode code) const;

private:
    Feature& Get(std::type_index type);

    Players& players_;
    std::map<ProcessCode, Route> routes_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Feature>>> features_;  // In the order they were made.
    std::vector<Feature*> byName_;
};

}  // namespace standin
