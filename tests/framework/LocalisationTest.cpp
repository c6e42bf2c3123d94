/*
 * Checks the text side of a game in a left-to-right and a right-to-left language: shaping letters
 * for display, sorting, dates, finding forbidden words, and labels that follow the chosen
 * language. The shaping and word tests call static functions with tables of input and expected
 * output; each word test sets its own list first, since the finder keeps it between calls. The
 * Localisation fixture writes an index and JSON files, loads them before the test body runs, and
 * the label tests then step frames so the widgets catch up with the language.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/config/ResourceFiles.h"
#include "framework/text/BadWordsFinder.h"
#include "framework/text/LocalKit.h"
#include "framework/text/LocalText.h"
#include "framework/text/PersianTextUI.h"
#include "support/Text.h"
#include "tests/common/LogWatch.h"
#include "tests/common/Scratch.h"
#include "tests/harness/EngineTest.h"

namespace Quorix {
namespace {

using namespace engine;
using PersianTextUI::ShapeText;

TEST(FrameworkShaper, JoinsLettersAndPutsThemInDisplayOrder) {
    // The result is in the order in which it is drawn from left to right. Words swap places while
    // a number or a Latin run keeps its own order, so "ب 12 د" starts with its last letter and
    // still reads 12, in Persian digits. Lam and alef merge into one sign, a zero-width non-joiner
    // is dropped but leaves the letters around it unjoined, and a line break keeps the lines in
    // sequence.
    const struct {
        std::string typed;
        bool rightToLeft;
        std::string shown;
    } cases[]{
        {"", true, ""},
        {"لا", true, "\uFEFB"},
        {"سلام", true, "\uFEE1\uFEFC\uFEB3"},
        {"ب\nد", true, "\uFE8F\n\uFEA9"},
        {"ب\u200Cب", true, "\uFE8F\uFE8F"},
        {"\u064A\u064A", true, "\uFBFD\uFBFE"},
        {"ب 12 د", true, "\uFEA9 ۱۲ \uFE8F"},
        {"ب (د)", true, "(\uFEA9) \uFE8F"},
        {"ب ab cd.", true, ".ab cd \uFE8F"},
        {"a (b) بد", false, "a (b) \uFEAA\uFE91"},
        {"\u0643", true, "\u0643"},
        {"لآ", true, "\uFE82\uFEDF"},
        {"کلاس", true, "\uFEB1\uFEFC\uFB90"},
        {"۱۲ ب", true, "\uFE8F ۱۲"},
    };
    for (const auto& [typed, rightToLeft, shown] : cases) EXPECT_EQ(ShapeText(typed, rightToLeft), shown) << typed;
}

TEST(FrameworkShaper, SortsByThePersianAlphabet) {
    // Plain code points would not give this order: پ is U+067E and would land after ت, which is
    // U+062A. Latin words come after the Persian ones.
    const std::string sorted[]{"آب", "ابر", "ابری", "پل", "تن", "گل", "یار", "Zal"};
    for (size_t i = 1; i < std::size(sorted); ++i)
        EXPECT_LT(PersianTextUI::Compare(sorted[i - 1], sorted[i]), 0) << sorted[i];
    // The Arabic and the Persian yeh look alike in most words and are typed for each other, so
    // they must compare as equal.
    EXPECT_EQ(PersianTextUI::Compare("\u064A", "\u06CC"), 0);
}

TEST(FrameworkShaper, WritesADateInThePersianCalendar) {
    // The Persian year begins around 20 March, so these two dates are the first day of 1403 and
    // its last, the 30th of a leap year's final month. Hours and minutes are not padded with
    // zeros.
    EXPECT_EQ(PersianTextUI::GetPersianDateTime({2024, 3, 20, 9, 5}), "1403/1/1 9:5");
    EXPECT_EQ(PersianTextUI::GetPersianDateTime({2025, 3, 20, 23, 59}), "1403/12/30 23:59");
}

// A renderer that runs from the right turns every Latin word round, so it must be given each one back to front.
TEST(FrameworkShaper, TheLightFormKeepsTheOrderAndSkipsTags) {
    EXPECT_EQ(PersianRichLabel::Fix("بد ب"), "\uFE91\uFEAA ب");
    // A stretch of Latin words and digits is turned round as one, so "ab 12" becomes "21 ba",
    // while the spacing around it and the tag stay as they are.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"abc", "cba"}, {"ب abc", "ب cba"}, {"abc ب", "cba ب"}, {"ab 12  ب", "21 ba  ب"}, {"ب abc د<b>", "ب cba د<b>"},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(PersianRichLabel::Fix(typed), shown) << typed;
}

TEST(BadWords, AreFoundInDisguiseAndMatchedLiterally) {
    // The spaces around "bad" are trimmed and the empty entry is ignored. The dot in "a.c" stands
    // for itself, so "abc" passes.
    BadWordsFinder::Initialize(std::vector<std::string>{" bad ", "", "a.c", "زشت"});
    // Separators between letters, repeated letters and capitals do not hide a word, but it has to
    // stand alone: "badge" merely begins with one.
    for (const char* text : {"b.a_d", "so BAAD", "a.c", "خیلی زششت."})
        EXPECT_TRUE(BadWordsFinder::HasBadWord(text)) << text;
    for (const char* text : {"badge", "abc", "زشتی"}) EXPECT_FALSE(BadWordsFinder::HasBadWord(text)) << text;
    // The whole disguised stretch, separators included, gives way to one replacement.
    EXPECT_EQ(BadWordsFinder::Censore("a b-a-d day", "***"), "a *** day");
}

// The engine would try every way of sharing a long run out among the letters, and give up.
TEST(BadWords, AreJudgedExactlyInALongRunOfOneLetter) {
    BadWordsFinder::Initialize(std::vector<std::string>{"ass", "زشت"});
    const std::string run(5000, 's');
    std::string persianRun;
    for (int i = 0; i < 3000; ++i) persianRun += "ش";
    // A letter may repeat any number of times, so "ass" covers an a with thousands of s behind it,
    // but not once an x follows. An underscore may stand between letters, yet one at the end keeps
    // the word from matching.
    const std::tuple<std::string, bool, std::string> cases[]{
        {"a" + run + "x", false, "a" + run + "x"},
        {"a" + run + "_", false, "a" + run + "_"},
        {"so A" + run + "S, then", true, "so *, then"},
        {"a.s" + run + "!", true, "*!"},
        {"خیلی ز" + persianRun + "ت است", true, "خیلی * است"},
        {"ز" + persianRun + "تی", false, "ز" + persianRun + "تی"},
    };
    for (const auto& [text, isBad, censored] : cases) {
        // Only the first twelve bytes are printed, as the texts run to thousands.
        EXPECT_EQ(BadWordsFinder::HasBadWord(text), isBad) << text.substr(0, 12);
        EXPECT_EQ(BadWordsFinder::Censore(text, "*"), censored) << text.substr(0, 12);
    }
}

// A mark inside a word is a separator too, and a long line of marks still takes the engine too long to share out.
TEST(BadWords, CountWhatCannotBeSearchedInTimeAsForbidden) {
    BadWordsFinder::Initialize(std::vector<std::string>{"x.y"});
    std::string marks;
    for (int i = 0; i < 2500; ++i) marks += ".,";
    // There is no y, so the listed word is not really there. A text too long to judge is still
    // reported as bad and replaced whole, while the short "x.,z" is searched to the end and
    // passes.
    EXPECT_TRUE(BadWordsFinder::HasBadWord("x" + marks + "z"));
    EXPECT_EQ(BadWordsFinder::Censore("x" + marks + "z", "*"), "*");
    EXPECT_FALSE(BadWordsFinder::HasBadWord("x.,z"));
}

class Localisation : public tests::EngineTest {
protected:
    Localisation() {
        // Late is listed first but has the higher id, and Early has none, so load order must come
        // from the ids and not from the list. Folder names match without regard to case and as
        // whole names: localkit/more/ belongs to LocalKit, LocalKitExtra/ does not.
        AddAsset("Configs/ResourceFiles", R"(
files:
  - {path: Late, dire: localkit/more/, ids: [7]}
  - {path: Broken, dire: LocalKit/, ids: [2]}
  - {path: Early, dire: LocalKit/}
  - {path: Stranger, dire: LocalKitExtra/, ids: [9]})");
        // Each key holds one text per language, found by the language index: 0 for English, 1 for
        // Persian.
        Write("Early", R"({"greet": ["Hi"], "gold": ["{0} gold", "{0} زر"], "long": ["", "یک دو سه چهار پنج شش هفت"],)"
                       R"("latin": ["", "Gate Warden, Parthian Archer, Dawn Rooster"]})");
        Write("Broken", "[");
        Write("Late", R"({"greet": ["Hello", "درود"]})");
        Write("Stranger", R"({"greet": ["Boo"]})");
        // Broken holds invalid JSON, so loading logs an error, which has to be announced
        // beforehand. The other files must load all the same.
        tests::ExpectError("JSON");
        LocalKit::OnRuntimeInitialize();
    }

    static void Write(const std::string& name, std::string_view json) {
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before it is loaded.
        std::ofstream(tests::ScratchFolder() / "assets" / (name + ".json")) << json;
    }
};

TEST_F(Localisation, LoadsTheIndexedFilesInOrderAndRemembersTheLanguage) {
    // Both Early and Late define this key; Late is loaded after Early and replaces its "Hi".
    EXPECT_EQ(LocalKit::Get("greet"), "Hello");
    EXPECT_EQ(LocalKit::Get("unknown"), "unknown");
    // Three entries lie under LocalKit, but this search finds only two, which fits leaving out
    // Late in the deeper folder.
    EXPECT_EQ(ResourceFiles::FindAll("LocalKit", false).size(), 2);

    LocalKit::SetLanguageIndex(2, true);
    // No file has a third text for this key, so the key itself comes back, just as for an unknown
    // one.
    EXPECT_EQ(LocalKit::Get("greet"), "greet");
    EXPECT_EQ(Settings::GetInt("LocalKit.Index"), 2);
    EXPECT_EQ(Settings::GetInt("LocalKit.Rtl"), 1);
}

TEST_F(Localisation, TextsFollowTheLanguageWrapFromTheRightAndFitTheirRectangle) {
    const auto root = Make(R"(
Root:
  size: 400
  children:
    Gold: {Label: {align: left}, Quorix.LocalTextUi: {stringKey: gold, displayText: ., autoRtl: true, autoWidth: true}}
    Long: {size: [90, 10], Label: {wrap: true}, Quorix.LocalTextUi: {stringKey: long, displayText: ., autoHeight: true}})");
    const auto gold = root->Find("Gold")->GetComponent<Label>();
    const auto paragraph = root->Find("Long")->GetComponent<Label>();
    gold->GetComponent<LocalText>()->SetFormatedText({5});
    EXPECT_EQ(gold->Text(), "5 gold");

    LocalKit::SetLanguageIndex(1, true);
    // The number set earlier must survive the change of language, and the left-aligned label moves
    // to the right edge.
    tests::Frames::Step(2);
    EXPECT_EQ(gold->Text(), ShapeText("5 زر", true));
    EXPECT_EQ(gold->GetAlignment().share.x, 1);
    EXPECT_FLOAT_EQ(gold->Area().width, gold->PreferredWidth());

    const auto lines = support::Split(paragraph->Text(), '\n');
    // In display order a right-to-left line begins at its right end, so the paragraph's first word
    // closes the first line. Breaking the shaped text from the left would put its last words
    // there.
    EXPECT_THAT(lines.front(), testing::EndsWith(ShapeText("یک", true)));
    for (const auto& line : lines) EXPECT_LE(TextLayout::PreferredWidth(line, paragraph->Settings()), 90);
    EXPECT_FLOAT_EQ(paragraph->Area().height, paragraph->PreferredHeight());
}

// The shaper leaves a line of Latin letters in its order, so the Persian interface must break it from its left end.
TEST_F(Localisation, ALatinTextInThePersianInterfaceWrapsInItsOwnOrder) {
    LocalKit::SetLanguageIndex(1, true);
    const auto label = Make(
                           "Names: {size: [160, 10], Label: {wrap: true}, Quorix.LocalTextUi: {stringKey: latin, "
                           "displayText: ., autoHeight: true}}")
                           ->GetComponent<Label>();
    tests::Frames::Step();
    const auto lines = support::Split(label->Text(), '\n');
    // With a single line the checks below would pass without any wrapping.
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(support::Join(lines, " "), "Gate Warden, Parthian Archer, Dawn Rooster");
    for (const auto& line : lines) EXPECT_LE(TextLayout::PreferredWidth(line, label->Settings()), 160) << line;
}

TEST_F(Localisation, AnInputFieldShowsAShapedCopyOfWhatIsTyped) {
    const auto field =
        Make("F: {size: 200, InputField: {label: ./T}, Quorix.UIPersianInputField: {}, children: {T: {Label: {}}}}");
    field->GetComponent<InputField>()->SetText(" \"لا\" ");
    const auto labels = field->GetComponentsInChildren<Label>();
    ASSERT_EQ(labels.size(), 2);
    // The field's own label goes on holding the typed text but is fully transparent; a second
    // label shows the copy, trimmed, shaped and with double quotes turned into single ones.
    EXPECT_EQ(labels[0]->color.a, 0);
    EXPECT_EQ(labels[1]->Text(), "'\uFEFB'");
}

}  // namespace
}  // namespace Quorix
