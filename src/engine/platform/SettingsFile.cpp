#include "engine/platform/SettingsFile.h"

#include <cctype>
#include <string_view>
#include <system_error>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/platform/Storage.h"

namespace engine {
namespace {

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the table is not what it should be.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    if (damaged) throw SettingsFile::Damaged(sqlite3_errmsg(database));
    // What the disk said, so that a full one can be told from one that refuses.
    const int refusal = sqlite3_system_errno(database);
    const auto reason = refusal != 0            ? std::error_code(refusal, std::generic_category())
                        : result == SQLITE_FULL ? std::make_error_code(std::errc::no_space_on_device)
                                                : std::make_error_code(std::errc::io_error);
    throw std::system_error(reason, sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// A prepared statement. Texts that are bound to it must outlive its run.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool NextRow() {
        const int result = sqlite3_step(statement_);
        Check(database_, result);
        return result == SQLITE_ROW;
    }

    template <class... Arguments>
    void Run(const Arguments&... arguments) {
        int index = 0;
        (Check(database_, Bind(++index, arguments)), ...);
        NextRow();
        sqlite3_reset(statement_);
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
    }

    std::optional<SettingsFile::Value> Value(int column) {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement_, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement_, column));
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(statement_, index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

void Apply(sqlite3* database, const SettingsFile::Changes& changes) {
    Statement store(database, "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)");
    Statement remove(database, "DELETE FROM settings WHERE key = ?");
    for (const auto& [key, value] : changes) {
        if (value) {
            std::visit([&](const auto& held) { store.Run(key, held); }, *value);
        } else {
            remove.Run(key);
        }
    }
}

SettingsFile::Values Read(sqlite3* database) {
    Statement verdict(database, "PRAGMA quick_check(1)");
    if (!verdict.NextRow() || verdict.Text(0) != "ok") throw SettingsFile::Damaged("the integrity check failed");

    SettingsFile::Values values;
    for (Statement rows(database, "SELECT key, value FROM settings"); rows.NextRow();) {
        if (auto value = rows.Value(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

// A file name as SQLite takes it in a URI, where '?', '#' and '%' would mean something else.
std::string AsUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos;
        uri += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return uri;
}

}  // namespace

SettingsFile::SettingsFile(const std::filesystem::path& file) : file_(file), database_(nullptr, sqlite3_close) {
    constexpr int patienceMilliseconds = 1000;
    // Opening it writes: the journal's mode, and the table of a new file.
    Storage::Pass(Storage::Access::Read, file);
    Storage::Pass(Storage::Access::Write, file);
    sqlite3* database = nullptr;
    const int result = sqlite3_open(file.c_str(), &database);
    database_.reset(database);
    Check(database, result);
    sqlite3_busy_timeout(database, patienceMilliseconds);
    // With a write-ahead log a durable commit costs one flush instead of three.
    Execute(database,
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = ON;"
            "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value)");
}

SettingsFile::Values SettingsFile::Load() const {
    return Read(database_.get());
}

// A file read as it stands passes over the commits that still wait in its journal, so it is read so only when there
// are none; otherwise SQLite reads the journal too, which takes a file beside it that a full disk may refuse.
std::optional<SettingsFile::Values> SettingsFile::Peek(const std::filesystem::path& file) {
    try {
        return PeekOrThrow(file);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

SettingsFile::Values SettingsFile::PeekOrThrow(const std::filesystem::path& file) {
    Storage::Pass(Storage::Access::Read, file);
    std::error_code unknown;
    const auto journalSize = std::filesystem::file_size(std::filesystem::path(file) += "-wal", unknown);
    const bool isJournalEmpty = unknown ? unknown == std::errc::no_such_file_or_directory : journalSize == 0;
    const std::string uri = AsUri(file) + (isJournalEmpty ? "?immutable=1" : "?mode=ro");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    Check(opened, result);
    return Read(opened);
}

void SettingsFile::Commit(bool deleteAllFirst, const Changes& changes) const {
    Storage::Pass(Storage::Access::Write, file_);
    sqlite3* database = database_.get();
    Execute(database, "BEGIN IMMEDIATE");
    try {
        if (deleteAllFirst) Execute(database, "DELETE FROM settings");
        Apply(database, changes);
        Execute(database, "COMMIT");
    } catch (...) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace engine
