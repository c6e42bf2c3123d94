#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "standin/server/Account.h"

namespace standin {

// All accounts: held in memory, and kept in an SQLite file.
class Store {
public:
    // An empty path keeps nothing beyond the run.
    explicit Store(const std::filesystem::path& folder);
    ~Store();

    // In the order of their ids.
    std::deque<Account>& All() { return accounts_; }
    Account* Find(AccountId id);
    Account* FindIf(const std::function<bool(const Account&)>& matches);
    // Throws if there is no such account.
    Account& At(AccountId id);

    // Features use World::CreateAccount and World::ResetAccount, which also furnish the account.
    Account& Add();
    void Wipe(Account& account);

    // Writes the records that changed, all or none. The server calls it before it lets a frame out.
    void Commit();

private:
    class Database;

    std::unique_ptr<Database> database_;
    std::deque<Account> accounts_;
};

}  // namespace standin
