#pragma once

#include <functional>
#include <vector>

#include "framework/config/StaticConfig.h"

namespace Quorix {

// An index of assets by folder, tag and number.
struct ResourceFiles : StaticConfig<ResourceFiles> {
    static constexpr std::string_view name = "ResourceFiles";

    struct File {
        std::string path;
        std::string dire;  // Its folder, ending in "/".
        std::string name;
        std::vector<std::string> tags;
        std::vector<int> ids;

        int Id() const { return ids.empty() ? -1 : ids.front(); }
    };
    using Match = std::function<bool(const File&)>;

    bool justFilesWithId = true;  // For whoever builds the index.
    std::vector<File> files;

    // With `subfolders` the letter case of the folder is ignored. Find goes by the index's order, FindAll by id.
    static std::optional<File> Find(std::string dire, bool subfolders, const Match& match);
    static std::vector<File> FindAll(std::string dire, bool subfolders, const Match& match = nullptr);
};

DESCRIBE_RECORD(ResourceFiles::File, path, dire, name, tags, ids);
DESCRIBE_DERIVED_RECORD(ResourceFiles, StaticConfigBase, justFilesWithId, files);

}  // namespace Quorix
