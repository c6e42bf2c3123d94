#include <gmock/gmock.h>

#include "engine/text/PersianShaper.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "support/Text.h"
#include "tests/harness/EngineTest.h"
#include "tests/harness/Picture.h"

namespace engine {
namespace {

using testing::ElementsAre;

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

}  // namespace
}  // namespace engine
