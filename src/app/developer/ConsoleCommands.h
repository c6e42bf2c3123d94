#pragma once

#include <string>

// The game's commands for the developer console that the debug overlay also has buttons for.
namespace Lumo::Tarvelund {

namespace DebugConsoleCommands {
// The console goes with it.
void TurnOffDebugMode();
}  // namespace DebugConsoleCommands

namespace ServerConsoleCommands {
// Counts from the next time that the locator is asked.
void SetServerType(const std::string& serverType);
}  // namespace ServerConsoleCommands

}  // namespace Lumo::Tarvelund
