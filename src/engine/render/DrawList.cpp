/*
 * Turns meshes and stamps into projected vertices with final texture coordinates and colours, and
 * hands them to the batcher with the state they need. Both Add methods reduce the paint to a
 * Shading, fill vertices_, measure bounds_ against the innermost clip and then Submit. The scratch
 * members are overwritten by later calls, so nothing in them outlives an Add. For a mesh the order
 * of steps matters: leaving out back faces and choosing a texture level read projected positions,
 * and trimming reads finished vertices.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "engine/render/TextureStore.h"

namespace engine {
namespace {

// The material and the tint, boiled down to what each vertex needs.
struct Shading {
    // Under the Grey shader the material's own alpha is spent on greyness and put back to 1: with
    // gray 0 and alpha 0.25, gray becomes 1 - 1 * 0.25 = 0.75. The paint's tint comes in
    // afterwards, so its alpha still fades the result.
    explicit Shading(const Paint& paint) {
        const Material& material = paint.material ? *paint.material : Material::Default();
        tint = material.color;
        gray = material.gray;
        if (material.shader == Shader::Grey) gray = 1 - (1 - gray) * std::exchange(tint.a, 1.f);
        gray = std::clamp(gray, 0.f, 1.f);
        tint = tint * paint.tint;
        tint.a *= material.opacity;
        additive = material.shader == Shader::Additive;
    }

    // Less than half an 8-bit step of alpha would round to 0. The test is negated so that a NaN
    // counts as invisible too.
    bool Invisible() const { return !(tint.a >= 0.5f / 255); }
    Program PlainOrGrey() const { return gray > 0 ? Program::Grey : Program::Plain; }

    // Light that hides nothing is added, so both ways of blending share one GL state.
    Rgba Of(Color color) {
        if (color == last) return result;
        last = color;
        result = Premultiplied(color * tint);
        // Premultiplied blending keeps 1 - alpha of what is behind, so alpha 0 keeps all of it and
        // adds the colour.
        if (additive) result.a = 0;
        return result;
    }

    Color tint;
    float gray;
    bool additive;
    Color last{0, 0, 0, 0};
    Rgba result;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Halved more often, a picture's outline would no longer hold.
constexpr int OutlinedLevels = 1;

bool IsSolid(const GpuVertex& vertex) {
    return vertex.color.a == 255;
}

// The four corners of a quad, as Mesh::AddQuad makes it, that shows exactly the whole picture: the vertices at the
// texture coordinates (0, 0), (1, 0), (0, 1) and (1, 1). None for any other triangles.
std::optional<std::array<std::uint32_t, 4>> PictureCorners(const Mesh& mesh, std::span<const std::uint32_t> quad,
                                                           const TextureUse& use) {
    if (quad.size() != 6) return std::nullopt;
    const std::uint32_t first = quad[0];
    const std::array<std::uint32_t, 6> expected{first, first + 1, first + 2, first + 2, first + 3, first};
    if (!std::ranges::equal(quad, expected)) return std::nullopt;

    std::array<std::uint32_t, 4> corners{};
    int found = 0;
    for (std::uint32_t index = first; index < first + 4; ++index) {
        const Vec2 uv = use.offset + mesh.vertices[index].uv * use.scale;
        // A mirrored picture passes too: with offset 1 and scale -1, 0 and 1 change places, and
        // the slots follow the final coordinates. A part of a picture, say up to 0.5, is refused.
        if ((uv.x != 0 && uv.x != 1) || (uv.y != 0 && uv.y != 1)) return std::nullopt;
        const int slot = static_cast<int>(uv.x) + 2 * static_cast<int>(uv.y);
        found |= 1 << slot;
        corners.at(slot) = index;
    }
    if (found != 0b1111) return std::nullopt;
    // Only a parallelogram is the same under the boxes as under its two triangles.
    const auto position = [&](int slot) { return mesh.vertices[corners.at(slot)].position; };
    // In a parallelogram corners 0 and 3 add up to the same as 1 and 2. The slip allowed is a
    // ten-thousandth of the diagonal, 0.01 for a length of 100.
    const Vec3 skew = position(0) + position(3) - position(1) - position(2);
    const float reach = glm::length(position(3) - position(0));
    // Trim gives all new vertices the colour of one corner, which is right only if the four are
    // alike.
    const bool evenColor = std::ranges::all_of(
        corners, [&](std::uint32_t index) { return mesh.vertices[index].color == mesh.vertices[first].color; });
    if (!(glm::length(skew) <= reach * 1e-4f) || !evenColor) return std::nullopt;
    return corners;
}

// The outline's bounds, or the four boxes around its hole: the ones below and above it over the whole width.
std::vector<Rect> Boxes(const Outline& outline) {
    // For bounds from (0, 0) to (1, 1) and a hole from (0.2, 0.3) to (0.7, 0.8), the boxes are y 0
    // to 0.3 and 0.8 to 1 at full width, then x 0 to 0.2 and 0.7 to 1 beside the hole. They don't
    // overlap, so no pixel is blended twice.
    const Rect& all = outline.bounds;
    if (!outline.hole) return {all};
    const Rect& hole = *outline.hole;
    std::vector<Rect> boxes{Rect::FromCorners(all.Min(), {all.Max().x, hole.y}),
                            Rect::FromCorners({all.x, hole.Max().y}, all.Max()),
                            Rect::FromCorners({all.x, hole.y}, {hole.x, hole.Max().y}),
                            Rect::FromCorners({hole.Max().x, hole.y}, {all.Max().x, hole.Max().y})};
    std::erase_if(boxes, [](const Rect& box) { return !(box.width > 0 && box.height > 0); });
    return boxes;
}

// The determinant is twice the signed area times the three w, so it needs no division and holds
// even with a corner behind the eye. A triangle seen edge-on gives 0 and counts as not clockwise.
bool Clockwise(const Vec4& a, const Vec4& b, const Vec4& c) {
    return glm::determinant(glm::mat3(a.x, a.y, a.w, b.x, b.y, b.w, c.x, c.y, c.w)) < 0;
}

}  // namespace

// The first clip is the whole picture in pixels and stays at the bottom of the stack, where Submit
// takes it to mean no clip. The store and the batcher are held by reference and must outlive the
// list.
DrawList::DrawList(TextureStore& textures, Batcher& batcher, const View& view)
    : textures_(textures), batcher_(batcher), view_(view), clips_{{Vec2(0), view.size}} {}

void DrawList::Add(const Mesh& mesh, const Mat4& toWorld, const Paint& paint) {
    Shading shading(paint);
    if (shading.Invisible() || !Project(mesh, view_.worldToClip * toWorld)) return;
    if (paint.oneSided) KeepFrontFaces(mesh);
    const auto& triangles = paint.oneSided ? triangles_ : mesh.triangles;
    if (triangles.empty()) return;

    const Material& material = paint.material ? *paint.material : Material::Default();
    // The paint's texture replaces the material's, but material.main still supplies the offset and
    // scale.
    const Texture* texture = paint.texture ? paint.texture : material.main.texture.get();
    const bool blurred = material.shader == Shader::Blur;
    const Placement image = Place(mesh, texture ? *texture : Texture::White(), material.main, blurred);
    DrawState state{.program = shading.PlainOrGrey(), .image = image.image, .imageRepeats = image.repeats};

    // With a scale of 0, Map gives the offset whatever the vertex, so a blur hands its step to all
    // of them alike.
    Placement extra{.scale = Vec2(0)};
    if (blurred) {
        state.program = Program::Blur;
        extra.offset = material.blurStep;
    } else if (material.mask.texture) {
        extra = Place(mesh, *material.mask.texture, material.mask, false);
        state.program = Program::Masked;
        state.mask = extra.image;
        state.maskRepeats = extra.repeats;
    }

    for (std::size_t index = 0; index < vertices_.size(); ++index) {
        const Vertex& vertex = mesh.vertices[index];
        vertices_[index].uv = image.Map(vertex.uv);
        vertices_[index].color = shading.Of(vertex.color);
        vertices_[index].extra = Vec3(extra.Map(vertex.uv), shading.gray);
    }
    state.blends = !image.opaque || state.mask != 0 || !std::ranges::all_of(vertices_, IsSolid);
    const Outline* outline = texture ? texture->GetOutline() : nullptr;
    // A blur spreads colour beyond the outline, and a repeated picture has more than one, so
    // neither can be trimmed.
    const bool outlined = outline && !blurred && !image.repeats && image.level <= OutlinedLevels;
    // Where the picture has no outline, that of its mask will do: nothing shows where the mask is empty.
    const Outline* maskOutline = state.mask != 0 ? material.mask.texture->GetOutline() : nullptr;
    const bool masked = !outlined && maskOutline && !extra.repeats && extra.level <= OutlinedLevels;
    // Trim copies from vertices_, so it must follow the loop that completes them. If it replaces
    // no quad, the original triangles go out and keep their shared vertices.
    if ((outlined && Trim(mesh, triangles, material.main, *outline)) ||
        (masked && Trim(mesh, triangles, material.mask, *maskOutline))) {
        Submit(state, trimmed_);
    } else {
        Submit(state, bounds_, vertices_, triangles);
    }
}

void DrawList::Add(std::span<const Stamp> stamps, const Mat4& toWorld, const Paint& paint) {
    Shading shading(paint);
    if (shading.Invisible()) return;
    const Mat4 toClip = view_.worldToClip * toWorld;
    // All stamps lie in the plane z = 0, so one test of origin, up and right, the winding used
    // below, settles the facing for all of them.
    if (paint.oneSided && !Clockwise(toClip[3], toClip[3] + toClip[1], toClip[3] + toClip[0])) return;

    DrawState state{.program = shading.PlainOrGrey()};
    auto flush = [&] {
        if (!triangles_.empty() && Measure()) Submit(state, bounds_, vertices_, triangles_);
        vertices_.clear();
        triangles_.clear();
    };
    vertices_.clear();
    triangles_.clear();
    for (const Stamp& stamp : stamps) {
        const Placement place = textures_.Place(*stamp.texture);
        // This comes before the image changes, since flush submits what has gathered under the old
        // one. Stamps with images A, A, B, A make up to three submissions.
        if (place.image != state.image) flush();
        state.image = place.image;

        const auto first = static_cast<std::uint32_t>(vertices_.size());
        for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) triangles_.push_back(first + corner);
        const Vec4 origin = toClip[3] + toClip[0] * stamp.area.x + toClip[1] * stamp.area.y;
        const Vec4 right = toClip[0] * stamp.area.width;
        const Vec4 up = toClip[1] * stamp.area.height;
        const Rgba color = shading.Of(stamp.color);
        const Vec3 extra(0, 0, shading.gray);
        vertices_.push_back({view_.OnGrid(origin), place.offset, color, extra});
        vertices_.push_back({view_.OnGrid(origin + up), place.Map({0, 1}), color, extra});
        vertices_.push_back({view_.OnGrid(origin + up + right), place.offset + place.scale, color, extra});
        vertices_.push_back({view_.OnGrid(origin + right), place.Map({1, 0}), color, extra});
    }
    flush();
}

void DrawList::PushClip(const Rect& area, const Mat4& toWorld) {
    const PixelBox box = OnScreen(area, toWorld);
    // Edges go to the nearest whole pixel, 10.4 to 10 and 20.6 to 21. Cutting the box to the clip
    // around it means that a nested clip can only shrink; if nothing is left, Shows refuses
    // everything under it.
    clips_.push_back(PixelBox{glm::round(box.min), glm::round(box.max)}.Within(clips_.back()));
}

void DrawList::PopClip() {
    // The whole picture stays even after one PopClip too many, because front() and back() need an
    // entry.
    if (clips_.size() > 1) clips_.pop_back();
}

bool DrawList::InSight(const Rect& area, const Mat4& toWorld) const {
    return Shows(OnScreen(area, toWorld));
}

float DrawList::PixelsPerUnit(const Mat4& toWorld, Vec2 point) const {
    const Mat4 toClip = view_.worldToClip * toWorld;
    const Vec4 clip = toClip * Vec4(point, 0, 1);
    if (!(clip.w > 0)) return 0;
    // The derivative of position / w: a step along an axis changes w as well, hence the subtracted
    // term. Clip space is 2 wide, hence half the view's size. With w 1, an axis of (0.01, 0) that
    // leaves w alone and 800 pixels across, this is 0.01 * 400 = 4.
    auto along = [&](const Vec4& axis) {
        return glm::length((Vec2(axis) - Vec2(clip) * (axis.w / clip.w)) / clip.w * view_.size * 0.5f);
    };
    return std::max(along(toClip[0]), along(toClip[1]));
}

bool DrawList::Project(const Mesh& mesh, const Mat4& toClip) {
    if (mesh.triangles.empty()) return false;
    if (mesh.triangles.size() % 3 != 0 || std::ranges::max(mesh.triangles) >= mesh.vertices.size()) {
        throw std::out_of_range("The triangles of the mesh '" + mesh.name + "' do not match its vertices");
    }
    // Only the clip position is set here; the other fields may hold an earlier mesh's values until
    // Add fills them in.
    vertices_.resize(mesh.vertices.size());
    for (std::size_t index = 0; index < vertices_.size(); ++index) {
        vertices_[index].clip = view_.OnGrid(toClip * Vec4(mesh.vertices[index].position, 1));
    }
    return Measure();
}

// Finds the bounds of the vertices at hand and tells whether they can be seen.
bool DrawList::Measure() {
    bounds_ = {};
    for (const GpuVertex& vertex : vertices_) Extend(bounds_, vertex.clip);
    return Shows(bounds_);
}

bool DrawList::Shows(const PixelBox& box) const {
    const PixelBox seen = box.Within(clips_.back());
    return seen.min.x < seen.max.x && seen.min.y < seen.max.y;
}

void DrawList::Submit(DrawState state, const PixelBox& bounds, std::span<const GpuVertex> vertices,
                      std::span<const std::uint32_t> triangles) {
    // What lies wholly inside its clip needs none, and can share a batch with what is outside.
    state.clip = clips_.back().Contains(bounds) ? clips_.front() : clips_.back();
    batcher_.Add(state, bounds.Within(clips_.back()), vertices, triangles);
}

void DrawList::Submit(const DrawState& state, const Part& part) {
    // A hole as large as the outline's bounds leaves no triangles. Otherwise the bounds are
    // measured anew, for the boxes can miss a clip that the whole quad touched.
    if (part.triangles.empty()) return;
    PixelBox bounds;
    for (const GpuVertex& vertex : part.vertices) Extend(bounds, vertex.clip);
    if (Shows(bounds)) Submit(state, bounds, part.vertices, part.triangles);
}

// Replaces each quad that shows the whole outlined picture by the few boxes that cover its outline, and leaves out the
// rest of it, which is transparent. Other triangles are kept as they are. Returns whether any quad was replaced.
bool DrawList::Trim(const Mesh& mesh, std::span<const std::uint32_t> triangles, const TextureUse& use,
                    const Outline& outline) {
    trimmed_.vertices.clear();
    trimmed_.triangles.clear();
    bool replaced = false;
    const std::vector<Rect> boxes = Boxes(outline);
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        const auto quad = triangles.subspan(first, std::min<std::size_t>(6, triangles.size() - first));
        const auto corners = PictureCorners(mesh, quad, use);
        if (!corners) {
            // Only the first triangle is copied, with vertices of its own; the second is tried
            // again as the start of another quad.
            for (const std::uint32_t corner : quad.first(3)) {
                trimmed_.triangles.push_back(static_cast<std::uint32_t>(trimmed_.vertices.size()));
                trimmed_.vertices.push_back(vertices_[corner]);
            }
            continue;
        }
        // With the loop's own step, this passes over both triangles of the quad.
        first += 3;
        replaced = true;
        // By texture coordinates: (0, 0), (1, 0), (0, 1) and (1, 1).
        const std::array at{&vertices_[(*corners)[0]], &vertices_[(*corners)[1]], &vertices_[(*corners)[2]],
                            &vertices_[(*corners)[3]]};
        auto point = [&](Vec2 uv) {
            // Mixes along u, then along v: (0.25, 0.5) is the middle between the points a quarter
            // along two opposite edges. Clip positions are mixed undivided, w included, so a
            // tilted picture keeps its perspective.
            auto mix = [&](auto GpuVertex::* field) {
                return glm::mix(glm::mix(at[0]->*field, at[1]->*field, uv.x),
                                glm::mix(at[2]->*field, at[3]->*field, uv.x), uv.y);
            };
            return GpuVertex{mix(&GpuVertex::clip), mix(&GpuVertex::uv), at[0]->color, mix(&GpuVertex::extra)};
        };
        for (const Rect& box : boxes) {
            const auto start = static_cast<std::uint32_t>(trimmed_.vertices.size());
            for (const Vec2& uv : {box.Min(), Vec2(box.x, box.Max().y), box.Max(), Vec2(box.Max().x, box.y)}) {
                trimmed_.vertices.push_back(point(uv));
            }
            for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) trimmed_.triangles.push_back(start + corner);
        }
    }
    return replaced;
}

void DrawList::KeepFrontFaces(const Mesh& mesh) {
    triangles_.clear();
    for (auto corner = mesh.triangles.begin(); corner != mesh.triangles.end(); corner += 3) {
        if (Clockwise(vertices_[corner[0]].clip, vertices_[corner[1]].clip, vertices_[corner[2]].clip)) {
            triangles_.insert(triangles_.end(), corner, corner + 3);
        }
    }
}

PixelBox DrawList::OnScreen(const Rect& area, const Mat4& toWorld) const {
    const Mat4 toClip = view_.worldToClip * toWorld;
    PixelBox box;
    for (const float x : {area.x, area.x + area.width}) {
        for (const float y : {area.y, area.y + area.height}) Extend(box, toClip * Vec4(x, y, 0, 1));
    }
    return box;
}

void DrawList::Extend(PixelBox& box, const Vec4& clip) const {
    // An edge that runs past the eye may cross any part of the picture.
    if (!(clip.w > 0)) {
        // This is a pixel larger than the picture on each side, so no clip contains it and Submit
        // keeps the current one.
        box = box.Joined({Vec2(-1), view_.size + 1.f});
        return;
    }
    const Vec2 pixel = view_.ToPixels(clip);
    box = box.Joined({pixel, pixel});
}

// Texels per pixel on the mesh's largest triangle, along the texture's axis that is shrunk the least.
float DrawList::Shrinkage(const Mesh& mesh, Vec2 texels) const {
    float largest = 0;
    float shrinkage = 1;
    for (auto corner = mesh.triangles.begin(); corner != mesh.triangles.end(); corner += 3) {
        auto pixel = [&](int index) { return view_.ToPixels(vertices_[corner[index]].clip); };
        const Vec2 origin = pixel(0), p = pixel(1) - origin, q = pixel(2) - origin;
        const float area = std::abs(Cross(p, q));
        if (!(area > largest)) continue;
        largest = area;

        auto texel = [&](int index) { return mesh.vertices[corner[index]].uv * texels; };
        const Vec2 s = texel(1) - texel(0), t = texel(2) - texel(0);
        // These are the pixel steps for one texel along u and v, both multiplied by Cross(s, t).
        // Dividing by the longer one picks the axis that is shrunk the least. A square picture of
        // 256 texels on 64 pixels gives 65536 / 16384 = 4.
        const float longest = std::max(glm::length(p * t.y - q * s.y), glm::length(q * s.x - p * t.x));
        shrinkage = longest > 0 ? std::abs(Cross(s, t)) / longest : 1;
    }
    return shrinkage;
}

// The result takes the mesh's own texture coordinates.
Placement DrawList::Place(const Mesh& mesh, const Texture& texture, const TextureUse& use, bool alone) {
    if (texture.Width() == 1 && texture.Height() == 1) {
        const Placement dot = textures_.Place(texture);
        // Scale 0 puts every coordinate in the middle of the single texel, so a dot never has to
        // repeat.
        return {dot.image, dot.Map(Vec2(0.5f)), Vec2(0)};
    }
    PixelBox range;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec2 uv = use.offset + vertex.uv * use.scale;
        range = range.Joined({uv, uv});
    }
    constexpr float Slack = 1e-4f;
    // Whole tiles are taken off, so coordinates from 2 to 3 become 0 to 1 and don't count as
    // repeating, while 0 to 3 do. The slack forgives rounding: a least value of 1.99995 still
    // starts at tile 2.
    const Vec2 tile = glm::floor(range.min + Slack);
    const bool repeats = glm::any(glm::greaterThan(range.max - tile, Vec2(1 + Slack)));

    const Vec2 texels = Vec2(texture.Width(), texture.Height()) * use.scale;
    const int level = alone ? 0 : TextureStore::LevelFor(Shrinkage(mesh, texels));
    // Reading past the edge in a shared image would show its neighbours, so a repeating or blurred
    // picture is placed alone.
    const Placement place = alone || repeats ? textures_.PlaceAlone(texture, level) : textures_.Place(texture, level);
    // Folds two mappings into one. Placement offset 0.25 and scale 0.5 with use offset 0.5, scale
    // 0.25 and tile 0 give offset 0.5 and scale 0.125.
    return {place.image, place.Map(use.offset - tile), place.scale * use.scale, repeats, place.opaque, level};
}

}  // namespace engine
