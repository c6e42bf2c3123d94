/*
 * Feeds lists of drawn pieces to a Damage, picture after picture, and checks which pixel boxes it
 * wants redrawn. A Damage remembers what it was last given, so the calls within a test build on
 * one another: the first yields the whole screen, the later ones what differs from the picture
 * before. Pieces come either as patches made by hand or through a Batcher, whose batches also let
 * a test count draw calls. Expected boxes lie on a grid of 64 pixel tiles, cut to the screen.
 */
#include <gtest/gtest.h>

#include "engine/render/Damage.h"

namespace engine {
namespace {

// A screen of 10 by 6 tiles, the top row cut short.
const Damage::Setting Screen{.size = {640, 360}, .background = Colors::Black};
const PixelBox Whole{Vec2(0), Vec2(640, 360)};

Batcher::Patch Patch(std::uint64_t look, Vec2 min, Vec2 max) {
    const Vec2 size(Screen.size);
    // Pixels become clip coordinates from -1 to 1: x = 70 of 640 turns into 70 / 640 * 2 - 1,
    // about -0.78.
    return {.look = look, .area = {min / size * 2.f - 1.f, max / size * 2.f - 1.f}, .clip = Whole};
}

PixelBox Tiles(int x, int y, int width = 1, int height = 1) {
    // The cut matters in row 5, which would run from 320 to 384 but ends with the screen at 360.
    return PixelBox{Vec2(x, y) * 64.f, Vec2(x + width, y + height) * 64.f}.Within(Whole);
}

// What was given, and then what each of the pictures drawn so far shows.
struct Change {
    const char* what;
    std::vector<Batcher::Patch> patches;
    std::vector<PixelBox> redrawn;
    Damage::Setting setting = Screen;
};

const auto Back = Patch(1, {0, 0}, {640, 360});
// Card and Glow stay inside tile (1, 1), which spans 64 to 128 both ways, and Moved inside tile
// (5, 3). Card and Moved share a look, so just their place tells them apart.
const auto Card = Patch(2, {70, 70}, {120, 120});
const auto Moved = Patch(2, {330, 200}, {380, 250});
const auto Glow = Patch(3, {80, 80}, {110, 110});

TEST(Damage, RedrawsTheTilesOfWhatChangedAndWhatItCovered) {
    const std::vector<Change> changes{
        {"the first picture", {Back, Card}, {Whole}},
        {"the same again", {Back, Card}, {}},
        {"a card that moves, from tile (1, 1) to (5, 3)", {Back, Moved}, {Tiles(1, 1), Tiles(5, 3)}},
        {"one more on top of it", {Back, Moved, Glow}, {Tiles(1, 1)}},
        {"the card goes back, and is now over its glow", {Back, Glow, Card}, {Tiles(1, 1), Tiles(5, 3)}},
        {"the two trade places again, both unchanged", {Back, Card, Glow}, {Tiles(1, 1)}},
        {"another background", {Back, Card, Glow}, {Whole}, {.size = Screen.size, .background = Colors::White}},
        {"a texture that may show other pixels", {Back, Card, Glow}, {Whole}, {.size = Screen.size, .textures = 1}},
        {"another size", {Back, Card, Glow}, {PixelBox{Vec2(0), Vec2(320, 180)}}, {.size = {320, 180}}},
    };
    // One Damage goes through all the changes, so each is compared with the one before it and
    // their order is part of the test.
    Damage damage;
    for (const Change& change : changes) {
        EXPECT_EQ(damage.Compare(change.patches, change.setting), change.redrawn) << change.what;
    }
}

TEST(Damage, ForgetsAndCountsWhatWasDrawnOverMeanwhile) {
    Damage damage;
    damage.Compare(std::vector{Back}, Screen);
    // Nothing in the list changed, yet the box passed as third argument counts as damaged: its
    // single pixel grows to the tile that holds it.
    EXPECT_EQ(damage.Compare(std::vector{Back}, Screen, {Vec2(0), Vec2(1)}), std::vector{Tiles(0, 0)});
    damage.Forget();
    EXPECT_EQ(damage.Compare(std::vector{Back}, Screen), std::vector{Whole});
}

TEST(Damage, GathersTilesIntoFewBoxesAndDrawsNearlyAllAtOnce) {
    Damage damage;
    std::vector<Batcher::Patch> before{Back}, after{Back};
    std::vector<Vec2> sparks;
    for (int spark = 0; spark < 5; ++spark) {
        // The sparks land in tiles (0, 0), (2, 2), (4, 4), (6, 0) and (8, 2). No two of these
        // touch, so a box that gathers several must take in unchanged tiles as well.
        sparks.emplace_back(spark * 128 + 10, spark % 3 * 128 + 10);
        before.push_back(Patch(10 + spark, sparks.back(), sparks.back() + 20.f));
        after.push_back(Patch(20 + spark, sparks.back(), sparks.back() + 20.f));
    }
    damage.Compare(before, Screen);
    const auto boxes = damage.Compare(after, Screen);
    ASSERT_LE(boxes.size(), Damage::MostRegions);
    for (std::size_t one = 0; one < boxes.size(); ++one) {
        for (std::size_t two = one + 1; two < boxes.size(); ++two) EXPECT_FALSE(boxes[one].Overlaps(boxes[two]));
    }
    for (const Vec2& spark : sparks) {
        const PixelBox drawn{spark, spark + 20.f};
        EXPECT_TRUE(std::ranges::any_of(boxes, [&](const PixelBox& box) { return box.Contains(drawn); }))
            << spark.x << ", " << spark.y;
    }

    damage.Compare(std::vector{Back}, Screen);
    // The new patch reaches into 10 by 5 of the 10 by 6 tiles, and 50 of 60 is enough to redraw
    // everything in one box.
    EXPECT_EQ(damage.Compare(std::vector{Back, Patch(30, {0, 0}, {600, 300})}, Screen), std::vector{Whole})
        << "most of it changed";
}

// A quad of its own image, and so of its own batch, over pixels of the screen.
void AddPiece(Batcher& batcher, unsigned image, Vec2 min, Vec2 max) {
    const Vec2 size(Screen.size);
    std::vector<GpuVertex> corners;
    for (const Vec2& corner : {min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
        corners.push_back({.clip = {corner / size * 2.f - 1.f, 0, 1}});
    }
    const std::uint32_t quad[]{0, 1, 2, 2, 3, 0};
    batcher.Add({.image = image, .clip = Whole}, {min, max}, corners, quad);
}

// Three sparks far apart change, over some layers that cover the whole screen. Each box that they need takes a call
// for every layer, and the more layers, the fewer boxes fit the allowance; the whole picture takes one for each layer.
TEST(Damage, KeepsTheDrawCallsOfItsBoxesWithinTheAllowance) {
    const Vec2 sparks[]{{10, 10}, {330, 170}, {600, 300}};
    const struct {
        int layers;
        std::size_t boxes;
    } cases[]{{1, 3}, {4, 2}, {12, 1}};
    for (const auto& [layers, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} layers", layers));
        Damage damage;
        // The first round only gives the Damage a picture to remember. The second puts the sparks
        // in the same places with other images, so they are what changed.
        for (const bool before : {true, false}) {
            Batcher batcher;
            for (int layer = 0; layer < layers; ++layer) AddPiece(batcher, 1 + layer, Vec2(0), Vec2(640, 360));
            unsigned image = before ? 100 : 200;
            for (const Vec2& spark : sparks) AddPiece(batcher, image++, spark, spark + 20.f);
            const auto boxes = damage.Compare(batcher, Screen);
            if (before) continue;

            // Calls come to layers times boxes, plus one for each spark. With 4 layers the whole
            // picture takes 4 + 3 = 7, two boxes take 8 + 3 = 11 and three would take 12 + 3 = 15.
            const int whole = Damage::DrawCalls(std::vector{Whole}, batcher.Batches(), Whole);
            EXPECT_EQ(whole, layers + 3);
            EXPECT_LE(Damage::DrawCalls(boxes, batcher.Batches(), Whole), Damage::MostDrawCalls(whole));
            EXPECT_EQ(boxes.size(), expected);
            for (const Vec2& spark : sparks) {
                const PixelBox drawn{spark, spark + 20.f};
                EXPECT_TRUE(std::ranges::any_of(boxes, [&](const PixelBox& box) { return box.Contains(drawn); }))
                    << spark.x << ", " << spark.y;
            }
        }
    }
}

TEST(Damage, TakesWhatRunsPastTheEyeForAllOfItsClip) {
    Damage damage;
    const PixelBox clip = Tiles(2, 2, 2, 1);
    // The area spans the whole screen, so the clip alone limits what is redrawn. Its edges lie on
    // tile borders, hence the result equals the clip exactly.
    const Batcher::Patch behind{.look = 5, .area = {Vec2(-1), Vec2(1)}, .clip = clip};
    damage.Compare(std::vector{Back}, Screen);
    EXPECT_EQ(damage.Compare(std::vector{Back, behind}, Screen), std::vector{clip});
}

}  // namespace
}  // namespace engine
