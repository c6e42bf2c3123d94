/*
 * Parses curves, value ranges and gradients from short YAML texts and compares what they evaluate
 * to at chosen times, then samples the noise function along a row. Parse turns a text into the
 * wanted type under the file name Test.yaml, which the error test expects to find in its messages.
 */
#include <gmock/gmock.h>

#include "engine/animation/MinMax.h"
#include "engine/animation/Noise.h"

namespace engine {
namespace {

template <class T>
T Parse(std::string_view yaml) {
    return Read<T>(Data::Parse(yaml, "Test.yaml"));
}

TEST(Curve, GivesWhatItsNotationPromises) {
    // An ease word after a key's time shapes the stretch that leads to that key: {1: 10, 3 Out:
    // 20} at 2 is halfway, where Out gives 0.75 and so 17.5. Step holds the earlier value until
    // its key is reached. Looping repeats the span between the keys, so 5.5 with keys at 1 and 3
    // reads as 1.5.
    const struct {
        const char* yaml;
        float time;
        float value;
    } cases[]{
        {"3", 7, 3},
        {"{}", 1, 0},
        {"InOut", 0.25f, 0.15625f},
        {"In", 0.5f, 0.25f},
        {"OutCubic", 0.5f, 0.875f},
        {"OutBack", 0.6f, 1.0992f},
        {"OutBounce", 6 / 11.f, 0.75f},
        {"{1: 10, 3 Out: 20}", 2, 17.5f},
        {"{1: 10, 3: 20}", 0, 10},
        {"{1: 10, 3: 20}", 9, 20},
        {"{0: 0, 1: 1, 2: 2, 3: 3}", 1.25f, 1.25f},
        {"{0: 0, 1: 5, 2: 5, 3: 0}", 1.5f, 5},
        {"{0: 1, 1 Step: 2, 2: 4}", 0.99f, 1},
        {"{0: 1, 1 Step: 2, 2: 4}", 1, 2},
        {"{0: 1, 1 Step: 2, 2: 4}", 1.5f, 3},
        {"{1: 0, 3: 8, ease: Linear, wrap: Loop}", 5.5f, 2},
        {"{1: 0, 3: 8, ease: Linear, wrap: PingPong}", 3.5f, 6},
        {"{1: 0, 3: 8, ease: Linear, preWrap: Loop}", 0.5f, 6},
        {"{keys: [[0, 0, 0, 2], [2, 0, -2, 0]]}", 1, 1},
    };
    for (const auto& [yaml, time, value] : cases) {
        EXPECT_NEAR(Parse<Curve>(yaml).Evaluate(time), value, 1e-3) << yaml << " at " << time;
    }
}

TEST(Curve, AMistakeNamesItsLine) {
    for (const char* yaml : {"1: 0\n0: 1", "0: 0\n1 Wobbly: 1", "0: 0\nwarp: Loop", "0: [1, 2, 3]\n1: [1, 2]"}) {
        EXPECT_THAT([&] { Parse<Curve>(yaml); }, testing::ThrowsMessage<DataError>(testing::StartsWith("Test.yaml:2")));
    }
}

TEST(MinMax, BlendsBetweenItsBounds) {
    // The second argument blends between the bounds: 2 + 0.25 * (6 - 2) = 3. The first is the
    // time, which matters only where a bound is a curve.
    EXPECT_EQ(Parse<MinMaxCurve>("[2, 6]").Evaluate(9, 0.25f), 3);
    EXPECT_EQ(Parse<MinMaxCurve>("[0, {0: 0, 1: 8}]").Evaluate(0.5f, 0.5f), 2);
    EXPECT_EQ(Parse<MinMaxGradient>("['#ff0000', '#0000ff']").Evaluate(0, 0.5f), (Color{0.5f, 0, 0.5f, 1}));
    // A colour followed by a number is one colour with that alpha, not a pair of bounds.
    EXPECT_EQ(Parse<MinMaxGradient>("['#ff0000', 0.5]").Evaluate(0), (Color{1, 0, 0, 0.5f}));

    const auto fading = Parse<MinMaxGradient>("{0.5: '#ffffff', 1: [1, 0, 0, 0]}");
    EXPECT_EQ(fading.Evaluate(0), Colors::White);
    EXPECT_EQ(fading.Evaluate(0.75f), (Color{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(fading.Evaluate(2), (Color{1, 0, 0, 0}));
}

TEST(PerlinNoise, WandersSmoothlyAlongAWholeRow) {
    float lowest = 1;
    float highest = 0;
    for (int step = 0; step < 5000; ++step) {
        const float x = static_cast<float>(step) / 100;
        // Neighbouring samples may differ by 0.02 at most. A constant row would pass that check
        // too, so the range is measured as well.
        const float value = PerlinNoise(x, 0);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, 0), 0.02f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 0.3f);
    EXPECT_GT(highest, 0.7f);
}

}  // namespace
}  // namespace engine
