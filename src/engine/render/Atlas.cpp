/*
 * Finds sprites by name in an atlas, whose JSON index says which rectangle of which page file each
 * one is. The first Find reads the index and builds every sprite, each with a texture of its own
 * made from a Cutout. Page files are raw rows of Rgba without a header, so a Cutout can seek
 * straight to its part.
 */
#include "engine/render/Atlas.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/templates/Assets.h"
#include "support/Json.h"

namespace engine::Atlas {
namespace {

using Index = std::map<std::string, std::shared_ptr<Sprite>, std::less<>>;

// A rectangle of a page file, whose top row comes first.
struct Cutout {
    std::filesystem::path page;
    // All in pixels, with left and top counted from the page's top left corner.
    int pageWidth, left, top, width, height;

    // Needs nothing but the fields it carries, so it can be called at any time while the page file
    // is there.
    Pixels operator()() const {
        std::ifstream file;
        // Set before opening, where it takes effect: each row is read straight into the pixels,
        // with no buffer filled beyond it.
        file.rdbuf()->pubsetbuf(nullptr, 0);
        file.open(page, std::ios::binary);
        Pixels pixels(width, height);
        for (int y = 0; y < height; ++y) {
            // Pixels counts its rows from the bottom, the page from the top.
            const auto row = pixels.Row(height - 1 - y);
            // With a page 1024 wide, left 10 and top 3, row y = 2 starts at pixel 5 * 1024 + 10 =
            // 5130. Widening first keeps the product from overflowing an int.
            file.seekg((std::streamoff{top + y} * pageWidth + left) * std::streamoff{sizeof(Rgba)});
            file.read(reinterpret_cast<char*>(row.data()), static_cast<std::streamsize>(row.size_bytes()));
        }
        // One check is enough, since a failed open, seek or short read leaves the stream failed.
        if (!file) throw std::runtime_error("The atlas page " + page.filename().string() + " could not be read");
        return pixels;
    }
};

template <class Vector>
Vector ReadVector(const support::Json& list) {
    // Takes as many numbers as the vector has components, and ignores further ones.
    Vector vector;
    for (int index = 0; index < Vector::length(); ++index) vector[index] = list.Items().at(index).AsFloat();
    return vector;
}

// A box of texels, counted from the bottom left corner, in texture coordinates.
Rect ReadBox(const support::Json& box, Vec2 size) {
    // In a sprite of 64 by 64, the box 0, 16, 32, 64 runs from (0, 0.25) to (0.5, 1).
    const Vec4 corners = ReadVector<Vec4>(box);
    return Rect::FromCorners(Vec2(corners.x, corners.y) / size, Vec2(corners.z, corners.w) / size);
}

std::shared_ptr<const Outline> ReadOutline(const support::Json& entry, Vec2 size) {
    const support::Json* outline = entry.Find("outline");
    if (!outline) return nullptr;
    const support::Json* hole = outline->Find("hole");
    return std::make_shared<const Outline>(Outline{.bounds = ReadBox((*outline)["bounds"], size),
                                                   .hole = hole ? std::optional(ReadBox(*hole, size)) : std::nullopt});
}

Index ReadIndex() {
    const auto file = Assets::Locate("atlas/index", ".json");
    // Without an index the atlas is empty, and Find gives null for every name.
    if (!file) return {};
    const auto json = support::Json::Parse(Assets::ReadFile("atlas/index", ".json").value());

    Index index;
    for (const auto& [name, entry] : json["sprites"].Members()) {
        const support::Json& page = json["pages"].Items().at(entry["page"].AsInt());
        const Cutout cutout{.page = file->parent_path() / page["file"].AsString(),
                            .pageWidth = page["width"].AsInt(),
                            .left = entry["x"].AsInt(),
                            .top = entry["y"].AsInt(),
                            .width = entry["w"].AsInt(),
                            .height = entry["h"].AsInt()};
        auto texture = std::make_shared<Texture>(cutout.width, cutout.height, cutout);
        // Measured against the sprite and not the page, as the texture holds the cutout alone.
        texture->SetOutline(ReadOutline(entry, Vec2(cutout.width, cutout.height)));
        index[name] = std::make_shared<Sprite>(Sprite{
            .texture = std::move(texture),
            .pivot = ReadVector<Vec2>(entry["pivot"]),
            .border = ReadVector<Vec4>(entry["border"]),
            .scale = entry["scale"].AsFloat(),
            .name = name,
        });
    }
    return index;
}

}  // namespace

std::shared_ptr<Sprite> Find(std::string_view name) {
    // Read once, even when threads race for it. Should reading throw, the next call tries again.
    // All callers share the same Sprite objects.
    static const Index index = ReadIndex();
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

}  // namespace engine::Atlas
