#pragma once

#include <functional>
#include <string>
#include <string_view>

// Opens addresses in other applications.
namespace engine::Links {

// Links come from servers, so only web, mail, store and messenger addresses are passed on; any other is refused with a
// warning. Returns whether the handler took it.
bool Open(std::string_view address);

// Handed in by `main`. Until there is a handler nothing is opened.
using Handler = std::function<bool(const std::string& address)>;
void SetHandler(Handler handler);

// The handler for the desktop. It starts the user's opener directly, without a shell.
bool OpenOnDesktop(const std::string& address);

}  // namespace engine::Links
