#pragma once

#include <string>
#include <string_view>

// The persistent key-value store. It is read from memory, on any thread, and a frame's changes reach the disk together
// when the frame ends. A key holds one value; asking for another type than it has gives the fallback.
namespace engine::Settings {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Commits now, for what must be on the disk before the next step is taken. A file that could not be read when the
// store opened is read in first, under what was changed since. A failure gives false, and is logged unless the one
// before failed too; the changes are then kept and go with the next commit.
bool Save();

// Commits and lets go of the file. The next use reads it again.
void Close();

}  // namespace engine::Settings
