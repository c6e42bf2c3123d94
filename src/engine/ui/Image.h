#pragma once

#include <memory>

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Sprite;

// A sprite in a rectangle; without one, a plain colour.
class Image : public MeshGraphic {
public:
    enum class Mode {
        Sliced,   // Stretched, but for the sprite's borders if it has any.
        Stretch,  // Borders and all.
        Tiled,    // Repeated at its own size, between the borders.
        Fit,      // As large as fits without distortion.
        Cover,    // Fills the rectangle without distortion; what sticks out is cut off.
    };
    // A round fill starts at the top.
    enum class Sweep { None, Clockwise, CounterClockwise };

    std::shared_ptr<Sprite> sprite;
    Mode mode = Mode::Sliced;
    float spriteScale = 1;  // Of borders and tiles.
    bool mirror = false;    // The picture is flipped while reading runs from the right.
    Edge fillFrom = Edge::Start;
    Sweep sweep = Sweep::None;  // In place of `fillFrom`.

    // How much of the picture shows, 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }

    const Texture* MainTexture() const override;

protected:
    void PopulateMesh(Mesh& mesh) override;
    bool TakeChanges() override;

private:
    // All that the mesh depends on, apart from the rectangle.
    struct Shape {
        Vec2 pixels{0};
        Vec4 border{0};
        float unitsPerPixel = 0;
        Mode mode{};
        Sweep sweep{};
        Rect shown;
        bool flipped = false;

        bool operator==(const Shape&) const = default;
    };

    void AddPicture(Mesh& mesh, const Rect& area) const;

    float fillAmount_ = 1;
    Shape shape_;
};
DESCRIBE_ENUM(Image::Mode, Sliced, Stretch, Tiled, Fit, Cover);
DESCRIBE_ENUM(Image::Sweep, None, Clockwise, CounterClockwise);

// A part of a texture, stretched over the rectangle. Beyond 0..1 the texture repeats.
class RawImage : public MeshGraphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    const Texture* MainTexture() const override { return texture.get(); }

protected:
    void PopulateMesh(Mesh& mesh) override { mesh.AddQuad(Area(), uvRect); }
    bool TakeChanges() override { return std::exchange(meshUvRect_, uvRect) != uvRect; }

private:
    Rect meshUvRect_;
};

}  // namespace engine
