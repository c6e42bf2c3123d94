#include "tests/flows/StruckPrice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Lumo::Tarvelund {
namespace {

// The whole picture is drawn anew for each of these, without time going by, so only what was hidden differs.
Pixels CaptureWithout(std::initializer_list<Graphic*> hidden) {
    std::vector<Color> colors;
    for (Graphic* graphic : hidden) {
        colors.push_back(graphic->color);
        graphic->color = graphic->color.WithAlpha(0);
    }
    Pixels picture = Graphics::CaptureScreen();
    for (std::size_t index = 0; index < colors.size(); ++index) std::data(hidden)[index]->color = colors[index];
    return picture;
}

struct Blot {
    int left = 0, right = 0, bottom = 0, top = 0;  // The pixels that it takes, inclusive; row 0 is the bottom one.
};

// The separate pieces of ink within `area`: letters, and their dots and marks.
std::vector<Blot> Blots(const std::vector<char>& ink, int width, int height) {
    std::vector<char> seen(ink.size());
    std::vector<Blot> blots;
    for (int start = 0; start < width * height; ++start) {
        if (!ink[start] || seen[start]) continue;
        Blot blot{start % width, start % width, start / width, start / width};
        std::vector<int> pending{start};
        seen[start] = 1;
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int x = at % width;
            const int y = at / width;
            blot = {std::min(blot.left, x), std::max(blot.right, x), std::min(blot.bottom, y), std::max(blot.top, y)};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    const int next = ny * width + nx;
                    if (ink[next] && !seen[next]) {
                        seen[next] = 1;
                        pending.push_back(next);
                    }
                }
            }
        }
        blots.push_back(blot);
    }
    return blots;
}

}  // namespace

void ExpectStruckOutWhole(const SceneItem& price, std::string_view what) {
    const auto label = price.GetComponent<Label>();
    const auto stroke = price.Find("Stroke");
    ASSERT_TRUE(label && stroke && stroke->GetComponent<Image>()) << what;
    ASSERT_TRUE(price.ActiveInHierarchy() && stroke->ActiveInHierarchy()) << what << " is not struck out";

    // Around the letters, with room for what reaches out of the label's box.
    const Rect box = ScreenRectOf(*price.rectTransform());
    const Rect struck = ScreenRectOf(*stroke->rectTransform());
    const auto image = stroke->GetComponent<Image>();
    const Pixels plain = CaptureWithout({image.Get()});
    const Pixels bare = CaptureWithout({image.Get(), label.Get()});
    const int margin = static_cast<int>(box.height / 2);
    const int left = std::max(0, static_cast<int>(box.x) - margin);
    const int bottom = std::max(0, static_cast<int>(box.y) - margin);
    const int right = std::min(plain.Width(), static_cast<int>(box.Max().x) + margin);
    const int top = std::min(plain.Height(), static_cast<int>(box.Max().y) + margin);
    ASSERT_TRUE(left < right && bottom < top) << what << " is off the screen";

    // Ink is where the letters change the picture by at least half as much as they do anywhere.
    const int width = right - left;
    const int height = top - bottom;
    std::vector<int> change(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba a = plain.At(left + x, bottom + y);
            const Rgba b = bare.At(left + x, bottom + y);
            change[y * width + x] = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
    }
    const int strongest = std::ranges::max(change);
    ASSERT_GT(strongest, 100) << what << " shows no letters";
    std::vector<char> ink(change.size());
    std::ranges::transform(change, ink.begin(), [&](int amount) { return static_cast<char>(2 * amount >= strongest); });

    // The rows that the stroke covers, by the middles of their pixels. A piece of ink that reaches into them keeps a
    // row above them and one below them, or goes on there as another piece, as the two halves of a small zero do
    // whose thin sides are faint: else its top or its bottom is hidden.
    const int lowest = static_cast<int>(std::ceil(struck.y - 0.5f)) - bottom;
    const int highest = static_cast<int>(std::floor(struck.Max().y - 0.5f)) - bottom;
    auto inked = [&](int row, const Blot& blot) {
        if (row < 0 || row >= height) return false;
        const auto line = std::span(ink).subspan(static_cast<std::size_t>(row) * width + blot.left,
                                                 static_cast<std::size_t>(blot.right - blot.left) + 1);
        return std::ranges::any_of(line, [](char dot) { return dot != 0; });
    };
    int under = 0;
    int crossed = 0;
    for (const Blot& blot : Blots(ink, width, height)) {
        if (blot.right + left + 0.5f < struck.x || blot.left + left + 0.5f > struck.Max().x) continue;
        ++under;
        if (blot.top < lowest || blot.bottom > highest) continue;
        const bool top = blot.top > highest || inked(highest + 1, blot);
        const bool foot = blot.bottom < lowest || inked(lowest - 1, blot);
        crossed += top && foot;
        const std::string where =
            fmt::format("{}: the ink at x {} to {}, y {} to {}, under the stroke at y {} to {}", what, blot.left + left,
                        blot.right + left, blot.bottom + bottom, blot.top + bottom, struck.y, struck.Max().y);
        EXPECT_TRUE(top) << where << ", loses its top";
        EXPECT_TRUE(foot) << where << ", loses its bottom";
    }
    // A stroke over the letters, or below them, hides nothing, but strikes nothing out either.
    EXPECT_GE(2 * crossed, under) << what << ": the stroke crosses " << crossed << " of " << under << " pieces of ink";
}

}  // namespace Lumo::Tarvelund
