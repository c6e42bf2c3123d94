/*
 * Casts rays at box colliders built from YAML and checks which box is hit, where and with what
 * normal. NameHit reduces a cast to the name of the item hit, or an empty string for a miss.
 */
#include "engine/physics/Physics.h"
#include "tests/harness/EngineTest.h"

namespace engine {
namespace {

using Raycast = tests::EngineTest;

std::string NameHit(Ray ray, std::uint32_t mask, float maxDistance = 1000) {
    const auto hit = Physics::Raycast(ray, maxDistance, mask);
    return hit ? hit->collider->sceneItem().Name() : "";
}

TEST_F(Raycast, FindsTheNearestEnabledBoxOfTheWantedLayers) {
    const auto board = Make(R"(
Board:
  layer: 12
  BoxCollider: [20, 20, 0]
  children:
    Card: {layer: 10, at: [0, 0, -1], BoxCollider: [1, 2, 0.1]}
    Lifted: {layer: 10, at: [0, 0, -3], scale: 2, BoxCollider: {center: [1, 0, 0]}}
    Shrunk: {layer: 10, at: [0, 0, -5], scale: 0, BoxCollider: {}})");
    const Ray middle{{0, 0, -10}, {0, 0, 1}};
    // A layer is selected by its bit: 1024 is layer 10 and 4096 is layer 12. The middle ray passes
    // Lifted, whose centre is scaled to x = 2 and which spans 1 to 3, and ignores Shrunk with its
    // scale of 0.
    EXPECT_EQ(NameHit(middle, 1024 | 4096), "Card");
    EXPECT_EQ(NameHit(middle, 4096), "Board");
    EXPECT_EQ(NameHit(middle, 256), "");
    // The distance is measured in world units whatever the direction's length: Board is 10 away,
    // beyond the limit of 9.
    EXPECT_EQ(NameHit({{0, 0, -10}, {0, 0, 50}}, 4096, 9), "");
    EXPECT_EQ(NameHit({{0, 0, -10}, {0, 0, -1}}, 4096), "");
    EXPECT_EQ(NameHit({{0, 0, -10}, {2, 0, 7}}, 1024), "Lifted");
    // This ray starts inside Lifted, which does not count as a hit, so it goes on to Board.
    EXPECT_EQ(NameHit({{2, 0, -3}, {0, 0, 1}}, 1024 | 4096), "Board");

    board->Find("Card")->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(NameHit(middle, 1024 | 4096), "Board");
    DestroyNow(board);
    EXPECT_EQ(NameHit(middle, ~0u), "");
}

TEST_F(Raycast, GivesThePointAndNormalOnATurnedAndStretchedBox) {
    Make("Card: {rotation: [0, 45, 0], scale: [4, 1, 1], BoxCollider: [1, 1, 0]}");
    const auto hit = Physics::Raycast({{1, 0, -10}, {0, 0, 1}}, 1000, 1);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9, 1e-4);
    // The card turned by 45 degrees meets x = 1 at z = -1, about 1.41 from its centre. That is on
    // the card only because the scale makes its half width 2.
    EXPECT_NEAR(glm::distance(hit->point, Vec3(1, 0, -1)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(hit->normal, Normalized(Vec3(-1, 0, -1))), 0, 1e-4);
}

}  // namespace
}  // namespace engine
