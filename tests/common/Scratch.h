#pragma once

#include <filesystem>

namespace tests {

// A folder that belongs to this process and goes with it. The data and cache folders lie inside it.
const std::filesystem::path& ScratchFolder();

}  // namespace tests
