/*
 * Holds the accounts in memory and mirrors their records in one SQLite table. The constructor
 * opens the database and loads its rows into the accounts' slots; lookups are answered from memory
 * from then on. An edit reaches the table when Commit finds its slot marked as edited, and writes
 * it in one transaction with the others so marked. An account's id is its position in the deque
 * plus one, so accounts may be added at the end but not removed or reordered.
 */
#include "standin/server/Store.h"

#include <algorithm>
#include <stdexcept>
#include <variant>
#include <vector>

#include <sqlite3.h>

#include "standin/server/PrivateFile.h"

namespace standin {

// The connection, and statements run to their end.
class Store::Database {
public:
    using Value = std::variant<int, std::string_view>;
    using Row = std::vector<std::string>;

    explicit Database(const std::string& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // Owned before the result is checked: SQLite usually hands out a connection even when
        // opening fails, which must still be closed, and Check takes its message from it.
        connection_.reset(opened);
        Check(result == SQLITE_OK);
    }

    std::vector<Row> Run(const char* sql, std::initializer_list<Value> values = {}) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
        // Finalizes the statement on a throw as well. One left over would keep sqlite3_close from
        // closing the connection.
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
        for (int index = 0; const Value& value : values) Bind(statement, ++index, value);

        std::vector<Row> rows;
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
        Check(step == SQLITE_DONE);
        return rows;
    }

    // Ends a transaction that a failure left open.
    void RollBack() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

private:
    static void Bind(sqlite3_stmt* statement, int index, const Value& value) {
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            // SQLITE_STATIC means that SQLite makes no copy, so the text must stay put until the
            // statement is finalized, which happens before Run returns.
            sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_int(statement, index, std::get<int>(value));
        }
    }

    static Row ReadRow(sqlite3_stmt* statement) {
        Row row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "");
        }
        return row;
    }

    void Check(bool good) const {
        if (!good) throw std::runtime_error(std::string("Account store: ") + sqlite3_errmsg(connection_.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

Store::Store(const std::filesystem::path& folder) {
    if (folder.empty()) {
        database_ = std::make_unique<Database>(":memory:");
    } else {
        if (std::filesystem::create_directories(folder)) {
            // Applies to a folder made just now; one that was already there keeps its permissions.
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        }
        // The folder may be one that others can read. SQLite gives its journals the database's own mode.
        const std::filesystem::path file = folder / "accounts.sqlite";
        MakePrivate(file);
        for (const char* journal : {"-wal", "-shm", "-journal"}) {
            const std::filesystem::path companion = file.string() + journal;
            if (std::filesystem::exists(companion)) MakePrivate(companion);
        }
        database_ = std::make_unique<Database>(file.string());
    }
    database_->Run("PRAGMA journal_mode = WAL");
    database_->Run(
        "CREATE TABLE IF NOT EXISTS records (account INTEGER NOT NULL, key TEXT NOT NULL, lasting INTEGER NOT NULL, "
        "value TEXT NOT NULL, PRIMARY KEY (account, key))");
    // Rows come in no set order and ids may have gaps. If the first row is for account 3, accounts
    // 1 and 2 are added before it, and their own rows fill them when they come.
    for (const auto& row : database_->Run("SELECT account, key, lasting, value FROM records")) {
        const AccountId id = std::stoi(row[0]);
        while (std::ssize(accounts_) < id) Add();
        At(id).slots_[row[1]] = {.saved = row[3], .lasting = row[2] == "1"};
    }
}

Store::~Store() = default;

Account* Store::Find(AccountId id) {
    return id >= 1 && id <= std::ssize(accounts_) ? &accounts_[id - 1] : nullptr;
}

Account* Store::FindIf(const std::function<bool(const Account&)>& matches) {
    const auto found = std::ranges::find_if(accounts_, matches);
    return found == accounts_.end() ? nullptr : &*found;
}

Account& Store::At(AccountId id) {
    if (Account* account = Find(id)) return *account;
    throw std::out_of_range("There is no account " + std::to_string(id));
}

Account& Store::Add() {
    // With two accounts, the new one gets id 3. Growing a deque at its end leaves references to
    // its elements valid, so accounts handed out earlier stay usable.
    return accounts_.emplace_back(static_cast<AccountId>(accounts_.size() + 1));
}

// A wiped record is saved as the empty text, which reads as its defaults.
void Store::Wipe(Account& account) {
    for (auto& [key, slot] : account.slots_) {
        if (!slot.lasting) slot = {.edited = true};
    }
}

void Store::Commit() {
    std::vector<Account::Slot*> written;
    try {
        for (Account& account : accounts_) {
            for (auto& [key, slot] : account.slots_) {
                if (!slot.edited) continue;
                // The transaction begins at the first edited slot, so a call that finds nothing
                // edited does not touch the database.
                if (written.empty()) database_->Run("BEGIN");
                if (slot.value) slot.saved = slot.write(slot.value.get());
                database_->Run("REPLACE INTO records VALUES (?, ?, ?, ?)",
                               {account.Id(), key, int{slot.lasting}, slot.saved});
                written.push_back(&slot);
            }
        }
        if (!written.empty()) database_->Run("COMMIT");
    } catch (...) {
        // If BEGIN itself failed, there is nothing to roll back; that error is ignored, and the
        // first one goes on to the caller.
        database_->RollBack();
        throw;
    }
    // The marks are cleared after COMMIT has succeeded. After a failure they all stand, so the
    // next call writes the same records again.
    for (Account::Slot* slot : written) slot->edited = false;
}

}  // namespace standin
