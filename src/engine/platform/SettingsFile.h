#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

// The SQLite database behind Settings: one table, settings(key, value).
class SettingsFile {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    // A key without a value is to be deleted.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    // Thrown when the content is at fault. A busy, full or forbidden disk throws a std::system_error.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit SettingsFile(const std::filesystem::path& file);

    Values Load() const;
    // What the file holds, read without writing a byte, for a disk that refuses what opening it writes: a full one.
    // Nothing where it cannot be read so; opening it says why.
    static std::optional<Values> Peek(const std::filesystem::path& file);
    // All or nothing, and durable once it returns.
    void Commit(bool deleteAllFirst, const Changes& changes) const;

private:
    static Values PeekOrThrow(const std::filesystem::path& file);

    std::filesystem::path file_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine
