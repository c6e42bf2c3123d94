/*
 * Checks what surrounds the drawing itself: the order in which a camera takes its drawables, who
 * owns a changed material, conversions between world and screen, the hooks around rendering, and
 * the geometry of sliced sprites. The fixture places one perspective camera 10 units before the
 * origin, and tests of order name their items by single letters so that the sorted list reads as a
 * word. No pixels are compared here.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Assets.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"

namespace engine {
namespace {

struct Renderers : tests::EngineTest {
    Ref<Camera> camera =
        Make("Camera: {at: [0, 0, -10], tag: MainCamera, Camera: {fieldOfView: 90}}")->GetComponent<Camera>();

    std::string Order() const {
        std::string names;
        for (const Drawable* drawable : Drawable::SortedFor(camera->GetView())) names += drawable->sceneItem().Name();
        return names;
    }
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(Renderers, SortByOrderThenQueueThenDistance) {
    const auto root = Make(R"(Root:
      children:
        e: {at: [0, 0, 9], MeshRenderer: {sortingOrder: 1}}
        d: {at: [0, 0, 8], MeshRenderer: {material: {renderQueue: 3001}}}
        b: {MeshRenderer: }
        c: {MeshRenderer: }
        a: {at: [9, 0, -1], MeshRenderer: }
        x: {active: false, MeshRenderer: })");
    // Item a is nearer along z than b and c, but its x of 9 puts it about 12.7 from the camera
    // against their 10, so it comes first. The tie of b and c keeps their order in the scene. The
    // queue outranks distance for d, and the sorting order outranks both for e.
    EXPECT_EQ(Order(), "abcde");
    camera->sortAlongAxis = true;
    root->Find("b")->GetComponent<Renderer>()->SetEnabled(false);
    // Along the viewing axis a is 9 away and c 10, so the two swap.
    EXPECT_EQ(Order(), "cade");
}

TEST_F(Renderers, TheCardsOfGroupsNeverInterleave) {
    AddAsset("Card", R"(Card:
      params: {back: ~, front: ~, gem: ~}
      SortingGroup:
      children:
        "${front}": {at: [-1, 0, -0.1], MeshRenderer: }
        "${gem}": {at: [1, 1, -0.1], MeshRenderer: }
        "${back}": {at: [0, 0, 0.1], MeshRenderer: })");
    const auto root = Make(R"(Root:
      children:
        Near: {use: Card, back: D, front: E, gem: F, at: [0, 0, -0.01]}
        Far: {use: Card, back: a, front: b, gem: c, rotation: [20, 50, 10]})");
    // Far is tilted, which spreads its pieces in depth by much more than the 0.01 between the
    // cards. Sorted one by one they would mix with those of Near.
    EXPECT_EQ(Order(), "abcDEF");

    root->Find("Near")->transform().SetLocalEulerAngles({0, 170, 0});
    root->Find("Far")->GetComponent<SortingGroup>()->sortingOrder = 1;
    // Turned by 170 degrees, Near shows its back, so D is now drawn last of its three. Far comes
    // after it in spite of its distance, by its group's sorting order.
    EXPECT_EQ(Order(), "EFDabc");
}

TEST_F(Renderers, AChangedMaterialBelongsToOneRenderer) {
    AddAsset("Glow", "{shader: Additive, texture: Kit/White, _Heat: 2}");
    const auto first = Make("Item: {MeshRenderer: {material: Glow}}")->GetComponent<Renderer>();
    const auto second = Instantiate(first);
    EXPECT_EQ(&first->SharedMaterial(), &second->SharedMaterial());

    // GetMaterial gives the renderer a copy of its own before the change, so neither the asset nor
    // the second renderer sees the 3. An instance made afterwards starts from the changed values.
    first->GetMaterial().SetFloat("_Heat", 3);
    const auto third = Instantiate(first);
    third->SetMaterialColor(Colors::Grey);
    EXPECT_EQ(Assets::Load<Material>("Glow")->GetFloat("_Heat"), 2);
    EXPECT_EQ(second->SharedMaterial().GetFloat("_Heat"), 2);
    EXPECT_EQ(third->SharedMaterial().GetFloat("_Heat"), 3);
    EXPECT_EQ(third->MainTexture(), Assets::Load<Texture>("Kit/White"));
    EXPECT_EQ(first->MaterialColor(), Colors::White);

    tests::ExpectError("Typo.yaml:1");
    AddAsset("Typo", "colour: [1, 0, 0]");
    EXPECT_FALSE(Assets::Load<Material>("Typo"));
}

TEST_F(Renderers, ACameraConvertsBothWays) {
    EXPECT_EQ(Camera::Main(), camera);
    // 10 units away half the height is 10 units, or 360 pixels: x is 640 + 5 * 36 = 820, y is 360
    // + 360 = 720, and z is the distance along the view.
    ExpectNear(camera->WorldToScreenPoint({5, 10, 0}), {820, 720, 10});

    Mat4 narrow = camera->Projection();
    narrow[0][0] = 2;
    // The changes add up: the camera stays turned, and the last projection is set while it is
    // orthographic.
    const std::function<void()> changes[]{
        [&] { camera->transform().SetLocalEulerAngles({10, -20, 5}); },
        [&] { camera->orthographic = true; },
        [&] { camera->SetProjection(narrow); },
    };
    for (const auto& change : changes) {
        change();
        const Vec3 point(2, -1, 3);
        const Vec3 screen = camera->WorldToScreenPoint(point);
        ExpectNear(camera->ScreenToWorldPoint(screen), point);
        const Ray ray = camera->ScreenPointToRay(screen);
        ExpectNear(ray.At(glm::distance(ray.origin, point)), point);
    }
    // With 2 as the horizontal scale, half the width at distance 10 is 10 / 2 = 5, so the span is
    // 10.
    EXPECT_NEAR(camera->SpanAt(10).x, 10, 0.001);
}

TEST_F(Renderers, HooksRunInFramesThatAreNotDrawn) {
    std::string calls;
    const auto renderer = Make("Item: {MeshRenderer: }")->GetComponent<Renderer>();
    camera->preRender.AddListener([&] { calls += "("; });
    camera->postRender.AddListener([&] { calls += ")"; });
    renderer->willRender.AddListener([&] { calls += "seen"; });
    // In view, then beyond the side, where half the width is about 17.8, then behind the camera.
    for (const Vec3& position : {Vec3(0), Vec3(30, 0, 0), Vec3(0, 0, -20)}) {
        renderer->transform().SetPosition(position);
        tests::Frames::Step();
    }
    EXPECT_EQ(calls, "(seen)()()");
    // The hooks write to a local string, so the camera must not outlive it and render again.
    DestroyNow(camera);
}

TEST(Mesh, SlicedBordersShrinkInASmallArea) {
    const Sprite sprite{.texture = std::make_shared<Texture>(100, 100), .border = {10, 20, 30, 20}};
    Mesh mesh;
    mesh.AddSliced({0, 0, 20, 200}, sprite, 1);
    // Borders of 10 and 30 do not fit a width of 20 and are halved to 5 and 15, leaving no middle
    // column: 2 columns by 3 rows make 6 quads. The height has room, so 20 stays 20. The uv still
    // spans the full border, 10 and 20 of 100 texels.
    ASSERT_EQ(mesh.vertices.size(), 6 * 4u);
    EXPECT_EQ(mesh.vertices[2].position, Vec3(5, 20, 0));
    EXPECT_EQ(mesh.vertices[2].uv, Vec2(0.1f, 0.2f));
    mesh.RecalculateNormals();
    EXPECT_EQ(mesh.normals[0], Vec3(0, 0, -1));
}

}  // namespace
}  // namespace engine
