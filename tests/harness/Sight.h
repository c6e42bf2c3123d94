#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneItem.h"

// What a player can see of the scene as it stands, worked out without drawing it.
namespace tests::Sight {

// The part of the screen in which an item shows, or why it shows nowhere. What lies over it does not count.
struct Showing {
    engine::Rect area;
    std::string problem;  // Empty when it shows.
};
Showing Of(const engine::SceneItem& item);

// The graphics that are drawn over the item's place from the canvases in front of its own, by path. What its own
// canvas draws over it, and what lets the eye through, do not count.
std::vector<std::string> DrawnOver(const engine::SceneItem& item);

// Of the labels and 3-D texts that show at or below `top`, or anywhere, in the order of the tree. They are as drawn:
// without tags, and Persian in display order.
std::vector<std::string> Texts(engine::Ref<engine::SceneItem> top = {});

// Whether a drawn text holds `phrase`, which is written as it is typed. Line breaks and the script of digits are
// ignored.
bool Reads(std::string_view drawn, std::string_view phrase);

// One line for each thing on the screen that looks broken: a text outside its box or cut by the screen's edge, a
// missing glyph, a white box in place of a picture, a graphic on an item that is no rectangle.
std::vector<std::string> Audit();

}  // namespace tests::Sight
