/*
 * Seals secrets under a key of 32 bytes that is kept in a file of the data folder. Protect and
 * Unprotect get it through Key(), which reads or makes it at first use and then holds it in memory
 * under a mutex. SetAside renames the file and drops the held key, so the next use makes another.
 */
#include "engine/platform/KeyStore.h"

#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/Loop.h"
#include "engine/platform/Folder.h"
#include "support/Crypto.h"
#include "support/Log.h"

namespace engine::KeyStore {
namespace {

// Marks stored values as sealed. With another prefix, values stored earlier would no longer count
// as protected.
constexpr std::string_view prefix = "keystore1:";
constexpr size_t keySize = 32;

struct Loaded {
    support::Bytes key;
    bool isMadeNow = false;
    std::optional<std::string> madeFor;  // Why, until it is asked.
};

// The key that SetAside moved is replaced by a new one, and its reason has been told.
bool isSetAside = false;

// Called with the mutex held. A file of any other length, say 31 bytes, is set aside rather than
// overwritten.
Loaded LoadOrCreateKey() {
    const Folder& folder = DataFolder();
    std::string madeFor = "was missing";
    if (const auto stored = folder.Read(PlatformFiles::Key)) {
        if (stored->size() == keySize) return {*stored};
        const std::string aside = folder.SetAside(PlatformFiles::Key);
        support::Log::Error("The key file is damaged and was set aside as " + aside);
        madeFor = "was damaged and set aside as " + aside;
    }
    Loaded made{support::SecureRandomBytes(keySize), true};
    if (!std::exchange(isSetAside, false)) made.madeFor = std::move(madeFor);
    // If this throws, `loaded` stays empty, so nothing is sealed under a key that was not stored.
    folder.Write(PlatformFiles::Key, made.key);
    return made;
}

std::mutex mutex;
std::optional<Loaded> loaded;

// Read at its first use in each run: between runs the data folder may have been emptied.
support::Bytes Key() {
    // The mutex is not recursive, so functions here call Key() before they lock it themselves.
    const std::lock_guard lock(mutex);
    if (!loaded) loaded = LoadOrCreateKey();
    return loaded->key;
}

const FrameService forgetAtStop(Phase::Stop, [] {
    const std::lock_guard lock(mutex);
    loaded.reset();
    isSetAside = false;
});

}  // namespace

std::string Protect(std::string_view secret) {
    return std::string(prefix) + support::ToBase64(support::Seal(Key(), support::AsBytes(secret)));
}

bool IsProtected(std::string_view text) {
    return text.starts_with(prefix);
}

std::optional<std::string> Unprotect(std::string_view text) {
    // Text without the prefix or with bad Base64 ends here, before the key is read or made.
    const auto sealed = IsProtected(text) ? support::FromBase64(text.substr(prefix.size())) : std::nullopt;
    const auto secret = sealed ? support::Unseal(Key(), *sealed) : std::nullopt;
    if (!secret) return std::nullopt;
    return std::string(support::AsText(*secret));
}

bool IsReady() {
    try {
        Key();
        return true;
    } catch (const std::exception& failure) {
        support::Log::Error(std::string("The key file cannot be kept: ") + failure.what());
        return false;
    }
}

std::optional<std::string> WhyMadeAnew() {
    Key();
    const std::lock_guard lock(mutex);
    // The exchange empties the reason, so a second call gives nothing.
    return std::exchange(loaded->madeFor, std::nullopt);
}

std::optional<std::string> SetAside() {
    Key();
    const std::lock_guard lock(mutex);
    if (loaded->isMadeNow) return std::nullopt;
    try {
        // The file is renamed before the held key is dropped. If that throws, key and file still
        // match.
        std::string name = DataFolder().SetAside(PlatformFiles::Key);
        loaded.reset();
        isSetAside = true;
        return name;
    } catch (const std::exception& failure) {
        // The key stays in use, and protects what comes next.
        support::Log::Error(std::string("The key file opens no more what it protected, and cannot be set aside: ") +
                            failure.what());
        return std::nullopt;
    }
}

}  // namespace engine::KeyStore
