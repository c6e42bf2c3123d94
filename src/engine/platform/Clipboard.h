#pragma once

#include <string>
#include <string_view>

// The system's clipboard. Without a window the text is kept within the process.
namespace engine::Clipboard {

std::string Text();
void SetText(std::string_view text);

}  // namespace engine::Clipboard
