/*
 * Builds small splines from scene text and checks how they are sampled, how they answer in world
 * space, which road meshes are laid along them and how a rider travels one; separately, it cuts
 * flat outlines into triangles. The spline and road tests call Create before they ask for points
 * or meshes, while the rider's path is left to the stepped frames. The triangulation tests need no
 * scene and compare either the exact indices or the area covered.
 */
#include <gmock/gmock.h>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Assets.h"
#include "framework/curves/MeshEx.h"
#include "framework/curves/Spline.h"
#include "framework/motion/AutoMotion.h"
#include "tests/harness/EngineTest.h"

namespace Quorix {
namespace {

using namespace engine;
using MeshUtilities::EarClippingPolygonTriangulator;
using testing::ElementsAre;

class Splines : public tests::EngineTest {
protected:
    // From the origin to a second marker that is placed as given.
    static Ref<Spline> SplineTo(const std::string& placement) {
        // The placement text is pasted into the braces of marker B, so it must be a valid list of
        // entries such as "at: [0, 0, 10]".
        const auto path = Make(
            "Path: {Quorix.Spline: {}, MeshFilter: {}, children: {A: {Quorix.SplinePoint: {}}, "
            "B: {Quorix.SplinePoint: {}, " +
            placement + "}}}");
        path->GetComponent<Spline>()->Create();
        return path->GetComponent<Spline>();
    }
};

TEST_F(Splines, TakeMoreSamplesForLengthAndBend) {
    // A straight ten units take 12 samples, and turning the second marker round bends the same
    // distance into 21. A tiny section still gets one sample, and markers in the same place get
    // none.
    const std::pair<std::string, size_t> cases[]{
        {"at: [0, 0, 10]", 12}, {"at: [0, 0, 10], rotation: [0, 180, 0]", 21},
        {"at: [0, 0, 1]", 8},   {"at: [0, 0, 0.01]", 1},
        {"at: [0, 0, 0]", 0},
    };
    for (const auto& [placement, samples] : cases) {
        const auto spline = SplineTo(placement);
        EXPECT_EQ(spline->GetSection(0).points.size(), samples) << placement;
        // Normalising a direction of zero length would give NaN, so the section without samples is
        // the case to watch here.
        EXPECT_FALSE(std::isnan(spline->GetPoint(0.5f).forward.z)) << placement;
    }
}

TEST_F(Splines, AnswerInWorldSpaceAndStopAtTheirEnds) {
    const auto spline = SplineTo("at: [0, 0, 10]");
    spline->transform().SetLocalEulerAngles({0, 90, 0});
    spline->StartDistance = 5;
    // The quarter turn about y lays the path along x, and StartDistance is taken off each
    // distance: 7 - 5 gives x = 2. At -3 the point stays at the start and at 99 it stays at the
    // end, x = 10, yet the distance handed back is the one asked for.
    for (const auto [distance, x] : {std::pair(7.0f, 2.0f), std::pair(-3.0f, 0.0f), std::pair(99.0f, 10.0f)}) {
        const Section::Point point = spline->GetPoint(distance);
        EXPECT_EQ(point.distance, distance);
        EXPECT_LT(glm::distance(point.position, Vec3(x, 0, 0)), 1e-4f) << distance;
        EXPECT_LT(glm::distance(point.forward, Vec3(1, 0, 0)), 1e-4f) << distance;
    }
}

TEST_F(Splines, CarryARoadOfSquareCells) {
    const auto spline = SplineTo("at: [0, 0, 10]");
    MeshFilter& holder = *spline->GetComponent<MeshFilter>();
    // Not a holder itself, or the next build would be made in a copy.
    const Mesh* road = MeshEx::CreateRoad(holder, *spline, 10, 2).mesh.get();
    EXPECT_EQ(road->name, "Road_Path");
    // Ten cells by two need 11 rows of 3 vertices, which makes 33, and 10 * 2 * 2 = 40 triangles.
    // The texture runs 10 / 2 = 5 times along the road, so it is not stretched.
    EXPECT_EQ(road->vertices.size(), 33);
    EXPECT_EQ(road->triangles.size(), 3 * 40);
    EXPECT_NEAR(road->vertices.back().uv.y, 5, 1e-4);

    // A road of no length empties the mesh it built before instead of making a new one, so the
    // pointer from above still applies.
    EXPECT_EQ(MeshEx::CreateRoad(holder, *spline, 0, 2, "Other").mesh.get(), road);
    EXPECT_TRUE(road->vertices.empty());
}

TEST_F(Splines, LayARoadIntoAMeshOfTheHoldersOwnWhenTheirsIsShared) {
    const auto root = Make(R"(
Root:
  children:
    Path: {Quorix.Spline: {}, MeshFilter: Quad, children: {A: {Quorix.SplinePoint: {}}, B: {at: [0, 0, 10], Quorix.SplinePoint: {}}}}
    Tile: {MeshFilter: Quad})");
    const auto spline = root->Find("Path")->GetComponent<Spline>();
    spline->Create();
    MeshFilter& holder = *spline->GetComponent<MeshFilter>();
    const auto quad = root->Find("Tile")->GetComponent<MeshFilter>()->mesh;
    // Both filters must start with the same mesh, or the checks below would prove nothing about
    // sharing.
    ASSERT_EQ(holder.mesh, quad);

    const Mesh* road = MeshEx::CreateRoad(holder, *spline, 10, 2).mesh.get();
    EXPECT_NE(road, quad.get());
    EXPECT_EQ(road->vertices.size(), 33);
    // The holder's copy keeps the name "Quad", yet loading that name must still give the shared
    // mesh with its four vertices.
    EXPECT_EQ(road->name, "Quad");
    EXPECT_EQ(quad->vertices.size(), 4);
    EXPECT_EQ(Assets::Load<Mesh>("Quad"), quad);
    // By now the mesh belongs to this holder alone, so the second build reuses it rather than
    // copying again.
    EXPECT_EQ(MeshEx::CreateRoad(holder, *spline, 5, 2).mesh.get(), road);
}

TEST_F(Splines, LeadAMoverThatStartsAgainPastTheEnd) {
    const auto root = Make(R"(
Root:
  children:
    Path: {Quorix.Spline: {}, children: {A: {Quorix.SplinePoint: {}}, B: {at: [0, 0, 10], Quorix.SplinePoint: {}}}}
    Rider: {Quorix.AutoMoveOnPath: {path: ../Path, speed: 2}})");
    const Transform& rider = root->Find("Rider")->transform();
    // Speed 2 for 2.5 s reaches z = 5. Another 2.6 s makes 10.2, which is past the end at 10, so
    // the rider is back near the start.
    tests::Frames::StepSeconds(2.5f);
    EXPECT_NEAR(rider.Position().z, 5, 0.1f);
    EXPECT_LT(glm::distance(rider.Rotation() * Vec3(0, 0, 1), Vec3(0, 0, 1)), 1e-4f);
    tests::Frames::StepSeconds(2.6f);
    EXPECT_LT(rider.Position().z, 0.5f);
}

std::optional<std::vector<std::uint32_t>> Triangulate(const std::vector<Vec3>& outline) {
    return EarClippingPolygonTriangulator(outline).Triangles();
}

TEST(Triangulation, ClipsEarsInAFixedOrderAndOnlyClockwise) {
    std::vector<Vec3> square{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    // Corner 0 is clipped first, between its neighbours 3 and 1, and the remaining three corners
    // form the last triangle.
    EXPECT_THAT(Triangulate(square).value(), ElementsAre(3, 0, 1, 3, 1, 2));
    // Corner 0 is no ear here, because the triangle 5, 0, 1 would contain the inner corner 3 at
    // (1, 1). Clipping therefore begins at corner 1 and comes back to corner 0 last.
    EXPECT_THAT(Triangulate({{0, 0, 0}, {0, 3, 0}, {1, 3, 0}, {1, 1, 0}, {3, 1, 0}, {3, 0, 0}}).value(),
                ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4, 5, 0, 4));
    // Reversed, the square runs counter-clockwise and is refused with an empty optional, as is an
    // outline without points.
    std::ranges::reverse(square);
    EXPECT_FALSE(Triangulate(square));
    EXPECT_FALSE(Triangulate({}));
}

TEST(Triangulation, CoversAnOutlineExactlyOnce) {
    const std::pair<std::vector<Vec3>, float> cases[]{
        // A reflex corner on the cut of the first ear; then a comb.
        {{{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}}, 3},
        {{{0, 0, 0},
          {0, 3, 0},
          {1, 3, 0},
          {1, 1, 0},
          {2, 1, 0},
          {2, 3, 0},
          {3, 3, 0},
          {3, 1, 0},
          {4, 1, 0},
          {4, 3, 0},
          {5, 3, 0},
          {5, 0, 0}},
         11},
        // A corner in the middle of a side, and a corner given twice.
        {{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}, 4},
        {{{0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 1},
    };
    for (const auto& [outline, area] : cases) {
        const auto corners = Triangulate(outline).value();
        float covered = 0;
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 a = outline[corners[i]];
            // Half the length of the cross product is a triangle's area. A triangle laid twice or
            // missing changes the sum; for the comb it must come to 5 * 3 less two gaps of 2,
            // which is 11.
            covered += glm::length(glm::cross(outline[corners[i + 1]] - a, outline[corners[i + 2]] - a)) / 2;
        }
        EXPECT_FLOAT_EQ(covered, area);
    }
}

}  // namespace
}  // namespace Quorix
