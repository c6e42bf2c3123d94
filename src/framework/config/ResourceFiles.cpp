#include "framework/config/ResourceFiles.h"

#include <algorithm>

#include "support/Text.h"

namespace Quorix {
namespace {

using File = ResourceFiles::File;

bool IsSimilarPath(std::string_view path, std::string_view dire, bool subfolders) {
    return subfolders ? support::IndexOfIgnoreCase(path, dire) == 0 : path == dire;
}

std::vector<File> Matching(std::string dire, bool subfolders, const ResourceFiles::Match& match) {
    if (!dire.ends_with('/')) dire += '/';
    std::vector<File> found;
    std::ranges::copy_if(ResourceFiles::Instance().files, std::back_inserter(found), [&](const File& file) {
        return IsSimilarPath(file.dire, dire, subfolders) && (!match || match(file));
    });
    return found;
}

}  // namespace

std::optional<File> ResourceFiles::Find(std::string dire, bool subfolders, const Match& match) {
    const auto found = Matching(std::move(dire), subfolders, match);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

std::vector<File> ResourceFiles::FindAll(std::string dire, bool subfolders, const Match& match) {
    auto found = Matching(std::move(dire), subfolders, match);
    std::ranges::stable_sort(found, {}, &File::Id);
    return found;
}

}  // namespace Quorix
