#pragma once

#include <memory>

#include "app/Tarvelund.h"

namespace engine {
class Material;
}

namespace Lumo::Tarvelund {

// Works on pictures of the screen. Its textures are shared, and each use overwrites the one before.
namespace PostProcess {

namespace Materials {
Material& Gray();
Material& Blur();
Material& Albedo();
}  // namespace Materials

std::shared_ptr<Texture> ScreenToTexture();
std::shared_ptr<Texture> GetSharedTexture(int width, int height);
std::shared_ptr<Texture> CreateTexture(int width, int height);

// These stretch `src` over all of `dest`, which may be the same texture, and give its rectangle.
Rect CopyToTexture(Texture& dest, const Texture& src, const Material& mat);
Rect GrayScale(Texture& dest, const Texture& src, float value);
Rect Blur(Texture& dest, const Texture& src);

}  // namespace PostProcess

// Shows a still, blurred and partly grey picture of what lay behind its image when it appeared.
class PostImageScreenBlur : public Component {
public:
    int devideScale = 6;  // How many times smaller than the screen the picture is.
    int grayScale = 50;   // In per cent.

private:
    void OnStart() override { StartRoutine(Capture()); }
    Routine Capture();
};

}  // namespace Lumo::Tarvelund
