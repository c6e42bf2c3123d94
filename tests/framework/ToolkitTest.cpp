/*
 * Pins down exact results of small helpers: byte buffers, value blenders, clock text, random
 * draws, delays, key agreement and debug dumps. All but the delay test run without the engine
 * fixture; that one steps frames by hand. Random draws are counted by the thousand and compared
 * with their expected share, within a margin of several standard deviations. Two small records
 * near the end give the dump something nested to walk.
 */
#include <gmock/gmock.h>

#include "framework/core/Base.h"
#include "framework/toolkit/Blenders.h"
#include "framework/toolkit/Buffers.h"
#include "framework/toolkit/DebugEx.h"
#include "framework/toolkit/DiffieHellman.h"
#include "framework/toolkit/Utils.h"
#include "tests/harness/EngineTest.h"

namespace Quorix {
namespace {

using namespace engine;

TEST(Buffers, WriteLittleEndianFieldsAndReadThemBack) {
    BufferWriter writer(64);
    writer.Int(1).Short(-2).String("زر").Vector3({0.125f, -0.125f, 1}, 100).Byte(7).Quaternion({4, 1, 2, 3});
    support::Bytes bytes = writer.GetBytes();
    // A string starts with its length in bytes, here 4 for two letters. Vector parts are
    // multiplied by the scale and stored as shorts, so 0.125 * 100 becomes 12 and reads back as
    // 0.12. The quaternion begins with x, the float 1, although its constructor takes w first.
    EXPECT_THAT(support::ToHex(bytes), testing::StartsWith("01000000FEFF04D8B2D8B10C00F4FF6400070000803F"));

    BufferReader reader(bytes);
    EXPECT_EQ(reader.Int(), 1);
    EXPECT_EQ(reader.Short(), -2);
    EXPECT_EQ(reader.String(), "زر");
    EXPECT_EQ(reader.Vector3(100), Vec3(0.12f, -0.12f, 1));
    EXPECT_TRUE(reader.Bool());
    EXPECT_EQ(reader.Quaternion(), Quat(4, 1, 2, 3));
    // Reading past the end throws and leaves the position where it was, as the next line confirms.
    EXPECT_THROW(reader.Byte(), std::invalid_argument);
    EXPECT_EQ(reader.Posision(), writer.Length());
}

TEST(Buffers, RefuseWhatDoesNotFitAndStayAsTheyWere) {
    BufferWriter writer(300);
    EXPECT_THROW(writer.String(std::string(256, 'x')), std::invalid_argument);
    // 33 * 1000 is beyond the 32767 a short can hold. The parts before it would fit, so a length
    // still at 0 shows that nothing is written until all of them pass.
    EXPECT_THROW(writer.Vector3({0, 0, 33}, 1000), std::invalid_argument);
    EXPECT_EQ(writer.Length(), 0);
    writer.SetLength(298);
    // Two bytes are left, but "ab" needs three with its length byte.
    EXPECT_THROW(writer.String("ab"), std::invalid_argument);
    EXPECT_THROW(writer.Int(1), std::invalid_argument);
    EXPECT_EQ(writer.Length(), 298);
}

TEST(Blenders, ArriveEachInItsOwnWay) {
    BlenderValue value{.speed = 2, .destination = 10};
    // The step is the remaining way times speed times time: 10 * 2 * 0.25 = 5. With a full second
    // the factor of 2 is capped at 1, and the update that arrives still returns true.
    EXPECT_TRUE(value.Update(0.25f));
    EXPECT_EQ(value.current, 5);
    EXPECT_TRUE(value.Update(1));
    EXPECT_FALSE(value.Update(1));

    // At a steady speed of 5, each 0.2 seconds covers one unit, so the distance of 5 to (3, 4)
    // takes five updates.
    BlenderVector2 steady(0, 0, 5, BlenderVector2::BlendMode::StaticSpeed);
    steady.destination = {3, 4};
    int updates = 0;
    while (steady.Update(0.2f)) ++updates;
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(steady.current, Vec2(3, 4));

    // Here the factor 10 * 0.2 = 2 is not capped, so a target of 5 is overshot to 10, whereas the
    // short way of 0.1 ends exactly on the target.
    for (const auto [destination, reached] : {std::pair(0.1f, 0.1f), std::pair(5.0f, 10.0f)}) {
        BlenderVector3 eager(0, 0, 0, 10);
        eager.value.x = destination;
        eager.Update(0.2f);
        EXPECT_FLOAT_EQ(eager.current.x, reached);
    }
}

TEST(FrameworkUtils, AClockTextRoundsBeforeItCarries) {
    // 59.96 to one decimal is 60.0, which has to carry into the minutes; carrying first would show
    // 00:60.0. In the same way 3599.6 reaches a full hour.
    const std::tuple<double, int, std::string> cases[]{
        {59, 0, "00:59"},      {75.5, 1, "01:15.5"},     {59.96, 1, "01:00.0"},
        {3725, 7, "01:02:05"}, {3600, 2, "01:00:00.00"}, {3599.6, 0, "01:00:00"},
    };
    for (const auto& [seconds, decimals, text] : cases) EXPECT_EQ(Utils::TimeToString(seconds, decimals), text);
}

TEST(FrameworkUtils, DrawsFollowTheirDistributions) {
    EXPECT_EQ(Randomer::Random(0), 38);
    EXPECT_EQ(Randomer::Random(1, 10), 1);

    Random::Seed(3);
    const std::vector<std::pair<char, float>> weights{{'a', 0.2f}, {'b', 0.8f}};
    int high = 0;
    int rare = 0;
    for (int i = 0; i < 4000; ++i) {
        const float drawn = Utils::RandomDoubleHigh(10.0f, 5.0f);
        ASSERT_TRUE(drawn >= 5 && drawn <= 10);
        high += drawn > 7.5f;
        rare += Utils::ProbabilityRandom(weights) == 'a';
        const Vec2 edge = glm::abs(MathEx::RandomOnRectEdge({4, 2}));
        ASSERT_TRUE((edge.x == 2 && edge.y <= 1) || (edge.y == 1 && edge.x <= 2));
    }
    // Three quarters of the draws fall in the upper half, the share the larger of two even draws
    // would have.
    EXPECT_NEAR(high, 3000, 120);
    EXPECT_NEAR(rare, 800, 120);
}

using Tasks = tests::EngineTest;

TEST_F(Tasks, WaitForFramesAndForRealTimeAlsoWhenTheGameStandsStill) {
    Component& host = *Make("A: {Quorix.Base: {}}")->GetComponent<Base>();
    // The frame that starts the routine counts as the first, so a delay of one is over at once and
    // a delay of three needs two more steps.
    EXPECT_FALSE(host.StartRoutine(TaskEx::DelayInFrames(1)).IsRunning());
    const RoutineHandle frames = host.StartRoutine(TaskEx::DelayInFrames(3));
    tests::Frames::Step();
    EXPECT_TRUE(frames.IsRunning());
    tests::Frames::Step();
    EXPECT_FALSE(frames.IsRunning());

    Time::SetScale(0);
    const Utils::StopWatch watch = Utils::StopWatch::Create(2);
    EXPECT_NEAR(watch.Timer(), -2, 1e-4);
    // The delay runs on real time and ends at a time scale of 0, while the stopwatch follows game
    // time and stays at -2.
    const RoutineHandle seconds = host.StartRoutine(TaskEx::DelayInSeconds(0.5f));
    tests::Frames::StepSeconds(0.45f);
    EXPECT_TRUE(seconds.IsRunning());
    tests::Frames::StepSeconds(0.1f);
    EXPECT_FALSE(seconds.IsRunning());
    EXPECT_NEAR(watch.Timer(), -2, 1e-4);
    Time::SetScale(1);
}

TEST(KeyAgreement, GivesBothPartiesOneKeyThatUndoesItsOwnScrambling) {
    using namespace DiffieHellman;
    EXPECT_EQ(Service::Power(2, 10).Mode(1000), 24);
    EXPECT_EQ(Service::Power(255, 24).Length(), 58);
    EXPECT_THROW(Service::Power(255, 255), std::overflow_error);

    const auto mine = Service::SecretKey(40);
    const auto theirs = Service::SecretKey(40);
    EXPECT_NE(mine, theirs);
    EXPECT_THAT(mine, testing::Each(testing::AllOf(testing::Ge('A'), testing::Le('Y'))));
    // The game's seeded generator has no say in them, and no letter is favoured: A to F are 6 of 25.
    Random::Seed(5);
    const auto once = Service::SecretKey(24);
    Random::Seed(5);
    EXPECT_NE(Service::SecretKey(24), once);
    const auto many = Service::SecretKey(200000);
    // 200000 * 6 / 25 is 48000. Taking a random byte modulo 25 would favour exactly these six
    // letters, as 256 = 10 * 25 + 6, and give about 51600, well outside the margin.
    EXPECT_NEAR(std::ranges::count_if(many, [](std::uint8_t letter) { return letter <= 'F'; }), 48000, 1000);
    // Both sides meet because raising 7 to one secret and then to the other gives the same
    // remainder in either order.
    const auto key = Service::FinalKey(mine, Service::PublicKey(theirs, 7, 251), 251);
    EXPECT_EQ(key, Service::FinalKey(theirs, Service::PublicKey(mine, 7, 251), 251));

    const support::Bytes data{0, 200, 255};
    EXPECT_EQ(Service::Decrypt(Service::Encrypt(data, key), key), data);
    EXPECT_THROW(Service::Encrypt(data, {}), std::invalid_argument);
    EXPECT_THROW(Service::PublicKey(mine, 7, 0), std::invalid_argument);
    // A public key of 39 bytes cannot be paired with a secret of 40, so unequal lengths are
    // refused.
    EXPECT_THROW(Service::FinalKey(mine, support::Bytes(39, 'A'), 251), std::invalid_argument);
}

struct Leaf {
    int a = 1;
};
DESCRIBE_RECORD(Leaf, a);

struct Branch {
    Leaf leaf;
    std::vector<int> list{1, 2};
    std::optional<std::string> none;
};
DESCRIBE_RECORD(Branch, leaf, list, none);

TEST(DebugDump, GoesOnlyAsDeepAsItIsAsked) {
    using namespace DebugEx;
    // At the default depth the list still shows its plain numbers, but the nested record stays
    // empty; a depth of 2 opens it. The entries of a map count as nested as well.
    EXPECT_EQ(GetStringDebug(Branch{}), "{leaf{} list{[1] [2]} none[null]}");
    EXPECT_EQ(GetStringDebug(Branch{}, Field, 2), "{leaf{a[1]} list{[1] [2]} none[null]}");
    EXPECT_EQ(GetStringDebug(std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}), "{{} {}}");
    EXPECT_EQ(GetStringDebug(std::string(1, '\0')), "[null]");
}

}  // namespace
}  // namespace Quorix
