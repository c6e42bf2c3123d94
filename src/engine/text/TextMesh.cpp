/*
 * Lays out and draws a text in the world: the fields are handed to the layout before each drawing,
 * which sets the lines again only when the text or a setting has changed.
 */
#include "engine/text/TextMesh.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/templates/DescribeComponent.h"

namespace engine {

DESCRIBE_COMPONENT(TextMesh, Renderer) {
    FIELDS(text, font, fontSize, style, alignment, lineSpacing, richText, box, wrap, bestFit, minSize, color,
           outlineWidth, outlineColor, shadowOffset, shadowColor);
}

const TextLayout& TextMesh::Layout() {
    layout_.Set(text, {.font = font,
                       .fontSize = fontSize,
                       .style = style,
                       .alignment = alignment,
                       .lineSpacing = lineSpacing,
                       .extent = box,
                       .richText = richText,
                       .wrap = wrap,
                       .bestFit = bestFit,
                       .minSize = minSize,
                       .maxSize = fontSize});
    return layout_;
}

void TextMesh::Draw(DrawList& list) {
    Layout();
    const Mat4 scaled = glm::scale(transform().LocalToWorld(), Vec3(1 / Sprite::CanvasUnitsPerUnit));
    // The layout counts from the bottom left of its box, so half the box is taken off, in canvas
    // units, to centre it on the item.
    layout_.Draw(list, glm::translate(scaled, Vec3(box * -0.5f, 0)),
                 {color, outlineWidth, outlineColor, shadowOffset, shadowColor}, GetPaint());
}

}  // namespace engine
