#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Math.h"

namespace engine {

class Texture;

// Developers' controls, drawn over everything else. Call these from a frame hook, in every frame in which they are to
// show; nothing is set up before the first call. Unlike elsewhere, rectangles are pixels from the TOP left: of the
// screen, or inside a window of that window.
namespace DebugGui {

struct TextStyle {
    float size = 22;
    Color color;
};

struct ColumnStyle {
    float fontSize = 22;
    float margin = 4;   // Between two controls.
    float padding = 4;  // Above and below a button's text.
    float scrollBarWidth = 14;
};

// A window that can be dragged, known by its title. Gives its rectangle afterwards.
Rect Window(std::string_view title, Rect area, FunctionRef<void()> content);
void Label(Rect area, std::string_view text, const TextStyle& style = {});
// True in the frame in which it was clicked.
bool Button(Rect area, std::string_view text);
void DrawTexture(Rect area, std::shared_ptr<const Texture> texture);

// A column that scrolls, with its bar always shown; it remembers its position under its name.
void Column(std::string_view name, Rect area, const ColumnStyle& style, FunctionRef<void()> content);
// These two take the next place in a column.
void Label(std::string_view text);
bool Button(std::string_view text);

// A label or button of the last frame, for a test to read or press.
struct Control {
    std::string text;
    Vec2 pointerPosition;  // Of its middle, as Input counts it.
};
const std::vector<Control>& Controls();

}  // namespace DebugGui
}  // namespace engine
