/*
 * Draws the batcher's triangles through OpenGL ES 3 and owns the GL objects for it: one vertex
 * buffer, one framebuffer, two samplers, and programs that are built when first used. Begin
 * chooses a target and its size, on which the drawing, reading and showing methods then rely. Draw
 * and Redraw write all corners into the buffer with Upload, then DrawWithin issues a call for each
 * batch that reaches the region, after Use has set its state. Much rests on GL's own bindings,
 * such as the vertex buffer that stays bound from the constructor on.
 */
#include "engine/render/Device.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
// The extensions need the core header first.
#include <GLES2/gl2ext.h>

namespace engine {
namespace {

// Full precision throughout: software renderers are slower with less.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";

// Corners arrive in clip space already, so nothing is transformed here. The locations must match
// those that the constructor declares.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 clipIn;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec3 extraIn;
out vec2 uv;
out vec4 color;
out vec3 extra;
void main() {
    gl_Position = clipIn;
    uv = uvIn;
    color = colorIn;
    extra = extraIn;
})";

// Greyed mixes towards the brightness by extra.z: 0 keeps the colour and 1 leaves only grey. Pair
// adds two samples at equal distances on either side, with extra.xy as the step between them.
constexpr std::string_view FragmentHead = R"(
uniform sampler2D image, mask;
in vec2 uv;
in vec4 color;
in vec3 extra;
out vec4 result;
vec4 Greyed(vec4 c) { return vec4(mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), extra.z), c.a); }
vec4 Pair(float steps) { return texture(image, uv - extra.xy * steps) + texture(image, uv + extra.xy * steps); }
)";

std::string_view FragmentColor(Program program) {
    switch (program) {
        case Program::Plain: return "texture(image, uv) * color";
        case Program::Grey: return "Greyed(texture(image, uv) * color)";
        // Colours are premultiplied, so the mask's alpha scales all four channels and not alpha
        // alone.
        case Program::Masked: return "Greyed(texture(image, uv) * color) * texture(mask, extra.xy).a";
        // The weights add up to one, 0.22 + 2 * (0.19 + 0.13 + 0.07), so a blur neither brightens
        // nor darkens.
        case Program::Blur:
            return "(texture(image, uv) * 0.22 + Pair(1.0) * 0.19 + Pair(2.0) * 0.13 + Pair(3.0) * 0.07) * color";
    }
    return {};
}

// Does not ask whether the shader compiled: a program with a broken shader fails to link, and
// Build reports that.
void Attach(GLuint program, GLenum stage, std::string_view body) {
    const std::string source = std::string(Preamble).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks it for deletion: GL keeps a shader for as long as it is attached to a program.
    glDeleteShader(shader);
}

GLuint Build(Program kind) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VertexShader);
    Attach(program, GL_FRAGMENT_SHADER,
           std::string(FragmentHead).append("void main() { result = ").append(FragmentColor(kind)).append("; }"));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(std::string("A shader was refused: ") + reason);
    }
    // glUniform1i writes to the program in use, so this must come first.
    glUseProgram(program);
    // Use binds masks to unit 1. The image sampler stays at its initial value, unit 0, and a
    // program without a mask gives location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program, "mask"), 1);
    return program;
}

// A sampler bound to a unit overrides the texture's own parameters, so one image can be clamped in
// one batch and repeated in the next.
GLuint CreateSampler(GLint wrap) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    return sampler;
}

GLuint NewBoundImage() {
    GLuint image = 0;
    glGenTextures(1, &image);
    glBindTexture(GL_TEXTURE_2D, image);
    // GL's default filter expects mipmaps, and without them the texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return image;
}

// Records the buffer bound at this moment, so the vertex buffer must be bound before. Types other
// than float are normalised: a colour byte of 255 reaches the shader as 1.
void DeclareAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer in a pointer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(GpuVertex), reinterpret_cast<void*>(offset));
}

// A state that Device::Prepare draws in. A software renderer builds anew for a texture whose sides are powers of two or
// not, so `sample` gives that: bit 0 for the width, bit 1 for the height.
struct Rehearsal {
    Program program;
    bool blends;
    bool repeats;
    int sample;
};

// What the game's screens draw in, the most used first: each program on a sheet, whose sides are never powers of two,
// a solid background, and patterns. The blur is left out: it only draws into images, never onto the screen.
constexpr Rehearsal Rehearsals[]{
    {Program::Plain, true, false, 0},  {Program::Plain, false, false, 0}, {Program::Grey, true, false, 0},
    {Program::Masked, true, false, 0}, {Program::Plain, false, true, 3},  {Program::Plain, true, true, 3},
    {Program::Plain, false, true, 1},  {Program::Plain, true, true, 1},   {Program::Plain, false, true, 2},
    {Program::Plain, true, true, 2},   {Program::Plain, false, true, 0},  {Program::Plain, true, true, 0},
};

// A plain substring search, so a longer name that contains the word matches too. glGetString may
// give null, which counts as no match.
bool Mentions(GLenum name, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

}  // namespace

Device::Device() {
    const bool software = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe");
    // Software renderers are left out even where they list the extension.
    keepsDxt1_ = !software && Mentions(GL_EXTENSIONS, "GL_EXT_texture_compression_dxt1");

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    DeclareAttribute(0, 4, GL_FLOAT, offsetof(GpuVertex, clip));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, uv));
    DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    DeclareAttribute(3, 3, GL_FLOAT, offsetof(GpuVertex, extra));

    glGenFramebuffers(1, &framebuffer_);
    clamping_ = CreateSampler(GL_CLAMP_TO_EDGE);
    repeating_ = CreateSampler(GL_REPEAT);
    // For premultiplied colours: the source is added as it is, over what its alpha lets through of
    // the target.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

// Without pixels GL only reserves the storage; the contents are undefined until they are written
// or drawn.
unsigned Device::CreateImage(int width, int height) {
    return Allocate(width, height, nullptr);
}

unsigned Device::CreateImage(const Pixels& pixels) {
    return Allocate(pixels.Width(), pixels.Height(), pixels.All().data());
}

// DXT1 packs each 4 by 4 block into 8 bytes, so a 64 by 64 image needs 2048 bytes; GL refuses any
// other size of data.
unsigned Device::CreateDxt1Image(int width, int height, std::span<const std::uint8_t> blocks) {
    const GLuint image = NewBoundImage();
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, width, height, 0,
                           static_cast<GLsizei>(blocks.size()), blocks.data());
    return image;
}

void Device::Write(unsigned image, int x, int y, const Pixels& pixels) {
    glBindTexture(GL_TEXTURE_2D, image);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.All().data());
}

void Device::DeleteImage(unsigned image) {
    // GL may hand the same name to a later image, which Begin would then take for one already
    // attached.
    if (image == attached_) attached_ = 0;
    glDeleteTextures(1, &image);
}

// Target 0 is the screen. All images share one framebuffer, and the attachment changes only when
// the target does.
void Device::Begin(unsigned target, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, target == 0 ? 0 : framebuffer_);
    if (target != 0 && target != attached_) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
        attached_ = target;
    }
    glViewport(0, 0, width, height);
    width_ = width;
    height_ = height;
}

void Device::Clear(Color color) {
    // glClear obeys the scissor, which the last draw may have left on a small box.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

int Device::Draw(const Batcher& batcher) {
    Upload(batcher);
    return DrawWithin(batcher, {Vec2(0), Vec2(width_, height_)});
}

int Device::Redraw(const Batcher& batcher, std::span<const PixelBox> regions, Color background) {
    // Nothing changed, so even the upload is spared.
    if (regions.empty()) return 0;
    // A driver clears part of a target by drawing in a state of its own, which it would have to build first, and keep.
    // Filling the part in a state that the screens use anyway costs nothing more.
    if (blank_ == 0) blank_ = CreateImage(Pixels(3, 3, {255, 255, 255, 255}));
    const Rgba color = Premultiplied(background.WithAlpha(1));
    // Two triangles over the whole target. Each corner samples the middle of the white image, so
    // the fill has exactly the background's colour.
    std::array<GpuVertex, 6> fillCorners{};
    std::ranges::transform(
        std::array{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}, fillCorners.begin(),
        [&](Vec2 corner) { return GpuVertex{.clip = {corner, 0, 1}, .uv = Vec2(0.5f), .color = color}; });
    Upload(batcher, fillCorners);
    // The fill lies behind the corners of all batches: with 300 of those, it starts at 300 and the
    // buffer holds 306.
    const auto fill = static_cast<GLint>(corners_.size() - fillCorners.size());

    const PixelBox whole{Vec2(0), Vec2(width_, height_)};
    // Plain, unblended and clamped, on an image with sides of three: the same state as the second
    // of the Rehearsals.
    const DrawState filling{.image = blank_, .blends = false, .clip = whole};
    int calls = 0;
    for (const PixelBox& region : regions) {
        if (region.Contains(whole)) {
            Clear(background.WithAlpha(1));
        } else {
            // The fill covers the whole target; the scissor cuts it down to the region. It must
            // come before the batches, which blend over it.
            Use(filling, region);
            glDrawArrays(GL_TRIANGLES, fill, 6);
            ++calls;
        }
        calls += DrawWithin(batcher, region);
    }
    return calls;
}

// The image must have the size given to the last Begin, since that size serves for both sides of
// the copy.
void Device::Show(unsigned image) {
    const glm::ivec2 size(width_, height_);
    Begin(image, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    // Begin bound the image's framebuffer for reading and drawing alike. Only the drawing side
    // moves to the screen, so the image remains the source.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the screen as the target for whatever is drawn next.
    Begin(0, size.x, size.y);
}

// Corners are written out, not indexed: only then does a software renderer recognise rectangles.
void Device::Upload(const Batcher& batcher, std::span<const GpuVertex> after) {
    corners_.clear();
    for (const auto& batch : batcher.Batches()) {
        // Batch after batch without gaps, the order by which DrawWithin counts its offsets.
        for (const std::uint32_t index : batch.triangles) corners_.push_back(batcher.Vertices()[index]);
    }
    corners_.insert(corners_.end(), after.begin(), after.end());
    if (!corners_.empty()) {
        glBufferData(GL_ARRAY_BUFFER, std::span(corners_).size_bytes(), corners_.data(), GL_STREAM_DRAW);
    }
}

int Device::DrawWithin(const Batcher& batcher, const PixelBox& region) {
    int calls = 0;
    GLint first = 0;
    for (const auto& batch : batcher.Batches()) {
        const auto count = static_cast<GLsizei>(batch.triangles.size());
        if (batch.Reaches(region)) {
            Use(batch.state, region);
            glDrawArrays(GL_TRIANGLES, first, count);
            ++calls;
        }
        // Advances past skipped batches too, since their corners are in the buffer all the same:
        // after batches of 6 and 12 the third starts at 18, drawn or not.
        first += count;
    }
    return calls;
}

Pixels Device::Read() {
    Pixels pixels(width_, height_);
    // Reads from the target of the last Begin, with the bottom row first, and waits until the
    // drawing into it is done.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.All().data());
    return pixels;
}

void Device::Finish() {
    glFinish();
}

// Rehearses one state in each call, so the cost of building can be spread, and returns false once
// none is left. It draws into the current target and may change its bottom left pixel, so Begin
// must come before it.
bool Device::Prepare() {
    if (prepared_ == std::size(Rehearsals)) return false;
    const Rehearsal& next = Rehearsals[prepared_++];
    auto sample = [&](int kind) {
        unsigned& image = samples_.at(kind);
        // Each kind is created once and shared by the rehearsals that name it. Kind 1 is 4 wide
        // and 3 high, kind 2 the reverse, and kind 3 is 4 by 4.
        if (image == 0) image = CreateImage(Pixels(kind & 1 ? 4 : 3, kind & 2 ? 4 : 3));
        return image;
    };
    const DrawState state{.program = next.program,
                          .image = sample(next.sample),
                          .mask = next.program == Program::Masked ? sample(0) : 0,
                          .imageRepeats = next.repeats,
                          .blends = next.blends,
                          .clip = {Vec2(0), Vec2(1)}};
    // A triangle over the whole target, of which the clip leaves one pixel.
    const GpuVertex corners[]{{.clip = {-1, -1, 0, 1}}, {.clip = {3, -1, 0, 1}}, {.clip = {-1, 3, 0, 1}}};
    Batcher batcher;
    batcher.Add(state, state.clip, corners, std::array<std::uint32_t, 3>{0, 1, 2});
    Draw(batcher);
    // After the last state the sample images have no more use; the programs stay for real drawing.
    if (prepared_ == std::size(Rehearsals)) {
        for (unsigned& image : samples_) DeleteImage(std::exchange(image, 0));
    }
    return true;
}

unsigned Device::Allocate(int width, int height, const Rgba* pixels) {
    const GLuint image = NewBoundImage();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return image;
}

void Device::Use(const DrawState& state, const PixelBox& region) {
    unsigned& program = programs_.at(static_cast<std::size_t>(state.program));
    // The first draw with a program pays for compiling it, unless Prepare has already done so.
    if (program == 0) program = Build(state.program);
    glUseProgram(program);
    (state.blends ? glEnable : glDisable)(GL_BLEND);

    auto bind = [&](GLuint unit, GLuint image, bool repeats) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, image);
        glBindSampler(unit, repeats ? repeating_ : clamping_);
    };
    // The mask goes first so that unit 0 is the active one afterwards. Images created or written
    // between draws then displace only the binding of unit 0, which each Use sets again.
    if (state.mask != 0) bind(1, state.mask, state.maskRepeats);
    bind(0, state.image, state.imageRepeats);

    Scissor(state.clip.Within(region));
}

void Device::Scissor(const PixelBox& box) {
    // Fractions are cut off at both ends: a box from 10.7 to 20.9 becomes 10 to 20, a size of 10.
    const glm::ivec2 corner(box.min);
    // Boxes that do not meet leave a maximum below the minimum. GL rejects a negative size and
    // would keep the old scissor, while zero draws nothing.
    const glm::ivec2 size = glm::max(glm::ivec2(box.max) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
    (corner == glm::ivec2(0) && size == glm::ivec2(width_, height_) ? glDisable : glEnable)(GL_SCISSOR_TEST);
}

}  // namespace engine
