/*
 * Passes an address to the handler that was set, after trimming it and checking its scheme.
 */
#include "engine/platform/Links.h"

#include <SDL.h>

#include "support/Log.h"
#include "support/Regex.h"
#include "support/Text.h"

namespace engine::Links {
namespace {

Handler theHandler;

}  // namespace

bool Open(std::string_view address) {
    // Something must follow the scheme, so a bare "mailto:" is refused, and no control characters
    // may occur. Unlike $, \z does not let a final line break through.
    static const support::Regex allowed(R"(^(?:(?:https?|myket|market|tg)://|mailto:)\P{Cc}+\z)",
                                        support::Regex::IgnoreCase);
    const std::string trimmed = support::Trim(address);
    if (trimmed.empty()) return false;
    if (!allowed.IsMatch(trimmed)) {
        support::Log::Warning("Refused to open the link " + trimmed);
        return false;
    }
    // Calling an empty std::function would throw.
    return theHandler && theHandler(trimmed);
}

void SetHandler(Handler handler) {
    theHandler = std::move(handler);
}

bool OpenOnDesktop(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    support::Log::Warning(std::string("A link cannot be opened: ") + SDL_GetError());
    return false;
}

}  // namespace engine::Links
