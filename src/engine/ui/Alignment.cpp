/*
 * Turns edges, anchors and alignment words into shares of a box, from 0 at the left or bottom to 1
 * at the right or top. Start and end are mirrored only when resolved, so a value read once follows
 * a later change of reading direction.
 */
#include "engine/ui/Alignment.h"

#include "engine/templates/Data.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/ReadingDirection.h"
#include "support/Text.h"

namespace engine {

int AxisOf(Edge edge) {
    return edge == Edge::Bottom || edge == Edge::Top ? 1 : 0;
}

Rect GrownFrom(Edge edge, float amount) {
    const Edge readingFromTheRight = ReadingDirection::IsRightToLeft() ? Edge::Start : Edge::End;
    // For Start and 0.25, x begins at 0 when reading from the left and at 0.75 from the right.
    const bool backwards = edge == Edge::Right || edge == Edge::Top || edge == readingFromTheRight;
    const float length = Clamp01(amount);
    const float from = backwards ? 1 - length : 0;
    return AxisOf(edge) == 0 ? Rect{from, 0, length, 1} : Rect{0, from, 1, length};
}

Alignment Alignment::From(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    // MiddleRight is 5, which gives (2, 1) / 2 = (1, 0.5).
    return {Vec2(index % 3, 2 - index / 3) / 2.f};
}

Vec2 Alignment::Resolved() const {
    return {followsReading && ReadingDirection::IsRightToLeft() ? 1 - share.x : share.x, share.y};
}

TextAnchor Alignment::ToAnchor() const {
    const glm::ivec2 step(glm::round(Resolved() * 2.f));
    return static_cast<TextAnchor>(step.x + 3 * (2 - step.y));
}

void Codec<Alignment>::Read(Alignment& value, const Data& data, const ReadContext&) {
    // An axis that no word sets, or only "center" names, keeps its default.
    value = {};
    for (const std::string& word : support::Split(data.Text(), '-')) {
        if (word == "top" || word == "bottom") {
            value.share.y = word == "top" ? 1 : 0;
        } else if (word == "left" || word == "start" || word == "right" || word == "end") {
            value.share.x = word == "left" || word == "start" ? 0 : 1;
            value.followsReading = word == "start" || word == "end";
        } else if (word != "center") {
            data.Fail("unknown alignment '" + data.text + "'");
        }
    }
}

}  // namespace engine
