#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Ref.h"
#include "engine/templates/Data.h"

namespace engine {

class SceneItem;

// The files that come with the program, named by a path without extension, such as "Kit/Button". A missing asset
// reads as none. So does a broken one, after an error in the log that names its file and line.
namespace Assets {

// The folder `share` beside the one that holds the executable.
const std::filesystem::path& ShareFolder();
// Searched before share/assets and share/art.
void AddRoot(const std::filesystem::path& folder);

// None for a path that would leave the roots.
std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
std::optional<std::string> ReadFile(std::string_view path, std::string_view extension);
// The asset paths in `folder` and below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

// A YAML file as it was written, parsed once and kept. Throws DataError if it does not parse.
const Data* ParsedFile(std::string_view path);
// The same with its references to the theme filled in.
std::optional<Data> ReadData(std::string_view path);
// An entry of theme.yaml, such as "color.gold".
const Data* ThemeValue(std::string_view name);

// The template's items, outside the scene. Hand them to Instantiate, and do not change them.
Ref<SceneItem> LoadTemplate(std::string_view path);

std::shared_ptr<void> Cached(std::type_index type, std::string_view path, FunctionRef<std::shared_ptr<void>()> load);

// One shared copy for each path. T has `static std::shared_ptr<T> Load(std::string_view path)`, which gives null
// for a missing asset. (For an asset that is simply a described record, see LoadRecord in Codec.h.)
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    using Mutable = std::remove_const_t<T>;
    const auto load = [path] { return std::const_pointer_cast<Mutable>(Mutable::Load(path)); };
    return std::static_pointer_cast<T>(Cached(typeid(T), path, load));
}

// Forgets the assets that nothing uses any more. Only the first call after a scene change does any work.
void ReleaseUnused();
void NoteSceneChange();

}  // namespace Assets
}  // namespace engine
