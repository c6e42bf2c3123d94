#pragma once

#include "engine/core/Math.h"
#include "support/Describe.h"

namespace engine {

enum class TextAnchor;
struct Data;
struct ReadContext;
template <class T>
struct Codec;

// An edge of a rectangle. Start is where reading begins, and End is opposite it.
enum class Edge { Start, End, Left, Right, Bottom, Top };
DESCRIBE_ENUM(Edge, Start, End, Left, Right, Bottom, Top);

// 0 for the horizontal edges' axis, x; 1 for y.
int AxisOf(Edge edge);
// The part of the unit square that a bar covers when it has grown from `edge` by `amount`.
Rect GrownFrom(Edge edge, float amount);

// Where content sits in a box that is larger. Written `center`, `start`, `right`, `top`, `top-start`, `bottom-left`...
struct Alignment {
    Vec2 share{0.5f};             // Of the spare room, how much lies to the left and below.
    bool followsReading = false;  // Left and right change places while reading runs from the right.

    static Alignment From(TextAnchor anchor);
    Vec2 Resolved() const;
    TextAnchor ToAnchor() const;
};

template <>
struct Codec<Alignment> {
    static void Read(Alignment& value, const Data& data, const ReadContext& context);
};

}  // namespace engine
