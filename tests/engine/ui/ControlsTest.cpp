/*
 * Drives buttons, toggles, sliders, lists and text fields through the test robot, as a finger and
 * a keyboard would, and checks their values, events and drawn boxes. Half of the tests are about
 * text fields where Persian, Latin, digits and emoji share a line. There the typed text and the
 * drawn text differ in order and length, so a place in one has to be mapped to the other before a
 * caret, a key or a selection means anything. The helpers of the fixture build the list and the
 * field that the tests share.
 */
#include "UiTest.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ReadingDirection.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/Text.h"

namespace engine {
namespace {

using Input::Key;
using testing::ElementsAre;
using tests::Frames::Step;
using tests::Frames::StepSeconds;

class UiControlsTest : public UiTest {
protected:
    // Twenty buttons of 50 in a view of 200.
    Ref<ScrollView> AddList() {
        // Twenty rows of 50 are 1000 units high, which leaves 800 to scroll in a view of 200.
        // Every button adds to the one counter, so a test can tell that none of them was clicked.
        const auto list = Add(R"(
List:
  size: 200
  ScrollView:
  Mask:
  children:
    Rows:
      anchor: fill-top
      pivot: top
      Column: {stretch: true}
      SizeFitter:
      children:
        Row${it}: {each: 20, size: 50, Button: {}})");
        for (const auto button : list->GetComponentsInChildren<Button>())
            button->onClick.AddListener([this] { ++clicks; });
        return list->GetComponent<ScrollView>();
    }

    Ref<InputField> AddField(std::string_view fields) {
        // The given fields are spliced into the InputField's own map. Doubled braces are literal
        // ones for fmt; the single pair is where the fields go.
        return Add(fmt::format(R"(
Field:
  size: [200, 60]
  InputField: {{label: ./Text, {}}}
  children:
    Text: {{anchor: fill, Label: {{align: top-start}}}})",
                               fields))
            ->GetComponent<InputField>();
    }

    // How far the rows have moved up: 0 at the top of the list, 800 at its end with twenty rows,
    // and negative while the list is pulled down past its top.
    static float Scrolled() { return Get<RectTransform>("Rows")->AnchoredPosition().y; }

    int clicks = 0;
};

TEST_F(UiControlsTest, AButtonClicksOnlyWhenReleasedOnItAndUsable) {
    const auto panel =
        Add("Panel: {size: 300, CanvasGroup: {}, children: {Go: {Button: {}, children: {Icon: {at: [70, 0], Image: "
            "{}}}}}}");
    const auto button = Get<Button>("Go");
    button->onClick.AddListener([&] { ++clicks; });
    // Taken while the button can be reached, because the robot refuses to press by name what is
    // locked or gone. PressAt needs just the point.
    const Vec2 spot = robot.Reach("Go");
    // The icon is a child that sticks out of the button, and a press on it counts as one on the
    // button. The short drag ends on the button and is the second click.
    robot.Press("Icon");
    robot.Drag("Go", Vec2(30, 0));
    EXPECT_EQ(clicks, 2);

    // Let go 200 units away, so the press that began on the button comes to nothing.
    robot.Drag("Go", Vec2(0, 200));
    panel->GetComponent<CanvasGroup>()->interactable = false;
    robot.PressAt(spot);
    EXPECT_EQ(clicks, 2);

    panel->GetComponent<CanvasGroup>()->interactable = true;
    // The counting listener was added first and still runs, then this one destroys the panel in
    // the middle of the click. The button must survive that, and the second press must find
    // nothing there.
    button->onClick.AddListener([panel] { DestroyNow(panel); });
    robot.PressAt(spot);
    robot.PressAt(spot);
    EXPECT_EQ(clicks, 3);
}

TEST_F(UiControlsTest, TogglesOfAGroupExcludeEachOther) {
    Add(R"(
Tabs:
  size: 300
  ToggleGroup:
  children:
    A: {at: [-100, 0], Toggle: {on: true, mark: ./Mark}, children: {Mark: {}}}
    B: {at: [100, 0], Toggle: {}})");
    std::vector<std::string> heard;
    for (const std::string name : {"A", "B"}) {
        // The name is captured by value, as the loop's variable is gone by the time a toggle
        // changes.
        Get<Toggle>(name)->onChange.AddListener(
            [&heard, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
    }
    // A is already on, and pressing it neither turns it off nor tells anyone. Pressing B reports
    // the one that goes off before the one that comes on.
    robot.Press("A");
    robot.Press("B");
    // Setting a toggle to what it already is stays silent, so the list below has two entries, not
    // three.
    Get<Toggle>("B")->SetOn(true);
    EXPECT_THAT(heard, ElementsAre("A off", "B on"));
    EXPECT_FALSE(robot.Find("Mark"));
}

TEST_F(UiControlsTest, ASliderFollowsTheFingerFromWhereReadingStarts) {
    const auto slider =
        Add("Volume: {size: [200, 40], Slider: {max: 10, fill: ./Fill}, children: {Fill: {anchor: fill}}}")
            ->GetComponent<Slider>();
    // The bar runs from -100 to 100, so 50 is at (50 + 100) / 200 = 0.75 of it, or 7.5 of 10.
    // Going 90 units up leaves the bar, but the drag keeps its hold.
    robot.Drag("Volume", Vec2(50, 90));
    EXPECT_NEAR(slider->Value(), 7.5f, 0.01f);
    EXPECT_EQ(BoxOf("Fill"), glm::ivec4(-100, -20, 150, 40));

    // The value stays 7.5 and the fill moves over to the right end: 150 units wide, now from -50
    // to 100.
    ReadingDirection::SetRightToLeft(true);
    EXPECT_EQ(BoxOf("Fill"), glm::ivec4(-50, -20, 150, 40));
    // Past the right end, where reading now starts, the value stops at the minimum.
    robot.Drag("Volume", Vec2(300, 0));
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(UiControlsTest, AListTakesDragsFromItsButtonsAndCoastsAndSpringsBack) {
    const auto list = AddList();
    const auto rest = [&] { robot.WaitUntil([&] { return !list->IsMoving(); }, "the list rests", 10); };
    // The drag starts on a button, yet it moves the list and must not end as a click.
    robot.Drag("Row2", Vec2(0, 100));
    rest();
    EXPECT_NEAR(Scrolled(), 90, 8);
    EXPECT_EQ(clicks, 0);

    robot.Swipe("List", {0, 80});
    // Read as the finger lifts, so that what comes after is the list's own coasting.
    const float released = Scrolled();
    rest();
    EXPECT_GT(Scrolled(), released + 100);

    // Vertical position 1 is the top and 0 the end, the reverse of Scrolled(). Pulling down from
    // the top gives a negative offset, which has to spring back to 0.
    list->SetVerticalPosition(1);
    robot.Drag("List", Vec2(0, -150));
    EXPECT_LT(Scrolled(), -20);
    rest();
    EXPECT_NEAR(Scrolled(), 0, 0.001f);

    robot.Scroll("List", 2);
    EXPECT_NEAR(Scrolled(), 140, 0.1f);
    // Two steps moved 140, so a hundred would go to 7000. The list stops at its end instead, where
    // the last row can be pressed.
    robot.Scroll("List", 100);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001f);
    robot.Press("Row19");
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlsTest, AListReportsOnlyRealMovesAndCountsRowsJustAdded) {
    const auto list = AddList();
    // Lets the new list settle first, so that its first layout is not heard as a move.
    Step(2);
    std::vector<float> heard;
    list->onScroll.AddListener([&](Vec2 position) { heard.push_back(position.y); });
    Instantiate(Scene::Find("Row0"), Scene::Find("Rows"));
    // Comes right after the new row, with no frame between. 21 rows are 1050 units, less the view
    // of 200 gives 850; a height left over from before would stop at 800.
    list->SetVerticalPosition(0);
    StepSeconds(1);
    EXPECT_EQ(Scrolled(), 850);
    // A second of frames after the jump adds no further report.
    EXPECT_THAT(heard, ElementsAre(0));
}

TEST_F(UiControlsTest, AFieldEditsWithinItsLimit) {
    const auto field = AddField("limit: 6");
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    // Typing c before the d gives "abcd". Home with the selection held then marks "abc", and
    // cutting it leaves "d" behind the caret.
    robot.Fill("Field", "abd");
    robot.PressKey(Key::Left);
    robot.Type("c");
    robot.PressKey(Key::Home, true);
    robot.PressKey(Key::Cut);
    EXPECT_EQ(Clipboard::Text(), "abc");

    // The face is two units long, so only one of them has room.
    Clipboard::SetText("<\nb>😀😀");
    // The line break is dropped, so "<b>" takes three units beside the "d" and leaves two of the
    // six, room for one face. The tag shows as typed and is not read as markup.
    robot.PressKey(Key::Paste);
    EXPECT_EQ(robot.TextOf("Field"), "<b>😀d");
    // Backspace takes the whole face, not half of its two units, and Delete takes the "d" after
    // the caret.
    robot.PressKey(Key::Backspace);
    robot.PressKey(Key::Delete);
    // In a field of one line, a line break ends the editing. The Backspace that follows finds no
    // focus and changes nothing.
    robot.Type("\n");
    robot.PressKey(Key::Backspace);
    EXPECT_THAT(ended, ElementsAre("<b>"));
    EXPECT_EQ(field->Text(), "<b>");
}

// A limit that falls inside a flag or a keycap keeps none of it, rather than the letter or the digit that it starts
// with.
TEST_F(UiControlsTest, AFieldsLimitKeepsWholeCharacters) {
    AddField("limit: 6");
    // The limit counts UTF-16 units: a flag or a thumb with a skin tone takes four, a keycap
    // three. After "abcd" two are left, enough for half a flag or a bare thumb, and still nothing
    // of them is kept. "ab" and a keycap make five and fit.
    for (const auto& [pasted, kept] : std::vector<std::pair<std::string, std::string>>{
             {"abcd🇮🇷", "abcd"}, {"abcd1️⃣", "abcd"}, {"ab1️⃣", "ab1️⃣"}, {"abcd👍🏽", "abcd"}, {"abcdef🇮🇷", "abcdef"}}) {
        robot.Fill("Field", "");
        Clipboard::SetText(pasted);
        robot.PressKey(Key::Paste);
        EXPECT_EQ(robot.TextOf("Field"), kept) << pasted;
    }
}

// As a finger would: not while something lies over the button, which a request that is on its way puts there.
TEST_F(UiControlsTest, EnterPressesTheFieldsButtonOnlyWhereAFingerCould) {
    Add("Go: {at: [0, -100], size: 80, Image: {}, Button: {}}");
    Get<Button>("Go")->onClick.AddListener([&] { ++clicks; });
    AddField("")->submit = Get<Button>("Go");
    robot.Fill("Field", "a");
    robot.PressKey(Key::Enter);
    EXPECT_EQ(clicks, 1);

    // Its colour is fully clear, yet it catches the pointer, so Enter has to be refused just as a
    // finger would be.
    const auto cover = Add(R"(Cover: {anchor: fill, Image: {color: "#00000000"}})");
    robot.PressKey(Key::Enter);
    EXPECT_EQ(clicks, 1);
    DestroyNow(cover);
    // The field was not pressed again: it kept its focus through the refused Enter.
    robot.PressKey(Key::Enter);
    EXPECT_EQ(clicks, 2);
}

// A field keeps the focus through a press of its own button, as through Enter, so that what is typed next lands in it.
// A press anywhere else takes the focus away.
TEST_F(UiControlsTest, AFieldKeepsTheFocusThroughAPressOfItsButton) {
    Add("Go: {at: [0, -100], size: 80, Image: {}, Button: {}}");
    Add("Elsewhere: {at: [0, 100], size: 80, Image: {}, Button: {}}");
    Get<Button>("Go")->onClick.AddListener([&] { ++clicks; });
    const auto field = AddField("");
    field->submit = Get<Button>("Go");
    robot.Fill("Field", "a");
    robot.Press("Go");
    // Landing behind the "a" shows that the caret kept its place as well as the field its focus.
    robot.Type("b");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(field->Text(), "ab");

    robot.Press("Elsewhere");
    EXPECT_FALSE(field->IsFocused());
    robot.Press("Go");
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(field->IsFocused()) << "Its button gives no focus to a field that had none";
}

TEST_F(UiControlsTest, APasswordIsNeitherShownNorCopied) {
    const auto field = AddField("password: true, text: سلام");
    // A known text to start from: if the copy went through, it would be replaced.
    Clipboard::SetText("before");
    robot.Press("Field");
    robot.PressKey(Key::SelectAll);
    robot.PressKey(Key::Copy);
    EXPECT_EQ(Clipboard::Text(), "before");
    // One dot for each of the four letters typed, although the word is drawn with three shapes
    // when it is shown.
    EXPECT_EQ(robot.TextOf("Field"), "••••");
    field->SetPassword(false);
    EXPECT_TRUE(robot.Sees("سلام"));
}

TEST_F(UiControlsTest, TheCaretStaysInSightAndMovesLeftwardsInPersian) {
    const auto field = AddField("multiline: false");
    const auto label = field->label;
    // A second label made from the field's own, which has to scroll along with it.
    const auto copy = Instantiate(label, field->sceneItem());
    // The caret's place within the box: where it lies in the text, moved by the scroll.
    const auto caret = [&] { return label->editing->caret.value().Center() + label->editing->scroll; };
    // The field's 200 by 60 with one unit more at either side, so a caret right at the edge still
    // counts as in sight.
    const Rect box{-1, 0, 202, 60};

    robot.Fill("Field", "سلام");
    const float atTheEnd = caret().x;
    // The end of a Persian word is at its left, so Right goes back over the last letter. Backspace
    // then removes the third letter and keeps the fourth.
    robot.PressKey(Key::Right);
    EXPECT_GT(caret().x, atTheEnd);
    robot.PressKey(Key::Backspace);
    EXPECT_EQ(field->Text(), "سلم");

    for (const bool multiline : {false, true}) {
        field->SetMultiline(multiline);
        for (const char* words :
             {"words and more words, until they no longer fit in the box",
              "واژه‌ها و باز هم واژه‌های بیشتر تا جایی که دیگر در کادر "
              "جا "
              "نشوند"}) {
            robot.Fill("Field", words);
            EXPECT_TRUE(box.Contains(caret())) << words;
            // The text is too long for the box, so without a scroll the caret's place would prove
            // nothing.
            EXPECT_NE(label->editing->scroll, Vec2(0)) << words;
            EXPECT_EQ(copy->editing->scroll, label->editing->scroll);
            robot.PressKey(Key::Home);
            EXPECT_TRUE(box.Contains(caret())) << words;
        }
    }
}

// Where a caret is drawn when nothing says otherwise: beside the character typed before it, on the side where that
// one's reading ends.
TEST(UiDisplayTextTest, ACaretStandsBesideTheCharacterTypedBeforeIt) {
    struct Case {
        std::u32string_view typed;
        std::size_t caret, shown;
    };
    // Both indices count code points, one in the typed text and one in the drawn text. The Persian
    // word has four letters but three shapes, as two of them join in one, so its start is drawn at
    // 3, the right end. In "abc سلام", carets 4 and 8 are both drawn at 4: one follows the blank,
    // the other the last letter, which stands at the left of its word.
    const Case cases[]{
        {U"abc", 1, 1},          {U"سلام", 0, 3},      {U"سلام", 3, 1},        {U"من Ali", 4, 1},
        {U"من Ali", 6, 3},       {U"من 125 تا", 4, 4}, {U"من 12 34 تا", 5, 8}, {U"ab\nمن", 4, 4},
        {U"xyz abc سلام", 0, 0}, {U"abc سلام", 4, 4},  {U"abc سلام", 8, 4},    {U"a🇮🇷b", 3, 3},
    };
    for (const auto& [typed, caret, shown] : cases) {
        const DisplayText displayed(typed, false);
        EXPECT_EQ(displayed.ShownIndex(caret), shown) << displayed.Text() << " at " << caret;
    }
}

// The caret moves by what is drawn, and Backspace, Delete and a selection remove what is drawn beside it or
// highlighted; a flag, a skin tone, a joined family and a keycap are each one character.
TEST_F(UiControlsTest, KeysInAMixedLineDoWhatTheCaretShows) {
    const auto field = AddField("");
    struct Case {
        std::string_view typed;
        std::vector<Key> keys;
        std::string_view then;  // Typed after the keys.
        std::string_view expected;
    };
    // In the fourth case, four steps right from Home pass "abc" and the blank. The caret then
    // stands left of the Persian word, and Delete removes the letter drawn to its right, which is
    // the last one typed. The last case is a letter with a vowel mark: the caret treats them as
    // one, but Backspace takes the mark alone.
    const Case cases[]{
        {"abc سلام", {Key::Home, Key::Right, Key::Right}, "Z", "abZc سلام"},
        {"xyz abc سلام", {Key::Home, Key::Delete}, "", "yz abc سلام"},
        {"abc سلام", {Key::End, Key::Backspace}, "", "abc سلا"},
        {"abc سلام", {Key::Home, Key::Right, Key::Right, Key::Right, Key::Right, Key::Delete}, "", "abc سلا"},
        {"abc سلام", {Key::End, Key::Right, Key::Backspace}, "", "abc سلم"},
        {"سلام abc", {Key::End, Key::Left, Key::Left}, "Z", "سلام aZbc"},
        {"سلام abc", {Key::Home, Key::Left, Key::Delete}, "", "سام abc"},
        {"a🇮🇷👍🏽👨‍👩‍👧1️⃣", {Key::Backspace}, "", "a🇮🇷👍🏽👨‍👩‍👧"},
        {"a🇮🇷👍🏽👨‍👩‍👧", {Key::Backspace}, "", "a🇮🇷👍🏽"},
        {"a🇮🇷👍🏽", {Key::Backspace}, "", "a🇮🇷"},
        {"a🇮🇷", {Key::Backspace}, "", "a"},
        {"a🇮🇷👍🏽👨‍👩‍👧1️⃣",
         {Key::Home, Key::Right, Key::Right},
         "Z",
         "a🇮🇷Z👍🏽👨‍👩‍👧1️⃣"},
        {"a🇮🇷👍🏽👨‍👩‍👧1️⃣",
         {Key::End, Key::Left, Key::Left, Key::Backspace},
         "",
         "a🇮🇷👨‍👩‍👧1️⃣"},
        {"a🇮🇷👍🏽👨‍👩‍👧1️⃣",
         {Key::Home, Key::Delete, Key::Delete},
         "",
         "👍🏽👨‍👩‍👧1️⃣"},
        {"سلام 🇮🇷👍🏽", {Key::Backspace}, "", "سلام 🇮🇷"},
        {"سلام 🇮🇷👍🏽", {Key::End, Key::Right}, "Z", "سلام 🇮🇷Z👍🏽"},
        {"بِ", {Key::Backspace}, "", "ب"},
    };
    for (const auto& [typed, keys, then, expected] : cases) {
        robot.Fill("Field", typed);
        // Fill leaves the caret behind the last character typed, so cases that begin with
        // Backspace need no End before it.
        for (const Key key : keys) robot.PressKey(key);
        if (!then.empty()) robot.Type(then);
        EXPECT_EQ(field->Text(), expected) << typed;
    }

    // After Home the caret is drawn at the left end of a line that starts in Latin.
    robot.Fill("Field", "xyz abc سلام");
    robot.PressKey(Key::Home);
    const TextLayout& layout = field->label->CurrentLayout();
    EXPECT_LT(field->label->editing->caret.value().Center().x, layout.CaretPosition(1).x);
}

// Right moves the caret to the right, one character as drawn at a time (a flag and a ligature are one), whatever
// runs it crosses, up to the right end.
TEST_F(UiControlsTest, RightGoesRightThroughEveryRun) {
    const auto field = AddField("");
    const auto caretX = [&] { return field->label->editing->caret.value().Center().x; };
    // The numbers count what is drawn: "abc سلام" is three letters, a blank and three Persian
    // shapes, so 7 and not 8.
    const std::pair<const char*, int> cases[]{
        {"abc سلام", 7}, {"سلام abc 12", 10}, {"a🇮🇷 سلام 👍🏽 b", 10}, {"من 12 34 تا", 11}};
    for (const auto& [typed, characters] : cases) {
        robot.Fill("Field", typed);
        // One press more than there are characters, so the walk starts at the left end wherever
        // Fill left the caret, and the extra press must do no harm.
        for (int step = 0; step <= characters; ++step) robot.PressKey(Key::Left);
        float place = caretX();
        EXPECT_NEAR(place, field->label->CurrentLayout().CaretPosition(0).x, 0.01f) << typed;
        for (int step = 0; step < characters; ++step) {
            robot.PressKey(Key::Right);
            EXPECT_GT(caretX(), place) << typed << " at step " << step;
            place = caretX();
        }
        // At the right end, a further press must neither wrap around nor jump back into the line.
        robot.PressKey(Key::Right);
        EXPECT_EQ(caretX(), place) << typed;
        // The drawn text is stored from left to right, so the place after its last code point is
        // the right end of the line.
        const auto drawn = support::ToUtf32(field->label->Text()).size();
        EXPECT_NEAR(place, field->label->CurrentLayout().CaretPosition(drawn).x, 0.01f) << typed;
    }
}

// A highlighted selection is what goes, even where it is drawn in two pieces.
TEST_F(UiControlsTest, ASelectionGoesWholeAsHighlighted) {
    const auto field = AddField("");
    const auto label = field->label;
    robot.Fill("Field", "سلام field 😀 abc ★ → 漢");
    robot.PressKey(Key::Home);
    // The line starts at the right. Four steps pass the three shapes of the Persian word and the
    // blank; the fifth enters the other run from its right end and passes 漢, the last character
    // typed. What is selected is therefore everything typed before 漢.
    for (int step = 0; step < 5; ++step) robot.PressKey(Key::Left, true);

    const TextLayout& layout = label->CurrentLayout();
    const std::u32string shown = support::ToUtf32(label->Text());
    std::u32string highlighted;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        // The middle of a character is tested, since its edges may touch the box of a neighbour.
        const float middle = (layout.CaretPosition(index).x + layout.CaretPosition(index + 1).x) / 2;
        const bool lit = std::ranges::any_of(
            label->editing->selection, [&](const Rect& box) { return box.x <= middle && middle <= box.x + box.width; });
        if (lit) highlighted += shown[index];
    }
    EXPECT_EQ(support::ToUtf8(highlighted), support::Replace(label->Text(), "漢", ""));
    // One piece is the Persian word with its blank, the other the rest of the line up to 漢, which
    // stands unlit between them.
    EXPECT_EQ(label->editing->selection.size(), 2U);
    robot.PressKey(Key::Delete);
    EXPECT_EQ(field->Text(), "漢");
}

// The Persian interface writes the digits of a Persian line in Persian; the English one draws them as typed.
TEST_F(UiControlsTest, AFieldDrawsTypedDigitsInTheEnglishInterface) {
    const auto field = AddField("");
    const std::string typed = "en-e4 abc ۱۲۳ def 456 ۷۸۹ و 12";
    robot.Fill("Field", typed);
    // The line begins in Latin, so it runs from the left. The last 12 was typed after the Persian
    // letter and is drawn before it, as the two are read from the right.
    EXPECT_TRUE(support::Contains(field->label->Text(), "en-e4 abc ۱۲۳ def 456 ۷۸۹ 12 ")) << field->label->Text();
    ReadingDirection::SetRightToLeft(true);
    robot.Fill("Field", typed + " ");
    // The digits of 456 and 12 turn Persian, while the 4 in "en-e4" stays as typed.
    EXPECT_TRUE(support::Contains(field->label->Text(), "en-e4 abc ۱۲۳ def ۴۵۶ ۷۸۹ ۱۲ ")) << field->label->Text();
    ReadingDirection::SetRightToLeft(false);
}

}  // namespace
}  // namespace engine
