#pragma once

#include <map>
#include <string>

#include "standin/server/locator/Locator.h"

// The XML that the locator serves.
namespace standin {

// Texts, or their versions, by name.
using Documents = std::map<std::string, std::string>;

// The catalogues that are the same for every client: all but the list of pictures.
Documents WriteCatalogues(World& world);

std::string WritePictureList(const std::string& client, const std::string& address, const Documents& versions);

std::string WriteConfig(const std::string& client, int gamePort, const Notices& notices, const Documents& versions);

}  // namespace standin
