#pragma once

#include <filesystem>
#include <map>

#include "standin/server/Payload.h"

namespace standin {

// Reads every .yaml file in the folder: lines like `100400: {en: "Rename", fa: "تغییر نام"}`.
// Throws, with file and line, for an id that is defined twice or lacks a language.
std::map<int, Bilingual> ReadStringTable(const std::filesystem::path& folder);

}  // namespace standin
