/*
 * Takes a picture of the screen and runs it through materials to make it small, grey and blurred.
 * Capture leads the way: screenshot, shared texture, grey pass, blur, and then a sprite for the
 * image. The passes go through CopyToTexture, which draws into one render target and reads the
 * pixels back into the destination. The textures and the target are kept between uses, so two
 * pictures of the same size share their pixels.
 */
#include "battle/presentation/scenery/PostProcess.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/templates/Assets.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Image.h"

namespace Lumo::Tarvelund {
namespace {

std::shared_ptr<Texture> screenshot;
std::shared_ptr<Texture> sharedTexture;
std::optional<RenderTarget> renderTexture;

// Gives a copy, so that setting `_Gray` or the blur step does not change the loaded asset. A
// missing asset gives a default material.
Material CopyOfAsset(std::string_view path) {
    const auto material = Assets::Load<Material>(path);
    return material ? *material : Material();
}

bool HasSize(const auto& picture, int width, int height) {
    return picture && picture->Width() == width && picture->Height() == height;
}

}  // namespace

DESCRIBE_COMPONENT(PostImageScreenBlur, Component) {
    FIELDS(devideScale, grayScale);
}

Material& PostProcess::Materials::Gray() {
    static Material material = CopyOfAsset("PostMaterials/Post_Gray");
    return material;
}

Material& PostProcess::Materials::Blur() {
    static Material material = CopyOfAsset("PostMaterials/Post_Blur");
    return material;
}

Material& PostProcess::Materials::Albedo() {
    static Material material = CopyOfAsset("PostMaterials/Post_Albedo");
    return material;
}

std::shared_ptr<Texture> PostProcess::ScreenToTexture() {
    if (!screenshot) screenshot = CreateTexture(1, 1);
    screenshot->SetPixels(Graphics::CaptureScreen());
    return screenshot;
}

// A request for another size makes a new texture, and whoever still holds the old one keeps it.
std::shared_ptr<Texture> PostProcess::GetSharedTexture(int width, int height) {
    if (!HasSize(sharedTexture, width, height)) sharedTexture = CreateTexture(width, height);
    return sharedTexture;
}

std::shared_ptr<Texture> PostProcess::CreateTexture(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

Rect PostProcess::CopyToTexture(Texture& dest, const Texture& src, const Material& mat) {
    if (!HasSize(renderTexture, dest.Width(), dest.Height())) renderTexture.emplace(dest.Width(), dest.Height());
    // Drawing goes to the target first, which is why `src` and `dest` may be the same texture.
    renderTexture->Blit(src, mat);
    dest.SetPixels(renderTexture->Read());
    return Rect::FromCorners({0, 0}, {dest.Width(), dest.Height()});
}

Rect PostProcess::GrayScale(Texture& dest, const Texture& src, float value) {
    Materials::Gray().SetFloat("_Gray", value);
    return CopyToTexture(dest, src, Materials::Gray());
}

// Blurs along x and then along y, each time by steps of one pixel of `dest`. For 320 by 180 these
// are 1/320 and 1/180. The second pass reads what the first one wrote, so their results combine.
Rect PostProcess::Blur(Texture& dest, const Texture& src) {
    const Vec2 texel = 1.f / Vec2(dest.Width(), dest.Height());
    Material& blur = Materials::Blur();
    blur.blurStep = {texel.x, 0};
    CopyToTexture(dest, src, blur);
    blur.blurStep = {0, texel.y};
    return CopyToTexture(dest, dest, blur);
}

Routine PostImageScreenBlur::Capture() {
    const auto image = GetComponent<Image>();
    // Hidden until the frame has been drawn, or the image would be in its own picture.
    image->SetEnabled(false);
    co_await EndOfFrame();

    const auto screen = PostProcess::ScreenToTexture();
    // With a scale of 6, 1920 by 1080 becomes 320 by 180. The inner limit prevents a division by
    // 0, and the outer one keeps at least one pixel.
    const auto shrunk = [this](int pixels) { return std::max(pixels / std::max(devideScale, 1), 1); };
    const auto picture = PostProcess::GetSharedTexture(shrunk(screen->Width()), shrunk(screen->Height()));
    // This pass also shrinks the picture, so the blur has fewer pixels to work on.
    PostProcess::GrayScale(*picture, *screen, static_cast<float>(grayScale) * 0.01f);
    PostProcess::Blur(*picture, *picture);
    image->sprite = Sprite::Create(picture);
    image->SetEnabled(true);
}

}  // namespace Lumo::Tarvelund
