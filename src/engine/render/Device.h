#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Pixels.h"

namespace engine {

// All use of OpenGL ES 3. It needs a current context for as long as it lives, and what it makes goes with that
// context. Images are named by number; 0 as a target is the window.
class Device {
public:
    Device();

    // Whether DXT1 data is best handed over as it is. A software renderer would decode it anew for every pixel.
    bool KeepsDxt1() const { return keepsDxt1_; }

    unsigned CreateImage(int width, int height);
    unsigned CreateImage(const Pixels& pixels);
    unsigned CreateDxt1Image(int width, int height, std::span<const std::uint8_t> blocks);
    void Write(unsigned image, int x, int y, const Pixels& pixels);
    void DeleteImage(unsigned image);

    // Makes `target` the image that the calls below work on.
    void Begin(unsigned target, int width, int height);
    void Clear(Color color);
    // Returns how many draw calls it took.
    int Draw(const Batcher& batcher);
    // The same inside `regions` alone, each cleared to `background` first.
    int Redraw(const Batcher& batcher, std::span<const PixelBox> regions, Color background);
    // Copies all of `image`, which has the target's size, onto the window, which then becomes the target.
    void Show(unsigned image);
    Pixels Read();
    // Waits until everything has been drawn.
    void Finish();

    // A software renderer builds code for each state that it is asked to draw in, when it is first asked, and that
    // can hold up a frame for a long moment. This draws one more of the states that the game's screens use, as a
    // speck on the pixel at the target's origin, to be drawn over. Returns whether it drew.
    bool Prepare();

private:
    unsigned Allocate(int width, int height, const Rgba* pixels);
    // The batches' corners, and then `after`.
    void Upload(const Batcher& batcher, std::span<const GpuVertex> after = {});
    int DrawWithin(const Batcher& batcher, const PixelBox& region);
    void Use(const DrawState& state, const PixelBox& region);
    void Scissor(const PixelBox& box);

    bool keepsDxt1_ = false;
    unsigned framebuffer_ = 0;
    unsigned attached_ = 0;  // The image that the framebuffer draws into.
    unsigned clamping_ = 0;
    unsigned repeating_ = 0;
    std::array<unsigned, 4> programs_{};  // By Program; each is compiled when it is first needed.
    std::size_t prepared_ = 0;
    std::array<unsigned, 4> samples_{};
    unsigned blank_ = 0;  // White, to fill with a colour.  // Images for Prepare, by whether their width and height are
                          // powers of two.
    int width_ = 0;
    int height_ = 0;
    std::vector<GpuVertex> corners_;
};

}  // namespace engine
