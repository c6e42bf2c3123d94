#pragma once

#include <string>
#include <string_view>

#include "support/Random.h"

// The disguise in which the password of an automatic account travels: digits strewn between its characters.
namespace Lumo::Tarvelund::GameClient::KolvaneCustomEncoder {

std::string Encode(std::string_view text);
std::string Encode(std::string_view text, support::Random& generator);

// Throws on a text that Encode cannot have made.
std::string Decode(std::string_view text);

}  // namespace Lumo::Tarvelund::GameClient::KolvaneCustomEncoder
