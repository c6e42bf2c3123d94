/*
 * Finds files under a list of root folders and keeps what was made from them. Locate is the gate
 * for reading: ReadFile goes through it, ParsedFile through ReadFile, and theme lookups and
 * ReadData through ParsedFile. Parsed YAML and loaded assets sit in two separate maps, both
 * emptied at the Stop phase, while ReleaseUnused thins out only the loaded assets.
 */
#include "engine/templates/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/Contain.h"
#include "engine/core/Loop.h"
#include "engine/templates/Blueprint.h"

namespace engine::Assets {
namespace {

namespace fs = std::filesystem;

// Made on first use, so that AddRoot also works during static initialization.
std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots{ShareFolder() / "assets", ShareFolder() / "art"};
    return roots;
}

// An entry without a value records a missing file, which is then not looked for again.
std::map<std::string, std::optional<Data>, std::less<>> parsedFiles;
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
bool sceneChanged = false;

// Assets may hold what belongs to the window, so they go before it does.
// The next run reads the files again, for a test may have written others.
const FrameService releaseAll(
    Phase::Stop,
    [] {
        cache.clear();
        parsedFiles.clear();
    },
    -100);

bool StaysInside(const fs::path& path) {
    // Joining an absolute path to a root would replace the root. Only a whole ".." part is
    // refused; a name such as "a..b" passes.
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

}  // namespace

const fs::path& ShareFolder() {
    // A program at /opt/game/bin/app gets /opt/game/share.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    return folder;
}

void AddRoot(const fs::path& folder) {
    // The folder added last is searched first; adding one again does not move it.
    if (std::ranges::find(Roots(), folder) == Roots().end()) Roots().insert(Roots().begin(), folder);
}

std::optional<fs::path> Locate(std::string_view path, std::string_view extension) {
    const std::string relative = std::string(path).append(extension);
    // The operating system would end the name at a null character and open something other than
    // what was checked.
    if (relative.find('\0') != std::string::npos || !StaysInside(relative)) return std::nullopt;
    for (const fs::path& root : Roots()) {
        std::error_code ignored;
        if (fs::is_regular_file(root / relative, ignored)) return root / relative;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view path, std::string_view extension) {
    const auto file = Locate(path, extension);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    if (!StaysInside(folder)) return {};
    // The set sorts the paths and merges one that occurs under several roots.
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

const Data* ParsedFile(std::string_view path) {
    auto found = parsedFiles.find(path);
    if (found == parsedFiles.end()) {
        const auto yaml = ReadFile(path, ".yaml");
        auto parsed = yaml ? std::optional(Data::Parse(*yaml, std::string(path) + ".yaml")) : std::nullopt;
        // Not reached if Parse throws, so the next request tries the file again. Map nodes do not
        // move, so the returned pointer holds until the map is cleared.
        found = parsedFiles.emplace(path, std::move(parsed)).first;
    }
    return found->second ? &*found->second : nullptr;
}

std::optional<Data> ReadData(std::string_view path) {
    const Data* written = ParsedFile(path);
    return written ? std::optional(Scope{}.Fill(*written)) : std::nullopt;
}

const Data* ThemeValue(std::string_view name) {
    const Data* value = ParsedFile("theme");
    while (value && !name.empty()) {
        // "color.gold" takes "color", then "gold"; without a further dot the rest of the name is
        // used up and the loop ends.
        const size_t dot = std::min(name.find('.'), name.size());
        value = value->Find(name.substr(0, dot));
        name.remove_prefix(std::min(dot + 1, name.size()));
    }
    return value;
}

std::shared_ptr<void> Cached(std::type_index type, std::string_view path, FunctionRef<std::shared_ptr<void>()> load) {
    std::pair key{type, std::string(path)};
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    std::shared_ptr<void> asset;
    Contain(path, [&] { asset = load(); });
    return cache[std::move(key)] = asset;
}

void ReleaseUnused() {
    if (!std::exchange(sceneChanged, false)) return;
    // A count of 1 means that only the cache holds the asset. A null entry counts 0 and stays, so
    // a failed load is not repeated before Stop.
    std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void NoteSceneChange() {
    sceneChanged = true;
}

}  // namespace engine::Assets
