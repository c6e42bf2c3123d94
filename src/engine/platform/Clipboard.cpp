#include "engine/platform/Clipboard.h"

#include <memory>

#include <SDL.h>

#include "support/Log.h"
#include "support/Text.h"

namespace engine::Clipboard {
namespace {

std::string ownText;

}  // namespace

std::string Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownText;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? support::ValidUtf8(text.get()) : std::string();
}

void SetText(std::string_view text) {
    ownText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(ownText.c_str()) != 0) {
        support::Log::Warning(std::string("The clipboard cannot be set: ") + SDL_GetError());
    }
}

}  // namespace engine::Clipboard
