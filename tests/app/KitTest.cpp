/*
 * Shows the sheets of the UI kit on a 1280 by 720 screen and has a robot look at them, press them
 * and type into them. The fixture loads the sheets' strings and sets the language before a test
 * body runs, and each test runs once in Persian and once in English. Show puts a sheet on the
 * screen, and from then on the tests reach its parts by path through the robot.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/content/GameStringTable.h"
#include "engine/core/Screen.h"
#include "engine/templates/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Robot.h"
#include "tests/harness/SoundWatch.h"

namespace Lumo::Tarvelund {
namespace {

using testing::IsEmpty;
using Language = GameStringTable::Language;

class KitTest : public tests::EngineTest, public testing::WithParamInterface<Language> {
protected:
    KitTest() {
        Screen::SetSize(1280, 720);
        LoadSheetStrings();
        GameStringTable::SetCurrentLanguage(GetParam());
    }

    static Ref<SceneItem> Show(const std::string& sheet) {
        const auto item = Instantiate(Assets::LoadTemplate("Sheet/" + sheet));
        // The callers press and measure as soon as this returns, so the new items get two frames
        // to settle first.
        tests::Frames::Step(2);
        return item;
    }

    bool IsLeftOf(const char* first, const char* second) { return robot.Reach(first).x < robot.Reach(second).x; }

    tests::Robot robot;

private:
    static void LoadSheetStrings() {
        // It has to be there before the text is saved below, and it is taken away again once the
        // table has read that text, so no test sees it.
        const auto network = Make("Network: {Network: {}}");  // Stored content is filed under its version.
        const auto table =
            Make("Strings: {GameStringTable: {contents: [{name: strings}]}}")->GetComponent<GameStringTable>();
        table->contents.front().SetSavedContentText(Assets::ReadFile("Sheet/Strings", ".xml").value());
        // Stands in for the end of a download: the table is told to take up the text that was just
        // saved for it.
        table->OnDownloadCompleted();
        DestroyNow(network);
    }
};

TEST_P(KitTest, EveryPieceLoadsWithItsDefaults) {
    const auto pieces = Assets::List("Kit", ".yaml");
    // An empty list would let the loop below pass without loading a single piece.
    ASSERT_THAT(pieces, testing::Contains("Kit/Button"));
    for (const std::string& piece : pieces) EXPECT_TRUE(Assets::LoadTemplate(piece)) << piece;
}

// The pictures are for people to look at.
TEST_P(KitTest, DrawsItsSheetsWithNothingCutOffOrMissing) {
    const std::string language = GetParam() == Language::Persian ? "fa" : "en";
    for (const std::string sheet : {"Controls", "Cards", "Dialog"}) {
        const auto item = Show(sheet);
        EXPECT_THAT(robot.Audit(), IsEmpty()) << sheet;
        robot.SavePicture(Assets::ShareFolder().parent_path() / "pictures" /
                          fmt::format("Kit-{}-{}.png", sheet, language));
        // The sheet goes before the next one is shown, otherwise the audit and the picture would
        // take in both.
        Destroy(item);
    }
    EXPECT_THAT(GameStringTable::MissingIndices(), IsEmpty());
}

TEST_P(KitTest, ControlsAnswerAndClick) {
    Make("Sound: {SoundManager: {}}");
    tests::SoundWatch sounds;
    Show("Controls");
    const auto isOn = [&](const char* name) { return robot.Find(name)->GetComponent<Toggle>()->IsOn(); };

    robot.Press("Tabs/Friends");
    EXPECT_TRUE(isOn("Tabs/Friends"));
    EXPECT_FALSE(isOn("Tabs/League"));
    // The press lands on the caption inside the toggle and must still switch the toggle round it.
    robot.Press("Settings/Notices/Text");
    EXPECT_TRUE(isOn("Settings/Notices"));
    robot.Press("Buttons/Play");
    robot.PressAt(ScreenRectOf(*robot.Find("Buttons/Locked")->rectTransform()).Center());
    // Friends, Notices and Play make one click each. The press on Locked came before this count
    // too, and adds none.
    EXPECT_EQ(std::ranges::count(sounds.Sounds(), "click/Click", &tests::SoundWatch::Sound::clip), 3);

    robot.Fill("Settings/Name", "Sohrab");
    EXPECT_EQ(robot.TextOf("Settings/Name"), "Sohrab");
    // A press in the middle of the slider moves it to half its range.
    robot.Press("Volume");
    EXPECT_NEAR(robot.Find("Volume")->GetComponent<Slider>()->Value(), 0.5f, 0.01f);
}

TEST_P(KitTest, TurnsRoundWithTheLanguage) {
    Show("Controls");
    // The sheet stays up while the language changes, so controls already on show have to turn
    // round. Ending on GetParam() makes both runs cross from Persian to English, and the Persian
    // run crosses back as well.
    for (const Language language : {Language::Persian, Language::English, GetParam()}) {
        GameStringTable::SetCurrentLanguage(language);
        const bool english = language == Language::English;
        EXPECT_TRUE(robot.Sees(english ? "Hall of Heroes" : "تالار پهلوانان"));
        EXPECT_EQ(IsLeftOf("Header/Back", "Wallet/Stones/Add"), english);
        EXPECT_EQ(IsLeftOf("Tabs/League", "Tabs/History"), english);
        EXPECT_EQ(IsLeftOf("Hints/Box", "Hints/Text"), english);
        EXPECT_EQ(IsLeftOf("Volume/Track", "Volume/Knob"), english);
    }
}

INSTANTIATE_TEST_SUITE_P(, KitTest, testing::Values(Language::Persian, Language::English),
                         [](const auto& test) { return test.param == Language::Persian ? "Persian" : "English"; });

}  // namespace
}  // namespace Lumo::Tarvelund
