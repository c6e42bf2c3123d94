#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {

// A text in the world, in its item's x-y plane. As with sprites, its sizes are canvas units, 100 to the world unit.
class TextMesh : public Renderer {
public:
    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 24;
    FontStyle style = FontStyle::Normal;
    // Without a box, the point of the text that lies on the item.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool richText = true;

    // Centred on the item. It is what `wrap` and `bestFit` go by.
    Vec2 box{0};
    bool wrap = false;
    bool bestFit = false;  // Shrinks from `fontSize` down to `minSize` as far as it must.
    float minSize = 6;

    Color color;
    float outlineWidth = 0;
    Color outlineColor = TextLook().outlineColor;
    Vec2 shadowOffset{0};
    Color shadowColor = TextLook().shadowColor;

    // Up to date with the fields.
    const TextLayout& Layout();

    void Draw(DrawList& list) override;

private:
    TextLayout layout_;
};

}  // namespace engine
