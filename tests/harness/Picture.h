#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/render/Pixels.h"

// Pictures of the scene, in the size given to Screen::SetSize. They need no display. GL is started by the first one,
// so a test that takes none pays nothing for it.
namespace tests {

// Runs one frame and gives what it shows.
engine::Pixels TakePicture();
// Writes a PNG file, and the folders above it.
void SavePicture(const engine::Pixels& picture, const std::filesystem::path& file);

// Whether the pixel at `point` has that colour, give or take `tolerance` of 255 in each channel.
testing::AssertionResult Shows(const engine::Pixels& picture, engine::Vec2 point, engine::Color color,
                               int tolerance = 4);
// The box around all pixels that are unlike `background`; empty when there are none.
engine::Rect PaintedArea(const engine::Pixels& picture, engine::Color background = engine::Colors::Black);

}  // namespace tests
