#pragma once

#include <filesystem>
#include <span>
#include <vector>

// The device's own fonts, which a text falls back to for what the game's fonts lack: first the emoji in colour, then
// the symbols. They are fixed files of the system, read only, and never named by what a player types; one that is not
// there is passed over, and its characters show as missing.
namespace engine::SystemFonts {

// In the order they are asked.
std::span<const std::filesystem::path> Fallbacks();
// For tests, before the first text is measured: other files in place of the system's.
void SetFallbacks(std::vector<std::filesystem::path> files);

}  // namespace engine::SystemFonts
