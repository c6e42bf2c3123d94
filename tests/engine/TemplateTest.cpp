/*
 * Builds scene items from YAML templates and checks the resulting Lamp components, their
 * references and the errors for bad input. Wick and Lamp are described to the engine, so their
 * field and operation names serve as keys in the YAML. The fixture registers the shared theme and
 * Lantern assets first, and Make then builds trees that use them. One test clones a live tree, and
 * the last loads faulty templates one by one.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/templates/DescribeComponent.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"

namespace {

using namespace engine;

struct Wick {
    Ref<SceneItem> holder;
    float length = 1;
};
DESCRIBE_RECORD(Wick, holder, length);

class Lamp : public Component {
public:
    int oil = 0;
    Color glow;
    std::vector<Wick> wicks;
    std::vector<Ref<Lamp>> others;
    Ref<SceneItem> spare;
    Event<int> onLit;

    void Fill(int amount) { oil += amount; }
};

DESCRIBE_COMPONENT(Lamp, Component) {
    FIELDS(oil, glow, wicks, others, spare, onLit);
    OPERATIONS(Fill);
}

class Templates : public tests::EngineTest {
protected:
    Templates() {
        AddAsset("theme", "color: {gold: '#ff8000'}");
        AddAsset("Lantern", R"(
Lantern:
  params: {oil: 3, onLit: ~, spare: ~, handle: false}
  Lamp: {oil: $oil, glow: [$color.gold, 0.5], onLit: $onLit, spare: $spare, wicks: [{holder: /Glass, length: 2}]}
  children:
    Glass: {at: [0, 1]}
    Lid: {}
    Handle: {if: $handle})");
    }
};

TEST_F(Templates, AreReusedWithParametersAndOverrides) {
    // A Lantern parameter may stand inside with, as oil does, or beside use, as handle and spare
    // do. A leading slash starts at the root of the tree whose text holds it: /Row is found under
    // Hall, but Lantern's own /Glass under Door. The count in each runs from 0, giving Lamp0 and
    // Lamp1.
    const auto hall = Make(R"(
Hall:
  Lamp: {others: ./Row/*}
  children:
    Door: {use: Lantern, with: {oil: 5}, handle: true, spare: /Row, children: {Lid: remove, Glass: {scale: 2}}}
    Door/Glass/Soot: {}
    Row: {children: {"Lamp${it}": {each: 2, use: Lantern, oil: $it, spare: Lantern}}})");
    const auto door = hall->Find("Door")->GetComponent<Lamp>();
    EXPECT_EQ(door->oil, 5);
    EXPECT_EQ(door->glow, (Color{1, 128 / 255.0f, 0, 0.5f}));
    EXPECT_EQ(door->spare, hall->Find("Row"));
    EXPECT_EQ(door->wicks.at(0).holder, hall->Find("Door/Glass"));
    EXPECT_EQ(hall->Find("Door/Glass")->transform().LocalPosition(), Vec3(0, 1, 0));
    EXPECT_TRUE(hall->Find("Door/Glass/Soot") && hall->Find("Door/Handle"));
    EXPECT_FALSE(hall->Find("Door/Lid") || hall->Find("Row/Lamp0/Handle"));

    const auto second = hall->GetComponent<Lamp>()->others.at(1);
    EXPECT_EQ(second->sceneItem().Path(), "Hall/Row/Lamp1");
    EXPECT_EQ(second->oil, 1);
    // Naming a template where an item is expected refers to the loaded template itself, not to a
    // new instance.
    EXPECT_EQ(second->spare, Assets::LoadTemplate("Lantern"));
}

TEST_F(Templates, ACloneOfALiveTreeRemapsInnerReferencesAndKeepsOnlyBoundActions) {
    const auto hall = Make(R"y(
Hall:
  Lamp: 0
  children:
    Door: {use: Lantern, spare: /, onLit: [Lamp.Fill, "/:Lamp.Fill(100)"]})y");
    const auto door = hall->Find("Door")->GetComponent<Lamp>();
    int heard = 0;
    door->onLit.AddListener([&](int) { ++heard; });
    door->oil = 10;

    // The copy takes the live oil of 10, not the template's 3. Its Glass reference moves to its
    // own child, while hall lies outside the copied tree and stays as it is.
    const auto copy = Instantiate(door, hall);
    EXPECT_EQ(copy->wicks.at(0).holder, copy->sceneItem().Find("Glass"));
    EXPECT_EQ(copy->spare, hall);
    // Lamp.Fill without an argument receives the event's 7, so the copy reaches 10 + 7 = 17, while
    // the bound 100 goes to hall.
    copy->onLit.Invoke(7);
    EXPECT_EQ(copy->oil, 17);
    EXPECT_EQ(door->oil, 10);
    EXPECT_EQ(hall->GetComponent<Lamp>()->oil, 100);
    EXPECT_EQ(heard, 0);
}

TEST_F(Templates, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> faults[]{
        {"Lump: {}", "unknown type 'Lump'"},
        {"Lamp: {fuel: 1}", "Lamp has no field 'fuel'"},
        {"Lamp: {oil: much}", "expected a whole number"},
        {"Lamp: {wicks: [{width: 1}]}", "unknown field 'width'"},
        {"Lamp: {spare: ./Nowhere}", "there is no item or template './Nowhere'"},
        {"Lamp: {onLit: Lamp.Empty}", "Lamp has no operation 'Empty'"},
        {"Lamp: {glow: $color.mud}", "'$color.mud' is neither"},
        {"colour: 3", "unknown key 'colour'"},
        {"use: Nothing", "there is no template 'Nothing'"},
        {"at: [1, 2]]", ""},
    };
    for (int number = 0; const auto& [line, problem] : faults) {
        const std::string path = "Fault" + std::to_string(++number);
        AddAsset(path, "Top:\n  " + line);
        tests::ExpectError(fmt::format("{}.yaml:2: {}", path, problem));
        EXPECT_FALSE(Assets::LoadTemplate(path)) << line;
    }
    EXPECT_FALSE(Assets::LoadTemplate("Missing"));
    EXPECT_FALSE(Assets::Locate("../assets/Lantern", ".yaml"));
}

}  // namespace
