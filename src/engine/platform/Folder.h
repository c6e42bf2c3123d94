#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/Bytes.h"

namespace engine {

// A folder that no path can leave. A path is relative to it, or absolute and inside it; one that leads outside, by
// ".." or through a link, throws std::invalid_argument. What the disk refuses throws std::system_error, and counts
// among the storage's refusals (Storage.h).
class Folder {
public:
    // Creates the folder when it is missing, and makes it private to the user. Removes what a writer that was killed
    // left half-written.
    explicit Folder(const std::filesystem::path& root);

    const std::filesystem::path& Path() const { return root_; }
    std::filesystem::path Resolve(std::string_view path) const;

    bool Exists(std::string_view path) const;
    // Nothing when there is no such file.
    std::optional<support::Bytes> Read(std::string_view path) const;
    std::optional<std::string> ReadText(std::string_view path) const;

    // Creates the folders on the way. After a crash the file holds either its old content or all of the new.
    void Write(std::string_view path, support::ByteView content) const;
    void WriteText(std::string_view path, std::string_view text) const;

    // Whether there was such a file.
    bool Delete(std::string_view path) const;
    // Gives a file another name, creating the folders on the way, without reading it: a file that may not be read
    // moves as well.
    void Move(std::string_view from, std::string_view to) const;
    // Renames a damaged file to a name that is still free, and returns that name.
    std::string SetAside(std::string_view path) const;
    // Deletes everything but the PlatformFiles. Follows no link, and skips what cannot be deleted.
    void Clear() const;

private:
    static void Replace(const std::filesystem::path& file, support::ByteView content);

    std::filesystem::path root_;
};

// $XDG_DATA_HOME/tarvelund and $XDG_CACHE_HOME/tarvelund.
const Folder& DataFolder();
const Folder& CacheFolder();

// What the platform itself keeps in the data folder.
namespace PlatformFiles {
inline constexpr std::string_view Settings = "settings.db";
inline constexpr std::string_view Key = "keystore.key";
inline constexpr std::string_view DeviceId = "device.id";
inline constexpr std::string_view Deployment = "deployment.yaml";
}  // namespace PlatformFiles

}  // namespace engine
