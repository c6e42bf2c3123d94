/*
 * Steps the engine by one frame, takes the screen as pixels and measures them against expected
 * colours. Expected colours are premultiplied before the comparison, and one shared measure of
 * difference serves both the check of a point and the search for a painted area.
 */
#include "tests/harness/Picture.h"

#include <fstream>

#include "engine/render/Batcher.h"
#include "engine/render/Graphics.h"
#include "tests/harness/EngineTest.h"

namespace tests {
namespace {

// The widest gap among red, green and blue, not their sum, with alpha left out: (10, 20, 30)
// against (12, 15, 30) gives 5.
int Difference(engine::Rgba a, engine::Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace

engine::Pixels TakePicture() {
    Frames::Step();
    return engine::Graphics::CaptureScreen();
}

void SavePicture(const engine::Pixels& picture, const std::filesystem::path& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush comes before the check because a write may sit in the buffer and fail only later.
    if (!(stream << picture.ToPng()).flush()) ADD_FAILURE() << "Could not write " << file;
}

testing::AssertionResult Shows(const engine::Pixels& picture, engine::Vec2 point, engine::Color color, int tolerance) {
    const engine::Rgba seen = picture.At(static_cast<int>(point.x), static_cast<int>(point.y));
    const engine::Rgba wanted = engine::Premultiplied(color);
    return testing::AssertionResult(Difference(seen, wanted) <= tolerance)
           << fmt::format("({}, {}) shows {} {} {}, asked for {} {} {}", point.x, point.y, seen.r, seen.g, seen.b,
                          wanted.r, wanted.g, wanted.b);
}

engine::Rect PaintedArea(const engine::Pixels& picture, engine::Color background) {
    const engine::Rgba blank = engine::Premultiplied(background);
    engine::PixelBox box;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // A pixel's box ends one past it, so a pixel at (3, 4) adds the corners (3, 4) and (4,
            // 5).
            if (Difference(picture.At(x, y), blank) > 16) box = box.Joined({{x, y}, {x + 1, y + 1}});
        }
    }
    return box == engine::PixelBox() ? engine::Rect() : engine::Rect::FromCorners(box.min, box.max);
}

}  // namespace tests
