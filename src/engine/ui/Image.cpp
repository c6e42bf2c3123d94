/*
 * Builds the triangles of a picture: AddPicture lays out quads for the mode, then PopulateMesh
 * cuts them to the fill amount and mirrors them last. TakeChanges has to run before that, as it
 * gathers into shape_ the sprite's measures, the shown part and the flip that both read;
 * MeshGraphic::CurrentMesh keeps this order.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/ReadingDirection.h"

namespace engine {
namespace {

// A stretch of one axis, in space and in the texture.
struct Span {
    float from, to, uvFrom, uvTo;
};

Rect Centred(Vec2 centre, Vec2 size) {
    return Rect::FromCorners(centre - size / 2.f, centre + size / 2.f);
}

// Splits an axis into two border spans and the tiles between them, the last one cut short. For a
// length of 105, 30 pixels, borders of 10 and one unit per pixel, the middle runs from 10 to 95:
// eight tiles of 10, then one from 90 to 95 whose texture stretch ends at 1/2 instead of 2/3.
std::vector<Span> TileAxis(float start, float length, float low, float high, float pixels, float unitsPerPixel) {
    constexpr float MostTiles = 64;
    const float end = start + length;
    // A picture without borders repeats by itself.
    if (low + high <= 0) return {{start, end, 0, length / (pixels * unitsPerPixel)}};

    // Borders that do not fit shrink until they meet: 10 + 10 pixels in a length of 10 get a scale
    // of 0.5, which leaves no room for tiles.
    const float borderScale = std::min(unitsPerPixel, length / (low + high));
    const Span middle{start + low * borderScale, end - high * borderScale, low / pixels, 1 - high / pixels};
    const float room = middle.to - middle.from;
    // The second term limits the number of tiles, and keeps `tile` above 0 when the borders take
    // up the whole picture; the loop below would otherwise never end.
    const float tile = std::max((pixels - low - high) * unitsPerPixel, room / MostTiles);
    std::vector<Span> spans{{start, middle.from, 0, middle.uvFrom}, {middle.to, end, middle.uvTo, 1}};
    // The small tolerance keeps rounding from adding a sliver of a tile at the end.
    for (int index = 0; room > 0 && index * tile < room - 0.01f; ++index) {
        const float from = middle.from + index * tile;
        const float to = std::min(from + tile, middle.to);
        spans.push_back({from, to, middle.uvFrom, Lerp(middle.uvFrom, middle.uvTo, (to - from) / tile)});
    }
    return spans;
}

void AddTiled(Mesh& mesh, const Rect& area, const Sprite& sprite, float unitsPerPixel) {
    const Vec2 pixels = sprite.PixelSize();
    const auto columns = TileAxis(area.x, area.width, sprite.border[0], sprite.border[2], pixels.x, unitsPerPixel);
    for (const Span& y : TileAxis(area.y, area.height, sprite.border[1], sprite.border[3], pixels.y, unitsPerPixel)) {
        for (const Span& x : columns) {
            mesh.AddQuad(Rect::FromCorners({x.from, y.from}, {x.to, y.to}),
                         Rect::FromCorners({x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}));
        }
    }
}

// Cuts upright quads down to `window`; those outside it are left without an area.
void Crop(Mesh& mesh, const Rect& window) {
    for (std::size_t first = 0; first < mesh.vertices.size(); first += 4) {
        // Copies, because the loop moves these very vertices while the shares must come from the
        // uncut corners. A quad from 0 to 100 that is cut at 40 gets a texture coordinate 0.4 of
        // the way along.
        const Vertex low = mesh.vertices[first];
        const Vertex high = mesh.vertices[first + 2];
        for (Vertex& vertex : std::span(mesh.vertices).subspan(first, 4)) {
            for (int axis = 0; axis < 2; ++axis) {
                float& at = vertex.position[axis];
                at = std::clamp(at, window.Min()[axis], window.Max()[axis]);
                const float share = InverseLerp(low.position[axis], high.position[axis], at);
                vertex.uv[axis] = Lerp(low.uv[axis], high.uv[axis], share);
            }
        }
    }
}

// Replaces the picture by a fan of `turns` of a full turn around its centre; positive is clockwise.
void CutToSector(Mesh& mesh, float turns) {
    const Vertex low = mesh.vertices.front();
    const Vertex high = mesh.vertices[mesh.vertices.size() - 2];
    const auto add = [&](Vec2 offset) {
        const Vec2 share = (offset + 1.f) / 2.f;
        mesh.vertices.push_back(
            {glm::mix(low.position, high.position, Vec3(share, 0)), glm::mix(low.uv, high.uv, share)});
    };
    mesh.Clear();
    add({0, 0});
    // Steps of an eighth of a turn put a rim point on each corner that the sector passes. For 0.3
    // turns the steps are 0, 1/8, 2/8 and then 0.3, cut down from 3/8.
    for (std::uint32_t eighth = 0; eighth <= std::ceil(std::abs(turns) * 8); ++eighth) {
        const float angle =
            std::copysign(std::min(eighth / 8.f, std::abs(turns)), turns) * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger part moves the point from the circle out to the square: (0.71,
        // 0.71) becomes the corner (1, 1).
        add(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        // Vertex 0 is the centre and rim point n is vertex n + 1, so this joins the previous rim
        // point to the new one.
        if (eighth > 0) mesh.triangles.insert(mesh.triangles.end(), {0, eighth, eighth + 1});
    }
}

}  // namespace

DESCRIBE_COMPONENT(Image, MeshGraphic) {
    FIELDS(sprite, mode, spriteScale, mirror, fillFrom, sweep);
    type.Property<&Image::FillAmount, &Image::SetFillAmount>("fillAmount");
}

DESCRIBE_COMPONENT(RawImage, MeshGraphic) {
    FIELDS(texture, uvRect);
}

const Texture* Image::MainTexture() const {
    return sprite ? sprite->texture.get() : nullptr;
}

bool Image::TakeChanges() {
    Shape shape{.mode = mode, .sweep = sweep, .shown = {0, 0, 1, 1}};
    shape.flipped = mirror && ReadingDirection::IsRightToLeft();
    // At a full fill `shown` stays whole, so a change of fillFrom alone rebuilds nothing then.
    if (fillAmount_ < 1) shape.shown = GrownFrom(fillFrom, fillAmount_);
    if (sprite) {
        shape.pixels = sprite->PixelSize();
        shape.border = sprite->border;
        shape.unitsPerPixel = spriteScale / sprite->scale;
    }
    return std::exchange(shape_, shape) != shape;
}

void Image::PopulateMesh(Mesh& mesh) {
    const Rect area = Area();
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(area.width > 0 && area.height > 0) || fillAmount_ == 0) return;
    AddPicture(mesh, area);
    if (mesh.vertices.empty()) return;

    if (fillAmount_ < 1 && sweep != Sweep::None) {
        CutToSector(mesh, sweep == Sweep::Clockwise ? fillAmount_ : -fillAmount_);
    } else if (fillAmount_ < 1) {
        Rect shown = shape_.shown;
        // The mirroring below turns the cut around as well, so the window is turned beforehand: 0
        // to 0.3 becomes 0.7 to 1, and ends up at 0 to 0.3 again.
        if (shape_.flipped) shown.x = 1 - shown.Max().x;
        Crop(mesh, Rect::FromCorners(area.Min() + area.Size() * shown.Min(), area.Min() + area.Size() * shown.Max()));
    }
    if (!shape_.flipped) return;
    for (Vertex& vertex : mesh.vertices) vertex.position.x = 2 * area.Center().x - vertex.position.x;
}

void Image::AddPicture(Mesh& mesh, const Rect& area) const {
    // Without a usable scale there are no picture measures to go by, and the division below would
    // have no meaning; the whole area is filled instead.
    if (!sprite || !(shape_.unitsPerPixel > 0)) return mesh.AddQuad(area);
    const Vec2 scale = area.Size() / shape_.pixels;
    switch (mode) {
        case Mode::Sliced: return mesh.AddSliced(area, *sprite, shape_.unitsPerPixel);
        case Mode::Stretch: return mesh.AddQuad(area);
        case Mode::Tiled: return AddTiled(mesh, area, *sprite, shape_.unitsPerPixel);
        case Mode::Fit: return mesh.AddQuad(Centred(area.Center(), shape_.pixels * std::min(scale.x, scale.y)));
        // Crops through the texture coordinates: a 200 x 100 picture in a 100 x 100 area has
        // scales 0.5 and 1, so the middle half of its width shows. Fit would draw it 100 x 50.
        case Mode::Cover: return mesh.AddQuad(area, Centred(Vec2(0.5f), scale / std::max(scale.x, scale.y)));
    }
}

}  // namespace engine
