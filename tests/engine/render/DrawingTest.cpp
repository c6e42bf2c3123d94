/*
 * Draws small scenes on a screen of 100 by 100 pixels and checks the pixels that come out, along
 * with the vertex and draw call counts of the last frame. Content arrives in two ways: scene items
 * described in YAML and seen by a camera, or a Sketch, whose function fills the overlay's draw
 * list directly. Sketch functions mostly capture a test's locals by reference, so a test changes a
 * local and takes another picture to see the effect. Rows count from the bottom, in textures as on
 * the screen.
 */
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Assets.h"
#include "engine/templates/DescribeComponent.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Picture.h"

namespace engine {
namespace {

using tests::Shows;
using tests::TakePicture;

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// Draws on the overlay whatever the test says.
struct Sketch : Drawable {
    std::function<void(DrawList&)> draw;

    void Draw(DrawList& list) override { draw(list); }
    // A view without a camera is the overlay, so a sketch is drawn there once and not again by
    // each camera of the scene.
    bool SeenBy(const View& view) const override { return !view.camera; }
};
DESCRIBE_COMPONENT(Sketch, Drawable) {}

// Red and green below, blue and white above.
std::shared_ptr<Texture> Quarters(int size = 32) {
    Pixels pixels(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            pixels.Row(y)[x] =
                Premultiplied(std::array{Red, Green, Blue, Colors::White}[2 * y / size * 2 + 2 * x / size]);
        }
    }
    return std::make_shared<Texture>(std::move(pixels));
}

void Fill(DrawList& list, Rect area, const Paint& paint, Rect uv = {0, 0, 1, 1}) {
    Mesh mesh;
    mesh.AddQuad(area, uv);
    list.Add(mesh, Mat4(1), paint);
}

// On a screen of 100 by 100 pixels, with a camera to which a world unit is a pixel.
struct Drawing : tests::EngineTest {
    Drawing() {
        Screen::SetSize(100, 100);
        // An orthographic size of 50 is half the height, so 100 units fill the 100 pixels, and the
        // position puts world (0, 0) in the lower left corner. The culling mask of 1 admits layer
        // 0 alone.
        Make("Camera: {at: [50, 50, -100], Camera: {orthographic: true, orthographicSize: 50, cullingMask: 1}}");
    }
    // The screen size is global and outlasts the fixture, so it has to be put back for the tests
    // that follow.
    ~Drawing() override { Screen::SetSize(1280, 720); }

    static Ref<Sketch> AddSketch(std::function<void(DrawList&)> draw) {
        const auto sketch = SceneItem::Create("Sketch")->AddComponent<Sketch>();
        sketch->draw = std::move(draw);
        return sketch;
    }
};

TEST_F(Drawing, ShadersMixAsTheyShould) {
    // Over the blue ground, half transparent red leaves half of each colour, while Additive adds
    // its 0.5 red and keeps the full blue. Full gray turns red into its brightness, 0.3. For the
    // Grey shader alpha is the share of colour kept: 0.5 * 1 + 0.5 * 0.3 = 0.65 in red and 0.15
    // elsewhere, with nothing of the ground showing through.
    const std::pair<std::string_view, Color> cases[]{
        {"{color: [1, 0, 0, 0.5]}", {0.5f, 0, 0.5f}},
        {"{color: [1, 0, 0], opacity: 0.25}", {0.25f, 0, 0.75f}},
        {"{color: [1, 0, 0, 0.5], shader: Additive}", {0.5f, 0, 1}},
        {"{color: [1, 0, 0], gray: 1}", {0.3f, 0.3f, 0.3f}},
        {"{color: [1, 0, 0, 0.5], shader: Grey}", {0.65f, 0.15f, 0.15f}},
    };
    Make("Ground: {at: [50, 50, 1], scale: 100, MeshRenderer: {materialColor: [0, 0, 1]}}");
    for (const auto& [material, expected] : cases) {
        const auto item =
            Make(fmt::format("Top: {{at: [50, 50], scale: 50, MeshRenderer: {{material: {}}}}}", material));
        EXPECT_TRUE(Shows(TakePicture(), {50, 50}, expected)) << material;
        // The next case is placed on the same spot and would otherwise be drawn along with this
        // one.
        DestroyNow(item);
    }
}

TEST_F(Drawing, MaterialsPickRepeatAndMaskTheirTexture) {
    const auto renderer = Make("Quad: {at: [50, 50], scale: 100, MeshRenderer: }")->GetComponent<Renderer>();
    renderer->SetMainTexture(Quarters());
    Pixels picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {0, 0}, Red));
    EXPECT_TRUE(Shows(picture, {99, 0}, Green));
    EXPECT_TRUE(Shows(picture, {0, 99}, Blue));

    // A sprite sheet's first row may be asked for one whole texture higher.
    renderer->GetMaterial().main.scale = Vec2(0.5f);
    // The middle of the quad has uv 0.5, which becomes 0.5 * 0.5 + 0.5 = 0.75 across and 0.5 * 0.5
    // + 1 = 1.25 up. The latter wraps to 0.25, so the lower right quarter shows.
    renderer->GetMaterial().main.offset = {0.5f, 1};
    EXPECT_TRUE(Shows(TakePicture(), {50, 50}, Green));

    // The picture now repeats twice each way: pixel 62 has uv 0.625, doubled to 1.25 and wrapped
    // to 0.25, which is red again.
    renderer->GetMaterial().main = {Quarters(), Vec2(0), Vec2(2)};
    picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {62, 62}, Red));
    EXPECT_TRUE(Shows(picture, {87, 12}, Green));

    Pixels leftOnly(2, 1);
    // Only the left texel gets any alpha, so the mask hides the right half of the quad, where the
    // green was a moment ago.
    leftOnly.Row(0)[0].a = 255;
    renderer->GetMaterial().mask.texture = std::make_shared<Texture>(leftOnly);
    picture = TakePicture();
    EXPECT_TRUE(Shows(picture, {12, 12}, Red));
    EXPECT_TRUE(Shows(picture, {87, 12}, Colors::Black));
}

TEST_F(Drawing, AtlasPicturesAndDxt1StandUpright) {
    const auto sprite = Assets::Load<Sprite>("Kit/ButtonMain");
    ASSERT_TRUE(sprite);
    const Pixels button = sprite->texture->GetPixels();
    const int middle = button.Width() / 2;
    EXPECT_GT(button.At(middle, button.Height() * 3 / 4).g, button.At(middle, button.Height() / 3).g)
        << "lit from above";
    EXPECT_FALSE(Assets::Load<Sprite>("Kit/Nothing"));

    const std::vector<std::uint8_t> redThenBlue{0, 0xF8, 0, 0, 0, 0, 0, 0, 0x1F, 0, 0, 0, 0, 0, 0, 0};
    // DXT1 takes 8 bytes for each block of 4 by 4 texels. These 16 bytes make two blocks, enough
    // for 4 by 8, whereas 8 by 8 needs 32 and yields no texture.
    EXPECT_FALSE(Texture::FromDxt1(8, 8, redThenBlue));
    const auto texture = Texture::FromDxt1(4, 8, redThenBlue);
    AddSketch([&](DrawList& list) { Fill(list, {0, 0, 100, 100}, {texture.get()}); });
    const Pixels picture = TakePicture();
    // The first block lands at the bottom, as the rows run upwards.
    EXPECT_TRUE(Shows(picture, {50, 10}, Red));
    EXPECT_TRUE(Shows(picture, {50, 90}, Blue));
}

TEST_F(Drawing, Dxt1BlocksThatOverhangThePictureAreCut) {
    // Four blocks of one colour each, in RGB 565: red, green below; blue, white above.
    std::vector<std::uint8_t> blocks;
    for (const std::uint16_t colour : {0xF800, 0x07E0, 0x001F, 0xFFFF}) {
        // A block starts with its first colour, low byte first: 0x07E0 is stored as 0xE0, 0x07.
        // The six zeros after it are the second colour and the indices, and index 0 makes all 16
        // texels take the first colour.
        blocks.insert(blocks.end(), {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8)});
        blocks.insert(blocks.end(), 6, 0);
    }
    // 6 by 5 texels need 2 by 2 blocks, of which the right ones keep 2 columns and the upper ones
    // 1 row.
    const Pixels pixels = Pixels::FromDxt1(6, 5, blocks);
    ASSERT_EQ(pixels.Width(), 6);
    ASSERT_EQ(pixels.Height(), 5);
    EXPECT_EQ(pixels.At(3, 3), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(5, 0), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixels.At(0, 4), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixels.At(5, 4), (Rgba{255, 255, 255, 255}));
    // 24 bytes hold three blocks where four are needed.
    EXPECT_THROW(Pixels::FromDxt1(6, 5, std::span(blocks).first(24)), std::invalid_argument);
}

TEST_F(Drawing, AShrunkenPatternDoesNotShimmer) {
    Pixels stripes(256, 256, {0, 0, 0, 255});
    // One row in four is white, so the average is 0.25. Drawn 45 pixels high, each pixel covers
    // 256 / 45, about 5.7 rows; picking single rows would give bands of black and white instead of
    // an even grey.
    for (int y = 0; y < 256; y += 4) std::ranges::fill(stripes.Row(y), Rgba{255, 255, 255, 255});
    const Texture texture(stripes);
    AddSketch([&](DrawList& list) { Fill(list, {0, 0, 45, 45}, {&texture}); });
    const Pixels picture = TakePicture();
    for (float y = 0; y < 45; ++y) EXPECT_TRUE(Shows(picture, {20, y}, {0.25f, 0.25f, 0.25f}));
}

TEST_F(Drawing, ALargeSolidPictureStillFades) {
    const Texture white(800, 800);
    float alpha = 1;
    Make("Ground: {at: [50, 50], scale: 100, MeshRenderer: {materialColor: [0, 0, 1]}}");
    // The tint's alpha is read anew for each picture. The same texture hides the ground completely
    // at first and must let half of the blue through at 0.5.
    AddSketch([&](DrawList& list) { Fill(list, {0, 0, 800, 800}, {&white, nullptr, Red.WithAlpha(alpha)}); });
    EXPECT_TRUE(Shows(TakePicture(), {50, 50}, Red));
    alpha = 0.5f;
    EXPECT_TRUE(Shows(TakePicture(), {50, 50}, {0.5f, 0, 0.5f}));
}

TEST_F(Drawing, ClipsNestAndEndWithTheirDrawable) {
    AddSketch([](DrawList& list) {
        list.PushClip({10, 10, 60, 60}, Mat4(1));
        // The second clip is moved by its transform to x 50 to 80 and y 0 to 40. Together with the
        // first, 10 to 70 both ways, it leaves x 50 to 70 and y 10 to 40.
        list.PushClip({0, 0, 30, 40}, glm::translate(Mat4(1), {50, 0, 0}));
        Fill(list, {0, 0, 100, 100}, {.tint = Red});
    });
    EXPECT_EQ(tests::PaintedArea(TakePicture()), (Rect{50, 10, 20, 30}));

    // Neither clip above was popped, and this square lies outside both. It shows only if clips end
    // with the drawable that pushed them.
    AddSketch([](DrawList& list) { Fill(list, {90, 90, 10, 10}, {.tint = Green}); });
    EXPECT_TRUE(Shows(TakePicture(), {95, 95}, Green));
}

TEST_F(Drawing, BatchesMergeButNeverChangeThePicture) {
    const auto first = Assets::Load<Texture>("Kit/ButtonMain");
    const auto second = Assets::Load<Texture>("Card/Energy");
    Material grey, additive;
    grey.gray = 1;
    additive.shader = Shader::Additive;
    AddSketch([&](DrawList& list) {
        // The five columns do not overlap, so fills of one kind can join across them although
        // others were added in between. Within a column the fills do overlap, and there their
        // order must hold: green ends up over grey on the left half.
        for (float x = 0; x < 100; x += 20) {
            Fill(list, {x, 0, 20, 20}, {first.get()});
            Fill(list, {x, 0, 20, 20}, {second.get(), &additive});
            Fill(list, {x, 0, 20, 20}, {nullptr, &grey, Red});
            Fill(list, {x, 0, 10, 20}, {.tint = Green});
        }
    });
    const Pixels picture = TakePicture();
    // Twenty fills went in.
    EXPECT_EQ(Graphics::LastStats().drawCalls, 3);
    EXPECT_TRUE(Shows(picture, {85, 10}, Green));
    EXPECT_TRUE(Shows(picture, {95, 10}, {0.3f, 0.3f, 0.3f}));
}

// Pieces that meet on the screen are placed through transforms of their own, which may put their common edge a hair
// apart: here they miss each other by a hundredth of a pixel at the middle of a row and of a column of pixels.
TEST_F(Drawing, PiecesThatMeetWithinAHairLeaveNoSeam) {
    constexpr float seam = 50.5f, hair = 0.005f;
    AddSketch([&](DrawList& list) {
        for (const float x : {0.f, seam + hair}) {
            for (const float y : {0.f, seam + hair}) {
                // The lower or left piece ends at 50.495 and its neighbour starts at 50.505. The
                // centre of pixel 50, at 50.5, falls between them, and at (50, 50) it misses all
                // four pieces.
                const Vec2 end(x == 0 ? seam - hair : 100, y == 0 ? seam - hair : 100);
                Fill(list, Rect::FromCorners({x, y}, end), {.tint = Red});
            }
        }
    });
    const Pixels picture = TakePicture();
    for (int along = 0; along < 100; ++along) {
        ASSERT_TRUE(Shows(picture, {along, 50}, Red)) << "row 50, at " << along;
        ASSERT_TRUE(Shows(picture, {50, along}, Red)) << "column 50, at " << along;
    }
}

// A ring of 64 by 64 texels, with a clear margin of 8 around it and a clear hole of 24 in its middle.
std::shared_ptr<Texture> Ring() {
    Pixels pixels(64, 64);
    for (int y = 8; y < 56; ++y) {
        for (int x = 8; x < 56; ++x) {
            const bool hole = x >= 20 && x < 44 && y >= 20 && y < 44;
            // Colours change from texel to texel and every third column is half transparent, so a
            // picture cut or mapped wrongly would differ visibly.
            if (!hole) pixels.Row(y)[x] = Premultiplied({x / 64.f, y / 64.f, 0.5f, x % 3 ? 1.f : 0.5f});
        }
    }
    auto ring = std::make_shared<Texture>(std::move(pixels));
    // The bounds run from 4 to 60 and the hole from 24 to 40, while the paint runs from 8 to 56
    // around a hole from 20 to 44. That leaves 4 clear texels between each cut and the paint, so
    // filtering at the cut edges loses no colour.
    ring->SetOutline(std::make_shared<Outline>(Outline{.bounds = {4 / 64.f, 4 / 64.f, 56 / 64.f, 56 / 64.f},
                                                       .hole = Rect{24 / 64.f, 24 / 64.f, 16 / 64.f, 16 / 64.f}}));
    return ring;
}

TEST_F(Drawing, AnOutlinedPictureFillsOnlyItsOutlineAndLooksTheSame) {
    const auto ring = Ring();
    // Built from the pixels alone, this copy carries no outline and serves as the reference.
    const Texture whole(ring->GetPixels());
    const Texture* shown = ring.get();
    // The tilt puts the cut edges across pixels at an angle, where a fault in placing them shows
    // more easily than along the grid.
    Mat4 turned = glm::rotate(glm::translate(Mat4(1), {50, 50, 0}), 0.3f, {0, 0, 1});
    AddSketch([&](DrawList& list) {
        Fill(list, {0, 0, 100, 100}, {.tint = Blue});
        Mesh mesh;
        mesh.AddQuad({-35, -30, 70, 60}, {0, 0, 1, 1}, {1, 1, 1, 0.8f});
        list.Add(mesh, turned, {.texture = shown});
    });
    const Pixels outlined = TakePicture();
    // The backdrop, and the four boxes around the hole.
    EXPECT_EQ(Graphics::LastStats().vertices, 4 + 4 * 4);
    shown = &whole;
    const Pixels drawnWhole = TakePicture();
    EXPECT_EQ(Graphics::LastStats().vertices, 4 + 4);
    int differing = 0;
    for (std::size_t index = 0; index < outlined.All().size(); ++index) {
        const Rgba a = outlined.All()[index], b = drawnWhole.All()[index];
        const int largest = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        // Interpolating over smaller boxes may round a channel differently by 1. The count below
        // keeps even that rare: fewer than 20 of the 10,000 pixels.
        ASSERT_LE(largest, 1) << "at pixel " << index;
        differing += largest > 0;
    }
    EXPECT_LT(differing, 20);
}

TEST_F(Drawing, AMaskLendsItsOutlineToAPictureThatHasNone) {
    Pixels pattern(48, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x)
            pattern.Row(y)[x] = {static_cast<std::uint8_t>(x * 5), 90, static_cast<std::uint8_t>(y * 5), 255};
    }
    const Texture picture(std::move(pattern));
    const auto ring = Ring();
    Material outlinedMask, wholeMask;
    outlinedMask.mask.texture = ring;
    // The same mask pixels without an outline, so the two materials differ in nothing but the
    // geometry they allow.
    wholeMask.mask.texture = std::make_shared<Texture>(ring->GetPixels());
    const Material* material = &outlinedMask;
    AddSketch([&](DrawList& list) {
        Fill(list, {0, 0, 100, 100}, {.tint = Blue});
        Mesh mesh;
        mesh.AddQuad({-35, -30, 70, 60}, {0, 0, 1, 1});
        list.Add(mesh, glm::rotate(glm::translate(Mat4(1), {50, 50, 0}), 0.3f, {0, 0, 1}),
                 {.texture = &picture, .material = material});
    });
    const Pixels trimmed = TakePicture();
    EXPECT_EQ(Graphics::LastStats().vertices, 4 + 4 * 4);
    material = &wholeMask;
    const Pixels drawnWhole = TakePicture();
    EXPECT_EQ(Graphics::LastStats().vertices, 4 + 4);
    for (std::size_t index = 0; index < trimmed.All().size(); ++index) {
        const Rgba a = trimmed.All()[index], b = drawnWhole.All()[index];
        ASSERT_LE(std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}), 1) << "at pixel " << index;
    }
}

TEST_F(Drawing, AnOutlineIsLeftAsideWhereItWouldNotHold) {
    const auto ring = Ring();
    Material patterned;
    patterned.main.scale = Vec2(2);
    struct Case {
        const char* what;
        Rect uv;
        const Material* material;
        float shrink;
    };
    // Each case breaks the match between outline and quad: half the uv range, a picture repeated
    // by its scale, and 64 texels squeezed into 12.8 pixels. After two halvings one texel stands
    // for 4 of the original, as much as the ring's whole clear margin. In all three a plain quad
    // of 4 vertices is expected.
    const Case cases[]{{"part of the picture", {0, 0, 0.5f, 1}, nullptr, 1},
                       {"a repeated picture", {0, 0, 1, 1}, &patterned, 1},
                       {"a picture halved twice", {0, 0, 1, 1}, nullptr, 0.2f}};
    const Case* drawn = cases;
    AddSketch([&](DrawList& list) {
        Fill(list, {0, 0, 64 * drawn->shrink, 64 * drawn->shrink}, {ring.get(), drawn->material}, drawn->uv);
    });
    for (const Case& each : cases) {
        drawn = &each;
        TakePicture();
        EXPECT_EQ(Graphics::LastStats().vertices, 4) << each.what;
    }
}

TEST_F(Drawing, PicturesStayRightWhileTheStoreMakesRoom) {
    Screen::SetSize(500, 500);
    const auto kept = Quarters();
    Texture changing(1, 1);
    AddSketch([&](DrawList& list) {
        Fill(list, {0, 0, 500, 500}, {&changing});
        Fill(list, {0, 0, 32, 32}, {kept.get()});
    });
    for (std::uint8_t round = 0; round < 80; ++round) {
        // Changing sizes keep a new picture from simply taking the place of the last: 700 does not
        // fit where 500 was. Meanwhile the small texture is never set again, yet must show its own
        // pixels in all 80 rounds.
        const int size = round % 2 ? 500 : 700;
        // The largest red is 79 * 3 = 237, which still fits a byte.
        changing.SetPixels(Pixels(size, size, {static_cast<std::uint8_t>(round * 3), 0, 0, 255}));
        const Pixels picture = TakePicture();
        ASSERT_TRUE(Shows(picture, {250, 250}, {round * 3 / 255.f, 0, 0}, 1));
        ASSERT_TRUE(Shows(picture, {24, 8}, Green));
    }
}

TEST_F(Drawing, CamerasStackAndOneSidedThingsHaveNoBack) {
    // Mask 2 admits layer 1, where the card is. At a distance of 10 a field of view of 90 degrees
    // shows 20 units, so the card's 10 units cover 50 of the 100 pixels.
    Make("Top: {at: [0, 0, -10], Camera: {depth: 1, cullingMask: 2, fieldOfView: 90}}");
    // This fills the first camera's picture with blue. Its high sorting order does not lift it
    // over the card, because the camera of greater depth draws later.
    Make("Near: {at: [50, 50, -50], scale: 100, MeshRenderer: {materialColor: [0, 0, 1], sortingOrder: 9}}");
    const auto card = Make("Card: {layer: 1, scale: 10, MeshRenderer: {materialColor: [1, 0, 0], oneSided: true}}");
    EXPECT_EQ(tests::PaintedArea(TakePicture(), Blue), (Rect{25, 25, 50, 50}));
    card->transform().SetLocalEulerAngles({0, 180, 0});
    // Turned away, the card leaves nothing that differs from the blue.
    EXPECT_EQ(tests::PaintedArea(TakePicture(), Blue), Rect());
}

TEST_F(Drawing, ALooseMeshLastsOneFrame) {
    Graphics::DrawMesh(Mesh::Disc(), glm::scale(glm::translate(Mat4(1), {50, 50, 0}), Vec3(40)), nullptr);
    EXPECT_EQ(tests::PaintedArea(Graphics::CaptureScreen()), (Rect{30, 30, 40, 40}));
    EXPECT_EQ(tests::PaintedArea(TakePicture()), Rect());
}

TEST_F(Drawing, ABrokenMeshCostsOnlyItself) {
    // The expectation must stand before the frame that logs the error. The mesh has one vertex,
    // but its triangle asks for vertices 0 to 2.
    tests::ExpectError("do not match its vertices");
    Make("Broken: {MeshRenderer: , MeshFilter: {mesh: {vertices: [{position: 0}], triangles: [0, 1, 2]}}}");
    Make("Sound: {at: [50, 50], scale: 10, MeshRenderer: }");
    EXPECT_TRUE(Shows(TakePicture(), {50, 50}, Colors::White));
}

TEST_F(Drawing, ABlitBlursInOneDirection) {
    Material blur;
    blur.shader = Shader::Blur;
    // One texel of the 32, along x only.
    blur.SetFloat("_Offset_x", 1.f / 32);
    RenderTarget target(32, 32);
    target.Blit(*Quarters(), blur);
    const Pixels picture = target.Read();
    // Column 15 is the last red one, so the blur mixes in green from its right. Row 15 is the last
    // below the blue and stays pure red, as nothing is blurred along y.
    EXPECT_TRUE(Shows(picture, {15, 4}, {0.61f, 0.39f, 0}));
    EXPECT_TRUE(Shows(picture, {0, 15}, Red));
}

}  // namespace
}  // namespace engine
