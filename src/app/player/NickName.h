#pragma once

#include <string>
#include <string_view>

namespace Lumo::Tarvelund::NickName {

// In UTF-16 units, as the server counts them. A field for a name is limited to the longest, and its note says so.
constexpr int Shortest = 3;
constexpr int Longest = 20;

// A typed name as it is sent and kept: trimmed, on one line, and with the Persian yeh for the Arabic one that some
// keyboards type.
std::string Cleaned(std::string_view typed);
// The string that says why a cleaned name can be nobody's, or 0 when it may be sent. Every place where a name is typed
// holds to this, so that what one of them takes the others take too.
int Refusal(std::string_view name);

}  // namespace Lumo::Tarvelund::NickName
