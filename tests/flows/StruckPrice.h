#pragma once

#include <string_view>

#include "app/Tarvelund.h"

namespace Lumo::Tarvelund {

// An old price that is struck out must still be read: the stroke may cross its letters but not lie on the top or the
// bottom of any of them, nor on a dot or a mark. This looks at the screen, as a player does, and so sees whatever
// font, size, alignment or neighbour puts the letters where they are. `price` holds the label, and its stroke as the
// child "Stroke"; it must be on the screen.
void ExpectStruckOutWhole(const SceneItem& price, std::string_view what);

}  // namespace Lumo::Tarvelund
