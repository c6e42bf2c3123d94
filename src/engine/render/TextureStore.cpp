/*
 * Turns a texture and a level into a place on the GPU, uploading the picture when it has none yet.
 * Place answers from shared_, or else picks between PutOnSheet and PlaceAlone; either way the
 * result is kept by content number and level. BeginPicture must come before the placements of a
 * picture, as it frees space judged by what the last one used. When space that was handed out is
 * given up, generation_ goes up.
 */
#include "engine/render/TextureStore.h"

#include <algorithm>

#include "engine/render/Device.h"
#include "engine/scene/Scene.h"
#include "support/Log.h"

namespace engine {
namespace {

constexpr int LargestSharedArea = 512 * 512;
constexpr std::size_t IdleBytesKept = 8 << 20;

Vec2 SizeAt(const Texture& texture, int level) {
    return Vec2(texture.Width(), texture.Height()) / static_cast<float>(1 << level);
}

// A picture that cannot be read is reported once, and shows as nothing.
Pixels PixelsAt(const Texture& texture, int level) {
    try {
        Pixels pixels = texture.GetPixels();
        for (; level > 0; --level) pixels = pixels.Halved();
        if (!pixels.All().empty()) return pixels;
    } catch (const std::exception& exception) {
        support::Log::Exception(exception, "reading a texture");
    }
    return Pixels(1, 1);
}

// Repeats the outermost pixels once, so that filtering never reaches a neighbour on the sheet.
Pixels WithRim(const Pixels& pixels) {
    Pixels rimmed(pixels.Width() + 2, pixels.Height() + 2);
    for (int y = 0; y < rimmed.Height(); ++y) {
        const auto from = pixels.Row(std::clamp(y - 1, 0, pixels.Height() - 1));
        const auto to = rimmed.Row(y);
        std::ranges::copy(from, to.begin() + 1);
        to.front() = from.front();
        to.back() = from.back();
    }
    return rimmed;
}

}  // namespace

int TextureStore::LevelFor(float texelsPerPixel) {
    // Linear filtering stays smooth to a little over two texels a pixel, and is sharpest just below that.
    int level = 0;
    // At 5 texels a pixel the loop goes to 2.5 and then to 1.25, which gives level 2; the highest
    // level is 3.
    for (; level + 1 < Levels && texelsPerPixel > 2.3f; ++level) texelsPerPixel /= 2;
    return level;
}

void TextureStore::BeginPicture() {
    RecycleSheets();
    // Must run before picture_ goes up, since idle means not shown in the picture that has just
    // ended.
    DropIdleSingles();
    ++picture_;
}

Placement TextureStore::Place(const Texture& texture, int level) {
    auto& shared = shared_.at(level);
    if (const auto found = shared.find(texture.ContentId()); found != shared.end()) return found->second;

    const Vec2 size = SizeAt(texture, level);
    // The 2 leaves room for the rim: 1600 by 100 is too long for the small sheet, and 600 by 500
    // has too large an area.
    const bool large = std::max(size.x, size.y) > SmallSheet - 2 || size.x * size.y > LargestSharedArea;
    // DXT1 blocks go up as they are only at full size; a halved picture is decoded and may share a
    // sheet.
    const bool compressed = level == 0 && !texture.Dxt1Blocks().empty() && device_.KeepsDxt1();
    if (large || compressed) return PlaceAlone(texture, level);
    return shared[texture.ContentId()] = PutOnSheet(texture, level);
}

Placement TextureStore::PlaceAlone(const Texture& texture, int level) {
    Single& single = singles_.at(level)[texture.ContentId()];
    single.lastPicture = picture_;
    // An entry that has just been made has image 0, which means that nothing is uploaded yet.
    if (single.image != 0) return {.image = single.image, .opaque = single.opaque, .level = level};

    if (const auto blocks = texture.Dxt1Blocks(); level == 0 && !blocks.empty() && device_.KeepsDxt1()) {
        single.bytes = blocks.size();
        single.image = device_.CreateDxt1Image(texture.Width(), texture.Height(), blocks);
    } else {
        const Pixels pixels = PixelsAt(texture, level);
        single.bytes = pixels.All().size_bytes();
        single.opaque = std::ranges::all_of(pixels.All(), [](Rgba pixel) { return pixel.a == 255; });
        single.image = device_.CreateImage(pixels);
    }
    return {.image = single.image, .opaque = single.opaque, .level = level};
}

Placement TextureStore::PutOnSheet(const Texture& texture, int level) {
    const Pixels pixels = WithRim(PixelsAt(texture, level));
    const glm::ivec2 size(pixels.Width(), pixels.Height());
    // Ends at an empty sheet at the latest: Place lets through sides of at most 1518, which with
    // the rim fit even the small one.
    for (std::size_t index = 0;; ++index) {
        const int side = index == 0 ? SmallSheet : FullSheet;
        if (index == sheets_.size()) sheets_.push_back({device_.CreateImage(side, side)});
        Sheet& sheet = sheets_[index];
        const auto corner = sheet.Take(size, side);
        if (!corner) continue;
        device_.Write(sheet.image, corner->x, corner->y, pixels);
        // A picture that could not be read is a single pixel here, whatever size its texture
        // claims, so the smaller size counts.
        const Vec2 inner = glm::min(SizeAt(texture, level), Vec2(size - 2));
        return {.image = sheet.image,
                .offset = Vec2(*corner + 1) / Vec2(side),
                .scale = inner / Vec2(side),
                .level = level};
    }
}

std::optional<glm::ivec2> TextureStore::Sheet::Take(glm::ivec2 size, int side) {
    const int height = (size.y + 7) / 8 * 8;
    // A picture 33 high asks for 40 and takes a shelf from 40 to 60 high, so low pictures do not
    // use up high shelves.
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= height * 3 / 2 && candidate.used + size.x <= side;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + height > side) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, height});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

// Sheets that overflowed, or were filled by another scene, are emptied and fill again with just what is still shown.
void TextureStore::RecycleSheets() {
    // When a single picture fills the allowance, it is too small.
    if (std::exchange(justRecycled_, false)) sheetLimit_ = std::max(sheetLimit_, sheets_.size() + 1);
    const bool isNewScene = std::exchange(scene_, Scene::Name()) != Scene::Name();
    const bool overflowed = sheets_.size() > sheetLimit_;
    if (!isNewScene && !overflowed) return;
    ++generation_;

    for (; sheets_.size() > sheetLimit_; sheets_.pop_back()) device_.DeleteImage(sheets_.back().image);
    for (Sheet& sheet : sheets_) sheet.shelves.clear();
    for (auto& shared : shared_) shared.clear();
    // If the next picture alone then opens a third sheet, the limit goes from 2 to 4, and the
    // sheets are not emptied again for it.
    justRecycled_ = overflowed;
}

// Images that the last picture did not show are kept up to a budget, the most recently shown first.
void TextureStore::DropIdleSingles() {
    std::vector<Single> idle;
    for (const auto& singles : singles_) {
        for (const auto& [id, single] : singles) {
            if (single.lastPicture != picture_) idle.push_back(single);
        }
    }
    std::ranges::sort(idle, std::greater(), &Single::lastPicture);
    std::size_t bytes = 0;
    for (const Single& single : idle) {
        // Dropped images count as well, so once the budget is passed, all that follow go: of 5, 2,
        // 4 and 1 MB, the last two.
        bytes += single.bytes;
        if (bytes <= IdleBytesKept) continue;
        // GL may give its number to the next image.
        ++generation_;
        device_.DeleteImage(single.image);
        for (auto& singles : singles_) {
            std::erase_if(singles, [&](const auto& entry) { return entry.second.image == single.image; });
        }
    }
}

}  // namespace engine
