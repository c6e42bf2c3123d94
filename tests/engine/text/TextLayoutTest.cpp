#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/platform/SystemFonts.h"
#include "engine/text/PersianShaper.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "support/Text.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Picture.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

// Wraps at just the width of `widest`.
TextSettings RoomFor(std::string_view widest) {
    TextSettings settings{.fontSize = 20, .wrap = true};
    settings.extent.x = TextLayout::PreferredWidth(widest, settings);
    return settings;
}

std::vector<std::string> LinesOf(std::string_view text, const TextSettings& settings) {
    const std::u32string codes = support::ToUtf32(Markup::Strip(text));
    const TextLayout layout(text, settings);
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines())
        lines.push_back(support::ToUtf8(codes.substr(line.begin, line.end - line.begin)));
    return lines;
}

TEST(Markup, ReadsOnlyItsOwnTags) {
    const std::pair<std::string, std::string> cases[]{
        {"<b>a</b> <COLOR=#060f8a>b</color> <i><color=red>c", "a b c"},
        {"</b></color>a", "a"},
        {"1 < 2 > 0 <3 <u>a</u> <color=#12>b <b", "1 < 2 > 0 <3 <u>a</u> <color=#12>b <b"},
        {"<b>" + Markup::Escape("</b><color=red>a") + "</b>", "</b><color=red>a"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Markup::Strip(text), shown);

    const auto nested = Markup::Parse("<color=red>a<b><color=#00ff0080>b</color></b>c</color>d");
    EXPECT_TRUE(nested[1].bold && !nested[2].bold);
    EXPECT_EQ(nested[1].color, (Color{0, 1, 0, 128 / 255.f}));
    EXPECT_EQ(nested[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(nested[3].color);
}

TEST(TextLayout, WrapsAtBlanksAndInsideWordsThatAreTooLong) {
    const TextSettings settings = RoomFor("nnn nnn");
    EXPECT_THAT(LinesOf("nnn nnn  nn\n\nn", settings), ElementsAre("nnn nnn", "nn", "", "n"));
    EXPECT_THAT(LinesOf("nnn nnn ", settings), ElementsAre("nnn nnn "));
    EXPECT_THAT(LinesOf("n nnnnnnnn", settings), ElementsAre("n", "nnnnnn", "nn"));
    EXPECT_THAT(LinesOf("mm", RoomFor("i")), ElementsAre("m", "m"));
    EXPECT_FLOAT_EQ(TextLayout::PreferredHeight("nnn nnn nn", settings), 2 * 20 * TextSettings::LineHeight);
}

TEST(TextLayout, PersianWrapsFromWhereItIsRead) {
    using PersianShaper::Shape;
    EXPECT_THAT(LinesOf(Shape("کارت خود را بکش"), RoomFor(Shape("کارت خود را"))),
                ElementsAre(Shape("کارت خود را"), Shape("بکش")));
}

// A short text in a box that balances leaves no word alone on its last line, and takes no line more for it.
TEST(TextLayout, BalancesItsLinesWhenAsked) {
    using PersianShaper::Shape;
    auto balanced = [](std::string_view widest) {
        TextSettings settings = RoomFor(widest);
        settings.balance = true;
        return settings;
    };
    EXPECT_THAT(LinesOf("nnn nnn nnn n", RoomFor("nnn nnn nnn")), ElementsAre("nnn nnn nnn", "n"));
    EXPECT_THAT(LinesOf("nnn nnn nnn n", balanced("nnn nnn nnn")), ElementsAre("nnn nnn", "nnn n"));
    EXPECT_THAT(LinesOf("nnn nnn nnn n\nn nnnnnnnn", balanced("nnnnnnnn")),
                ElementsAre("nnn nnn", "nnn n", "n", "nnnnnnnn"));  // Each paragraph by itself, no word cut.
    EXPECT_THAT(LinesOf(Shape("کارت خود را بکش"), balanced(Shape("کارت خود را"))),
                ElementsAre(Shape("کارت خود"), Shape("را بکش")));

    // Shaped Persian is in display order: the reading starts at the right end, and so does the first line.
    EXPECT_THAT(TextLayout::BreakFromTheRight("nnn nnn nnn n", RoomFor("nnn nnn nnn")),
                ElementsAre("nnn nnn n", "nnn"));
    EXPECT_THAT(TextLayout::BreakFromTheRight("nnn nnn nnn n", balanced("nnn nnn nnn")),
                ElementsAre("nnn n", "nnn nnn"));
    // A text that reads from the left is broken as the layout itself would break it.
    EXPECT_THAT(TextLayout::BreakFromTheLeft("nnn nnn nnn n", balanced("nnn nnn nnn")),
                ElementsAre("nnn nnn", "nnn n"));
}

TEST(TextLayout, AlignsInItsBox) {
    TextSettings settings{.fontSize = 10, .extent = {200, 100}};
    const Vec2 room = settings.extent - Vec2(TextLayout::PreferredWidth("abc", settings), 13);
    const std::pair<TextAnchor, Vec2> cases[]{{TextAnchor::UpperLeft, {0, 1}},
                                              {TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                                              {TextAnchor::MiddleRight, {1, 0.5f}},
                                              {TextAnchor::LowerCenter, {0.5f, 0}}};
    for (const auto& [anchor, share] : cases) {
        settings.alignment = anchor;
        EXPECT_LT(glm::distance(TextLayout("abc ", settings).CaretPosition(0), room * share), 0.001f);
    }
}

TEST(TextLayout, ShrinksCutsOrReportsWhatDoesNotFit) {
    TextSettings settings = RoomFor("Victory");
    settings.extent.y = 30;
    EXPECT_FALSE(TextLayout("Victory", settings).Overflows());
    EXPECT_TRUE(TextLayout("Victory Victory", settings).Overflows());
    settings.truncate = true;
    EXPECT_THAT(LinesOf("Victory Victory", settings), ElementsAre("Victory"));
    EXPECT_TRUE(TextLayout("Victory Victory", settings).Overflows());

    settings.bestFit = true;
    settings.extent.y = 500;
    const TextLayout fitted("Victory Victory", settings);
    EXPECT_NEAR(fitted.FontSize(), 19.75f, 0.26f) << "words stay whole";
    EXPECT_FALSE(fitted.Overflows());
}

TEST(TextLayout, FallsBackAndReportsMissingGlyphs) {
    const TextSettings settings{.font = Font::Named("Cinzel-Bold")};
    ASSERT_TRUE(settings.font);
    EXPECT_EQ(settings.font->Find(U'ﺏ').font->Name(), "Vazirmatn-Bold");
    EXPECT_TRUE(
        TextLayout(PersianShaper::Shape("می‌روم\nA ") + Markup::Escape("<漢>漢"), settings).MissingGlyphs() ==
        U"漢");
    EXPECT_GT(TextLayout::PreferredWidth("<b>Charge</b>", {}), TextLayout::PreferredWidth("Charge", {}));
    EXPECT_FALSE(Font::Named("Nothing"));
}

// What a phone's keyboard types is drawn from the font that has it, emoji in colour, and nothing is a blank.
TEST(TextLayout, DrawsEveryTypedCharacterFromAFontThatHasIt) {
    struct Case {
        char32_t character;
        std::string font;
        bool coloured;
    };
    const auto cinzel = Font::Named("Cinzel-Bold");
    ASSERT_TRUE(cinzel);
    for (const Font* text : {&Font::Default(), static_cast<const Font*>(cinzel.get())}) {
        const std::string weight = text == cinzel.get() ? "Bold" : "Regular";
        for (const auto& [character, font, coloured] : {
                 Case{U'😀', "NotoColorEmoji", true},
                 Case{U'🎉', "NotoColorEmoji", true},
                 Case{U'❤', "NotoColorEmoji", true},
                 Case{U'👍', "NotoColorEmoji", true},
                 Case{U'☺', "NotoColorEmoji", true},
                 Case{U'🏽', "NotoColorEmoji", true},
                 Case{U'★', "DejaVuSans", false},
                 Case{U'←', "DejaVuSans", false},
                 Case{U'6', text == cinzel.get() ? "Cinzel-Bold" : "Vazirmatn-Regular", false},
                 Case{U'漢', "Vazirmatn-" + weight, false},
             }) {
            const std::string what = support::ToUtf8(std::u32string(1, character)) + " in " + text->Name();
            const Font::Glyph glyph = text->Find(character);
            ASSERT_TRUE(glyph.font) << what;
            EXPECT_EQ(glyph.font->Name(), font) << what;
            EXPECT_EQ(glyph.font->Coloured(), coloured) << what;
            EXPECT_EQ(glyph.missing, character == U'漢') << what;
            EXPECT_THAT(glyph.advance, AllOf(Gt(0.5f), Lt(1.5f))) << what;
            EXPECT_TRUE(glyph.font->PictureOf(glyph.index, {.size = 24}).texture) << what;
        }
    }
    // Joiners and selectors take no room, so an emoji sequence that is not joined shows as its parts, without gaps.
    for (const char32_t character : {U'\u200D', U'\uFE0F', U'\U000E0067'})
        EXPECT_FALSE(Font::Default().Find(character).font);
    EXPECT_NEAR(TextLayout::PreferredWidth("👍🏽 ❤️", {.fontSize = 20}),
                TextLayout::PreferredWidth("👍🏽 ❤", {.fontSize = 20}), 0.01f);
    EXPECT_TRUE(TextLayout("😀 🎉 ❤ 👍 ☺ ★ 6 漢", {}).MissingGlyphs() == U"漢");
}

// A phone without the emoji font still starts, and shows a mark where an emoji would be. The device's fonts are looked
// for once in a run, when a text first needs one, so that phone is a process of its own, started afresh for the test
// whatever ran before it in this one.
TEST(TextLayout, MarksWhatNoFontHas) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SystemFonts::SetFallbacks({"fonts/NoSuchFont.ttf"});
            const Font::Glyph glyph = Font::Default().Find(U'😀');
            const bool marked = glyph.font && glyph.missing && glyph.index == Font::Default().Find(U'\uFFFD').index &&
                                glyph.font->PictureOf(glyph.index, {.size = 24}).texture &&
                                TextLayout::PreferredWidth("😀", {.fontSize = 20}) > 10;
            std::fputs(marked ? "marked\n" : "not marked\n", stderr);
            std::_Exit(marked ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^marked");
}

TEST(TextLayout, FindsTheCaretAndIsRedoneOnlyAfterAChange) {
    TextLayout layout("nnn nnn nn\n", RoomFor("nnn nnn"));
    for (std::size_t index = 0; index <= 11; ++index) {
        EXPECT_EQ(layout.CaretIndexAt(layout.CaretPosition(index) + Vec2(1, 5)), index);
    }
    EXPECT_FALSE(layout.Set("nnn nnn nn\n", RoomFor("nnn nnn")));
    EXPECT_TRUE(layout.Set("nnn nnn nn\n", RoomFor("nnn")));
}

using TextPicture = tests::EngineTest;

TEST_F(TextPicture, IsSharpAtAnySizeAndKeepsItsOutline) {
    Make("Camera: {at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 3.6, background: [0, 0, 1]}}");
    const auto text = Make("Text: {TextMesh: {text: '<color=red>I</color>', font: Vazirmatn-Black, fontSize: 40}}");
    for (const float scale : {1.f, 8.f}) {
        text->transform().SetLocalScale(Vec3(scale));
        const Pixels picture = tests::TakePicture();
        const Rect letter = tests::PaintedArea(picture, {0, 0, 1});
        EXPECT_NEAR(letter.height, 28.5f * scale, 2);
        EXPECT_NEAR(letter.Center().x, 640, 1);
        EXPECT_TRUE(tests::Shows(picture, {letter.x + 2, 360}, {1, 0, 0})) << "at " << scale;
    }

    const Rect plain = tests::PaintedArea(tests::TakePicture(), {0, 0, 1});
    text->GetComponent<TextMesh>()->outlineWidth = 2;
    const Pixels outlined = tests::TakePicture();
    EXPECT_NEAR(tests::PaintedArea(outlined, {0, 0, 1}).width, plain.width + 32, 2);
    EXPECT_TRUE(tests::Shows(outlined, {plain.x - 8, 360}, Colors::Black));
    EXPECT_TRUE(tests::Shows(outlined, {640, 360}, {1, 0, 0}));
}

// A text's colour, outline and shadow leave an emoji's own colours alone; the outline goes around its shape.
TEST_F(TextPicture, KeepsTheColoursOfEmoji) {
    Make("Camera: {at: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 3.6, background: [0, 0, 0.5]}}");
    Make(
        "Text: {TextMesh: {text: '<color=#00ff00>😀</color>', fontSize: 80, color: '#0000ff', outlineWidth: 3, "
        "outlineColor: '#ffffff', shadowOffset: [4, -4], shadowColor: '#000000'}}");
    const Pixels picture = tests::TakePicture();
    int yellow = 0;
    int white = 0;
    for (const Rgba pixel : picture.All()) {
        yellow += pixel.r > 200 && pixel.g > 140 && pixel.b < 90;
        white += pixel.r > 240 && pixel.g > 240 && pixel.b > 240;
    }
    EXPECT_GT(yellow, 1500) << "the face keeps its yellow";
    EXPECT_GT(white, 300) << "a white ring goes around it";

    const Rect face = tests::PaintedArea(picture, {0, 0, 0.5f});
    // The face fills 86 of the 100 pixels that the font gives it at this size; outline and shadow add 10.
    EXPECT_NEAR(face.width, 96, 4) << "scaled to the text's size";
    EXPECT_TRUE(tests::Shows(picture, {face.x + 1, face.Center().y}, Colors::White, 60))
        << "the outline is at its edge";
}

}  // namespace
}  // namespace engine
