#include "engine/platform/Settings.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/core/Loop.h"
#include "engine/platform/Folder.h"
#include "engine/platform/SettingsFile.h"
#include "engine/platform/Storage.h"
#include "support/Log.h"

namespace engine::Settings {
namespace {

using Value = SettingsFile::Value;

struct Store {
    std::optional<SettingsFile> file;  // Empty while the file cannot be read.
    SettingsFile::Values values;
    SettingsFile::Changes changes;
    bool deleteAll = false;
    bool changedThisFrame = false;
    bool isFailing = false;  // Said once, until the disk takes the settings again.
    bool isPeeked = false;   // Read without being opened for writing.
    std::vector<std::string> errors;

    static std::filesystem::path Path() { return DataFolder().Resolve(PlatformFiles::Settings); }

    void Open() { TryToReadIn(); }

    // What was stored comes under what was changed while the file could not be read, unless everything was wiped.
    bool TryToReadIn() {
        try {
            TakeIn(OpenOrReplace());
            return true;
        } catch (const std::exception& failure) {
            file.reset();
            Fail(failure, Storage::Access::Read, "The settings cannot be read: {}");
            if (!isPeeked) PeekIn();
            return false;
        }
    }

    void TakeIn(SettingsFile::Values stored) {
        if (deleteAll) return;
        for (auto& [key, value] : stored) {
            if (!changes.contains(key)) values.insert_or_assign(key, std::move(value));
        }
    }

    // A full disk refuses what opening the file writes, yet what it holds can still be read: the player's language,
    // their account. It is opened for writing again at the next commit.
    void PeekIn() {
        if (auto stored = SettingsFile::Peek(Path())) {
            TakeIn(*std::move(stored));
            isPeeked = true;
        }
    }

    SettingsFile::Values OpenOrReplace() {
        const auto path = Path();
        try {
            return file.emplace(path).Load();
        } catch (const SettingsFile::Damaged& damage) {
            file.reset();
            errors.push_back(fmt::format("The settings file is damaged ({}) and was set aside as {}", damage.what(),
                                         DataFolder().SetAside(PlatformFiles::Settings)));
            file.emplace(path);
            return {};
        }
    }

    bool Commit() {
        changedThisFrame = false;
        if (file && !deleteAll && changes.empty()) return true;
        if (!file && !TryToReadIn()) return false;
        try {
            file->Commit(deleteAll, changes);
        } catch (const std::exception& failure) {
            Fail(failure, Storage::Access::Write, "The settings cannot be saved: {}");
            return false;
        }
        isFailing = false;
        deleteAll = false;
        changes.clear();
        return true;
    }

    // A full disk refuses every commit, so the log hears of it once.
    void Fail(const std::exception& failure, Storage::Access access, std::string_view message) {
        if (const auto* refusal = dynamic_cast<const std::system_error*>(&failure)) {
            Storage::Note(Path(), access, refusal->code());
        }
        if (std::exchange(isFailing, true)) return;
        // SQLite's words do not name the file, and the player's help needs to know which one failed.
        const std::string file = Path().string();
        std::string reason = failure.what();
        if (reason.find(file) == std::string::npos) reason = file + ": " + reason;
        errors.push_back(fmt::format(fmt::runtime(message), reason));
    }

    void Note(std::string_view key, std::optional<Value> value) {
        changes.insert_or_assign(std::string(key), std::move(value));
        changedThisFrame = true;
    }
};

std::mutex mutex;
std::optional<Store>& TheStore() {
    static std::optional<Store> store;
    return store;
}

// Holds the lock on the opened store. Errors are logged once it is released, for a log listener may read settings.
class Access {
public:
    Access() {
        if (!TheStore()) TheStore().emplace().Open();
    }

    ~Access() {
        const std::vector<std::string> errors = std::exchange(TheStore()->errors, {});
        lock_.unlock();
        for (const std::string& error : errors) support::Log::Error(error);
    }

    Store* operator->() const { return &*TheStore(); }

private:
    std::unique_lock<std::mutex> lock_{mutex};
};

template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
    const Access store;
    const auto found = store->values.find(key);
    const T* value = found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T(fallback);
}

void Set(std::string_view key, const Value& value) {
    const Access store;
    const auto [entry, added] = store->values.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = value;
    store->Note(key, value);
}

// A commit that failed is not tried again until something else changes, so a full disk does not flood the log.
void CommitFrame() {
    if (const std::lock_guard lock(mutex); !TheStore() || !TheStore()->changedThisFrame) return;
    Save();
}

const FrameService commitEachFrame(Phase::End, CommitFrame);
const FrameService closeAtStop(Phase::Stop, Close);

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}

bool HasKey(std::string_view key) {
    return Access()->values.contains(key);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    const Access store;
    if (store->values.erase(std::string(key)) > 0) store->Note(key, std::nullopt);
}

void DeleteAll() {
    const Access store;
    store->values.clear();
    store->changes.clear();
    store->deleteAll = true;
    store->changedThisFrame = true;
}

bool Save() {
    return Access()->Commit();
}

void Close() {
    if (const std::lock_guard lock(mutex); !TheStore()) return;
    Save();
    const std::lock_guard lock(mutex);
    TheStore().reset();
}

}  // namespace engine::Settings
