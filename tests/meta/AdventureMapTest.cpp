/*
 * Checks the adventure map's rules for scoring levels, locating them, moving the token along
 * roads, centring the view, pricing a boost and arming stories. Tests build small scenes from text
 * with Make and Place, or fill the static lists and records the map reads, then compare numbers
 * worked out by hand. Those statics outlive a test: the fixture clears the levels and the token's
 * location, and the story tests begin by resetting their slots.
 */
#include <climits>

#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "battle/commands/MatchCommands.h"
#include "engine/platform/Settings.h"
#include "meta/adventure/GUI_Adventure.h"
#include "meta/adventure/UIAdventureInfo.h"
#include "meta/adventure/UIAdventureList.h"
#include "meta/adventure/UIAdventureMap.h"
#include "meta/adventure/UIAdventurePlayer.h"
#include "protocol/payloads/ConstantRecords.h"
#include "tests/common/LogWatch.h"
#include "tests/harness/EngineTest.h"

namespace Lumo::Tarvelund {
namespace {

namespace Frames = tests::Frames;

class AdventureMapTest : public tests::EngineTest {
protected:
    ~AdventureMapTest() override {
        UIAdventureList::adventures.clear();
        UIAdventurePlayer::location.reset();
    }

    // The text in `more` becomes the UIPathNode's settings. With the top-left anchor, x grows to
    // the right and y is negative going down.
    Ref<SceneItem> Place(Vec2 at, const std::string& more = "") {
        const auto item = Make("Place: {anchor: top-left, UIAdventureItem: , UIPathNode: " + more + "}", canvas);
        item->rectTransform()->SetAnchoredPosition(at);
        return item;
    }

    Ref<SceneItem> canvas = Make("Canvas: {inset: 0, Canvas: {}}");
};

Adventure Level(int id, int reward, AdventureState state) {
    Adventure level;
    level.ID = id;
    level.AdventureXPReward = reward;
    level.State = state;
    return level;
}

TEST_F(AdventureMapTest, DominationCountsThePassedLevelsAndTheTotalCountsAll) {
    using enum AdventureState;
    struct Case {
        std::vector<Adventure> levels;
        int domination, totalDominion, passed;
    };
    for (const auto& [levels, domination, totalDominion, passed] : {
             // 5 + 10 from the passed levels make the domination of 15, and the open level's 20
             // raises the total to 35.
             Case{{Level(1, 5, Passed), Level(2, 10, Passed), Level(3, 20, Open)}, 15, 35, 2},
             // Whatever the server claims, a sum does not wrap round.
             Case{{Level(1, INT_MAX, Passed), Level(2, INT_MAX, Passed), Level(3, 1, Locked)}, INT_MAX, INT_MAX, 2},
         }) {
        // The cases use the same IDs, so the static list is emptied to keep them apart.
        UIAdventureList::adventures.clear();
        for (const Adventure& level : levels) UIAdventureList::UpdateData(level);
        UIAdventureList::ComputePlayerDomination();
        EXPECT_EQ(UIAdventureInfo::domination, domination);
        EXPECT_EQ(UIAdventureInfo::totalDominion, totalDominion);
        EXPECT_EQ(UIAdventureInfo::totalPassedLevels, passed);
        EXPECT_FALSE(UIAdventureInfo::IsDataInvalid);
    }
}

TEST_F(AdventureMapTest, ALevelIsFoundByTheCellItStandsIn) {
    // Cells are 50 units wide and high, and the code is 1,000,000 + 1000 * column + row. For
    // (1234.5, -567.8) the column is 24 and the row 11, which gives 1,024,011; a point just short
    // of 50 is still in cell 0.
    for (const auto& [at, code] : {std::pair{Vec2(0, 0), 1'000'000},
                                   {Vec2(49.9f, -49.9f), 1'000'000},
                                   {Vec2(50, -100), 1'001'002},
                                   {Vec2(1234.5f, -567.8f), 1'024'011}}) {
        EXPECT_EQ(Place(at)->GetComponent<UIAdventureItem>()->LocationId(), code) << at.x << ", " << at.y;
    }
}

TEST_F(AdventureMapTest, ARoadAdvancesAlongItsAxisAndBendsAlongTheOther) {
    const auto parent = Place({300, -100})->GetComponent<UIPathNode>();
    UIPathNode& node = *Place({100, -200})->GetComponent<UIPathNode>();
    node.parentNode = parent;
    node.curve = Curve::Linear(0, 0, 1, 1);
    EXPECT_EQ(node.GetPathPosition2D(0.5f), Vec3(200, -150, 0));
    EXPECT_EQ(node.GetPathPosition2D(1), Vec3(300, -100, 0));
    // An empty curve yields 0, so the other axis stays at the node's own value: y at -200 while x
    // advances, then x at 100 once Y is the base axis.
    node.curve = {};
    EXPECT_EQ(node.GetPathPosition2D(0.5f), Vec3(200, -200, 0));
    node.baseAxis = UIPathNode::AxisType::Y;
    EXPECT_EQ(node.GetPathPosition2D(0.5f), Vec3(100, -150, 0));
}

TEST_F(AdventureMapTest, TheTokenCrossesTheRestOfItsRoadInTimeAndWaitsAtItsEnd) {
    const auto levels = Make("Levels: {inset: 0, UIAdventureList: }", canvas);
    const auto road = [&](int id, Vec2 at) {
        const auto place = Place(at);
        place->SetParent(levels);
        place->GetComponent<UIAdventureItem>()->adventureData = UIAdventureList::UpdateData(Level(id, 1, {}));
        return place->GetComponent<UIPathNode>();
    };
    const auto parent = road(7, {300, -100});
    const auto node = road(8, {100, -100});
    node->parentNode = parent;
    node->curve = Curve::Linear(0, 0, 1, 1);
    UIAdventurePlayer& token =
        *Make("Token: {anchor: top-left, UIAdventurePlayer: }", canvas)->GetComponent<UIAdventurePlayer>();
    token.adventureList = levels->GetComponent<UIAdventureList>();
    const auto at = [&] { return token.rectTransform()->AnchoredPosition(); };

    // Too little of the trip is left for it to ask for the next road.
    for (const auto& [timeToParent, after30Seconds] : {std::pair{40, Vec2(300, -100)}, {0, Vec2(150, -100)}}) {
        // The road runs from level 8 at x 100 to its parent, level 7, at x 300, and 25 percent of
        // it puts the token at 150. TimeToParent is for the whole road, so the remaining three
        // quarters of 40 seconds take 30: the token is still short at 29.5 and has arrived at
        // 30.5. With a time of 0 it does not move.
        UIAdventurePlayer::location = AdventurerLocation{.DistanceToNext = 25,
                                                         .NextID = 8,
                                                         .TargetID = 7,
                                                         .RemainingSeconds = 2,
                                                         .TowardParent = true,
                                                         .TimeToParent = timeToParent};
        UIAdventurePlayer::locationReceivedTime = support::DateTime::Now();
        token.UpdateData();
        EXPECT_EQ(at(), Vec2(150, -100));
        EXPECT_EQ(token.target, UIAdventureList::GetAdventureById(7));
        Frames::StepSeconds(29.5f);
        if (timeToParent > 0) EXPECT_LT(at().x, 300);
        Frames::StepSeconds(1);
        EXPECT_EQ(at(), after30Seconds) << timeToParent;
    }
}

TEST_F(AdventureMapTest, TheViewCentresOnAPointAsFarAsTheMapsEdgesAllow) {
    const auto view = Make("View: {anchor: top-left, pivot: top-left, size: [1080, 1920]}", canvas);
    const auto land = Make("Land: {anchor: top-left, pivot: top-left, size: [2800, 2100]}", view);
    // The offset is half the view minus the point, (540 - x, -960 - y), held between 1080 - 2800 =
    // -1720 and 0 across, and between 0 and 2100 - 1920 = 180 down. The middle (1400, -1050) gives
    // (-860, 90) untouched. (200, -300) would give (340, -660) and is held to (0, 0); (2700,
    // -2000) would give (-2160, 1040) and is held to (-1720, 180).
    EXPECT_EQ(UIAdventureZoom::CentredOn(*land->rectTransform(), {200, -300}), Vec2(0, 0));
    EXPECT_EQ(UIAdventureZoom::CentredOn(*land->rectTransform(), {1400, -1050}), Vec2(-860, 90));
    EXPECT_EQ(UIAdventureZoom::CentredOn(*land->rectTransform(), {2700, -2000}), Vec2(-1720, 180));
}

TEST_F(AdventureMapTest, ABoostCostsOneBoosterPerStartedStretchOfTheTrip) {
    struct Case {
        int secondsPerBooster, secondsLeft, price;
    };
    // The price is the whole stretches left plus the one begun: 119 / 60 + 1 = 2, and an exact 120
    // already costs 3. With 30 seconds left the boost costs nothing, with 31 it costs one. For -60
    // the division gives -3, hence -2.
    for (const auto& [secondsPerBooster, secondsLeft, price] : {
             Case{60, 30, 0},
             {60, 31, 1},
             {60, 119, 2},
             {60, 120, 3},
             {60, 200, 4},
             {0, 200, 1},            // A constant of 0 divides nothing.
             {-60, 200, -2},         // Nor does a negative one fail; the page then leaves the boost alone.
             {1, INT_MAX, INT_MAX},  // The price does not wrap round.
         }) {
        ConstantVariables::UpdateData({.AdventureBoostSeconds = secondsPerBooster});
        UIAdventurePlayer::location = AdventurerLocation{.RemainingSeconds = secondsLeft};
        UIAdventurePlayer::locationReceivedTime = support::DateTime::Now();
        EXPECT_EQ(UIAdventurePlayer::TotalGemsForUseBoost(), price) << secondsPerBooster << ", " << secondsLeft;
    }
    UIAdventurePlayer::location.reset();
    EXPECT_EQ(UIAdventurePlayer::RemainedTravelTime(), 0) << "before the first location";
}

// The story data outlives the run, so a battle resumed after a restart still ends with its stories.
TEST_F(AdventureMapTest, OnlyAWonBattleArmsItsStoriesAndTheBoardStartIsArmedAlone) {
    GUI_Adventure::ResetAllStories();
    // Fields left out stay 0, which arms nothing, and the whole record goes to the settings as
    // JSON.
    GUI_Adventure::SetStoryData({.onArraived = 10, .onBoardStart = 8});
    EXPECT_EQ(engine::Settings::GetString("GUI_Adventure.StoryData"),
              R"({"onArraived":10,"onSuccess":0,"onBoardStart":8,"onBoardFinished":0})");
    Game::matchType = MatchType::Adventure;

    // Neither a lost battle nor the moment before the start arms a slot, though 10 and 8 are
    // stored.
    Command_GameFinished::TakeEnd(false);
    GUI_Adventure::ActiveStory(StoryTime::BeforeStart);
    for (const int slot : {GUI_Adventure::StoryId_AfterFinish, GUI_Adventure::StoryId_GameBoardStart,
                           GUI_Adventure::StoryId_GameBoardFinish, GUI_Adventure::StoryId_ArrivedToAdventure})
        EXPECT_EQ(slot, 0);

    GUI_Adventure::ActiveStory(StoryTime::GameBoardStart);
    EXPECT_EQ(GUI_Adventure::StoryId_GameBoardStart, 8);
    Command_GameFinished::TakeEnd(true);
    // onArraived fills this slot on a win; the other two stay 0 because the stored record has 0
    // for them.
    EXPECT_EQ(GUI_Adventure::StoryId_ArrivedToAdventure, 10);
    EXPECT_EQ(GUI_Adventure::StoryId_AfterFinish, 0);
    EXPECT_EQ(GUI_Adventure::StoryId_GameBoardFinish, 0);
    GUI_Adventure::ResetAllStories();
}

// The story is looked up on the way into a battle, behind the curtain, so damaged story data must not stop it there.
TEST_F(AdventureMapTest, DamagedStoryDataArmsNoStory) {
    GUI_Adventure::ResetAllStories();
    tests::ExpectError("The stored story data is damaged");
    // An object cut off midway, an array in place of an object, and a text where a number belongs.
    // The first has a readable onArraived of 1 and still has to give 0, so nothing is taken from
    // damaged data in part.
    for (const char* damaged : {R"({"onArraived":1,"onBoardStart"\xC6)", "[]", R"({"onSuccess":"x"})"}) {
        engine::Settings::SetString("GUI_Adventure.StoryData", damaged);
        EXPECT_EQ(GUI_Adventure::StoryData().onArraived, 0) << damaged;
        Game::matchType = MatchType::Adventure;
        EXPECT_NO_THROW(Command_GameFinished::TakeEnd(true)) << damaged;
        EXPECT_EQ(GUI_Adventure::StoryId_ArrivedToAdventure, 0) << damaged;
    }
}

}  // namespace
}  // namespace Lumo::Tarvelund
