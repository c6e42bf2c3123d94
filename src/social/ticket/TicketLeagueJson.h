#pragma once

#include "app/Tarvelund.h"
#include "protocol/payloads/TicketLeagueRecords.h"

// The form in which the ticket league's snapshot is stored. No snapshot is "null".
namespace Lumo::Tarvelund::TicketLeagueJson {

std::string Write(const std::optional<TicketLeagueCacheModel>& snapshot);
// Also none for a text that does not parse.
std::optional<TicketLeagueCacheModel> Read(std::string_view text);

}  // namespace Lumo::Tarvelund::TicketLeagueJson
