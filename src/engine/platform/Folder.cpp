#include "engine/platform/Folder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Storage.h"
#include "support/Text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void Require(bool succeeded, const fs::path& file) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), file.string());
}

// An open file, closed when this goes.
class Descriptor {
public:
    Descriptor(int handle, const fs::path& file) : handle_(handle), file_(file) { Require(handle >= 0, file); }
    ~Descriptor() { close(handle_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    support::Bytes ReadAll() const {
        support::Bytes content;
        std::array<std::uint8_t, std::size_t{16} * 1024> buffer;
        while (const ssize_t count = TEMP_FAILURE_RETRY(read(handle_, buffer.data(), buffer.size()))) {
            Require(count > 0, file_);
            content.insert(content.end(), buffer.begin(), buffer.begin() + count);
        }
        return content;
    }

    void WriteAll(support::ByteView content) const {
        while (!content.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(handle_, content.data(), content.size()));
            Require(count > 0, file_);
            content = content.subspan(count);
        }
    }

    void Sync() const { Require(fsync(handle_) == 0, file_); }

private:
    int handle_;
    fs::path file_;
};

// The database's journal files begin with its name.
bool IsPlatformFile(const std::string& name) {
    using namespace PlatformFiles;
    return name.starts_with(Settings) || name == Key || name == DeviceId || name == Deployment;
}

constexpr std::string_view draftPrefix = ".draft-";

// A draft becomes its file within a moment. One that is older was left by a writer that was killed before it could
// rename it, and would stay for good.
void RemoveAbandonedDrafts(const fs::path& root) {
    std::error_code skipped;
    const auto abandoned = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    std::vector<fs::path> drafts;
    for (auto entry = fs::recursive_directory_iterator(root, skipped); entry != fs::recursive_directory_iterator();
         entry.increment(skipped)) {
        if (entry->is_regular_file(skipped) && entry->path().filename().string().starts_with(draftPrefix) &&
            entry->last_write_time(skipped) < abandoned) {
            drafts.push_back(entry->path());
        }
    }
    for (const fs::path& draft : drafts) fs::remove(draft, skipped);
}

fs::path ApplicationFolder(const char* variable, std::string_view belowHome) {
    const std::string name = support::ToLower(AppInfo::ProductName);
    if (const char* base = std::getenv(variable); base && *base == '/') return fs::path(base) / name;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error(fmt::format("Neither {} nor HOME is set", variable));
    return fs::path(home) / belowHome / name;
}

}  // namespace

Folder::Folder(const fs::path& root) {
    fs::create_directories(root);
    root_ = fs::canonical(root);
    fs::permissions(root_, fs::perms::owner_all);
    RemoveAbandonedDrafts(root_);
}

fs::path Folder::Resolve(std::string_view path) const {
    // Normalised first: a ".." behind a part that does not exist would otherwise hide the links that follow it.
    const fs::path file = fs::weakly_canonical((root_ / path).lexically_normal());
    const auto [rootRest, fileRest] = std::ranges::mismatch(root_, file);
    if (rootRest != root_.end() || fileRest == file.end() || path.find('\0') != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("'{}' is no file inside {}", path, root_.string()));
    }
    return file;
}

bool Folder::Exists(std::string_view path) const {
    return fs::is_regular_file(Resolve(path));
}

std::optional<support::Bytes> Folder::Read(std::string_view path) const {
    const fs::path file = Resolve(path);
    if (!fs::exists(file)) return std::nullopt;
    try {
        Storage::Pass(Storage::Access::Read, file);
        return Descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC), file).ReadAll();
    } catch (const std::system_error& refusal) {
        Storage::Note(file, Storage::Access::Read, refusal.code());
        throw;
    }
}

std::optional<std::string> Folder::ReadText(std::string_view path) const {
    const auto content = Read(path);
    if (!content) return std::nullopt;
    return std::string(support::AsText(*content));
}

void Folder::Write(std::string_view path, support::ByteView content) const {
    const fs::path file = Resolve(path);
    try {
        Storage::Pass(Storage::Access::Write, file);
        Replace(file, content);
    } catch (const std::system_error& refusal) {
        Storage::Note(file, Storage::Access::Write, refusal.code());
        throw;
    }
}

void Folder::Replace(const fs::path& file, support::ByteView content) {
    const fs::path parent = file.parent_path();
    fs::create_directories(parent);

    std::string draftName = parent / fmt::format("{}XXXXXX", draftPrefix);
    const Descriptor draft(mkostemp(draftName.data(), O_CLOEXEC), file);  // Made with mode 0600.
    try {
        draft.WriteAll(content);
        draft.Sync();
        fs::rename(draftName, file);
    } catch (...) {
        unlink(draftName.c_str());
        throw;
    }
    Descriptor(open(parent.c_str(), O_RDONLY | O_CLOEXEC), parent).Sync();
}

void Folder::WriteText(std::string_view path, std::string_view text) const {
    Write(path, support::AsBytes(text));
}

bool Folder::Delete(std::string_view path) const {
    return Exists(path) && fs::remove(Resolve(path));
}

void Folder::Move(std::string_view from, std::string_view to) const {
    const fs::path file = Resolve(to);
    try {
        Storage::Pass(Storage::Access::Write, file);
        fs::create_directories(file.parent_path());
        fs::rename(Resolve(from), file);
    } catch (const std::system_error& refusal) {
        Storage::Note(file, Storage::Access::Write, refusal.code());
        throw;
    }
}

std::string Folder::SetAside(std::string_view path) const {
    std::string name = fmt::format("{}.damaged", path);
    for (int number = 2; fs::exists(Resolve(name)); ++number) name = fmt::format("{}.damaged-{}", path, number);
    fs::rename(Resolve(path), Resolve(name));
    return name;
}

void Folder::Clear() const {
    std::error_code skipped;
    const std::vector<fs::path> entries(fs::directory_iterator(root_, skipped), {});
    for (const fs::path& entry : entries) {
        if (!IsPlatformFile(entry.filename())) fs::remove_all(entry, skipped);
    }
}

const Folder& DataFolder() {
    static const Folder folder(ApplicationFolder("XDG_DATA_HOME", ".local/share"));
    return folder;
}

const Folder& CacheFolder() {
    static const Folder folder(ApplicationFolder("XDG_CACHE_HOME", ".cache"));
    return folder;
}

}  // namespace engine
