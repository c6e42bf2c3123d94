#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A WAV asset. Loading reads only its header; the samples are the output's business.
struct AudioClip {
    std::string name;  // The asset's path.
    std::filesystem::path file;
    float length = 0;  // Seconds.

    // For Assets::Load. Throws for a file that is no WAV.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
};

}  // namespace engine
