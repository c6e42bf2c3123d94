#pragma once

#include <map>
#include <string>

#include "protocol/wire/AccountEnums.h"

namespace Lumo::Tarvelund::GameClient {

// A text that the server sends in both languages. One that was sent always has a Persian entry, so the map is empty
// only where the text is absent.
using BilingualText = std::map<Language, std::string>;

}  // namespace Lumo::Tarvelund::GameClient
