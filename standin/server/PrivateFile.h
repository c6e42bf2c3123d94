#pragma once

#include <filesystem>

namespace standin {

// Makes the file if it is missing, readable and writable by its owner alone, whatever the folder that holds it
// allows; one that is there already is narrowed to that.
void MakePrivate(const std::filesystem::path& file);

}  // namespace standin
