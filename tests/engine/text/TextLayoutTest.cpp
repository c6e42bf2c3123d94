#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// The shaper is a library that a process opens only when a text first holds an emoji sequence: letters, lone emoji and
// Persian leave it out, and so out of the board's memory. A process of its own, for the same reason as above.
TEST(TextLayout, OpensTheShaperOnlyForAnEmojiSequence) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const auto opened = [] {
                std::FILE* maps = std::fopen("/proc/self/maps", "r");
                bool found = false;
                for (char line[4096]; maps && std::fgets(line, sizeof line, maps);)
                    found = found || std::strstr(line, "libharfbuzz") != nullptr;
                if (maps) std::fclose(maps);
                return found;
            };
            const TextLayout plain(PersianShaper::Shape("سلام ab 😀 ۱۲"), {.fontSize = 20});
            const bool before = opened();
            const TextLayout sequence("ab 👍🏽", {.fontSize = 20});
            const bool after = opened();
            std::fprintf(stderr, "before %d after %d\n", int{before}, int{after});
            std::_Exit(!before && after ? 0 : 1);
        },
        testing::ExitedWithCode(0), "before 0 after 1");
}

// Each emoji sequence that the emoji font draws as one picture is that one picture, in a line read from the left and
// in one read from the right, and stands for all of its characters: a caret goes around it, never into it.
TEST(TextLayout, DrawsAnEmojiSequenceAsItsOnePicture) {
    struct Case {
        std::string sequence;
        std::size_t characters;
        std::size_t units;
    };
    for (const auto& [sequence, characters, units] : {
             Case{"🇮🇷", 2, 4},
             Case{"👍🏽", 2, 4},
             Case{"👨‍👩‍👧", 5, 8},
             Case{"1️⃣", 3, 3},
         }) {
        for (const bool persian : {false, true}) {
            const std::string line =
                persian ? PersianShaper::Shape("سلام " + sequence + " دنیا") : "ab " + sequence + " cd";
            const std::size_t begin = support::ToUtf32(line).find(support::ToUtf32(sequence));
            ASSERT_NE(begin, std::u32string::npos) << line;
            const TextLayout layout(line, {.fontSize = 20});
            const std::string what = sequence + (persian ? " in Persian" : " in English");

            std::vector<TextLayout::Drawn> pictures;
            for (const TextLayout::Drawn& drawn : layout.Glyphs()) {
                if (drawn.cluster.end > begin && drawn.cluster.begin < begin + characters) pictures.push_back(drawn);
            }
            ASSERT_EQ(pictures.size(), 1u) << what;
            const TextLayout::Drawn& picture = pictures.front();
            EXPECT_EQ(picture.glyph.font->Name(), "NotoColorEmoji") << what;
            EXPECT_EQ(picture.cluster.begin, begin) << what;
            EXPECT_EQ(picture.cluster.end, begin + characters) << what;
            EXPECT_EQ(picture.cluster.unitsEnd - picture.cluster.unitsBegin, units) << what;
            EXPECT_EQ(layout.ClusterAt(begin + characters - 1).begin, begin) << what;
            EXPECT_THAT(picture.glyph.advance, AllOf(Gt(1.f), Lt(1.5f))) << what;
            EXPECT_TRUE(picture.glyph.font->PictureOf(picture.glyph.index, {.size = 24}).texture) << what;

            // A caret put anywhere on it stands at one side of it.
            for (const float share : {0.2f, 0.8f}) {
                const Vec2 left = layout.CaretPosition(begin);
                const float x = left.x + share * picture.glyph.advance * 20;
                EXPECT_EQ(layout.CaretIndexAt({x, left.y + 5}), share < 0.5f ? begin : begin + characters) << what;
            }
        }
    }

    // The rest of a mixed line keeps its order, each picture after the one before it.
    const TextLayout mixed("a 🇮🇷 b 👍🏽 c 👨‍👩‍👧 d 1️⃣ e", {.fontSize = 20});
    std::u32string drawn;
    float right = -1;
    for (const TextLayout::Drawn& glyph : mixed.Glyphs()) {
        EXPECT_GT(glyph.origin.x, right);
        right = glyph.origin.x;
        drawn += glyph.glyph.font->Coloured()
                     ? U'*'
                     : support::ToUtf32(
                           Markup::Strip("a 🇮🇷 b 👍🏽 c 👨‍👩‍👧 d 1️⃣ e"))[glyph.index];
    }
    EXPECT_TRUE(drawn == U"a * b * c * d * e") << support::ToUtf8(drawn);
}

// Where a glyph's ink lies, in the layout's units.
Rect InkOf(const TextLayout::Drawn& drawn, float fontSize) {
    constexpr int Pixels = 96;
    const auto& picture = drawn.glyph.font->PictureOf(drawn.glyph.index, {.size = Pixels});
    if (!picture.texture) return {drawn.origin.x, drawn.origin.y, 0, 0};
    const float scale = fontSize / Pixels;
    // Less the clear pixel around it.
    return {drawn.origin.x + (picture.corner.x + 1) * scale, drawn.origin.y + (picture.corner.y + 1) * scale,
            static_cast<float>(picture.texture->Width() - 2) * scale,
            static_cast<float>(picture.texture->Height() - 2) * scale};
}

// Every mark that a Persian keyboard types is drawn on its own letter, over or under it, wherever the letter stands in
// its word. Under ر, the kasra used to hide in the letter's tail.
TEST(TextLayout, DrawsEachPersianMarkOnItsLetter) {
    const std::u32string letters = U"اآبپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیءئؤأ";
    const std::pair<char32_t, bool> marks[]{
        {U'\u064E', true}, {U'\u064F', true},  {U'\u0650', false}, {U'\u064B', true},
        {U'\u064C', true}, {U'\u064D', false}, {U'\u0651', true},  {U'\u0652', true},
        {U'\u0654', true}, {U'\u0655', false}, {U'\u0670', true},  {U'\u0653', true},
    };
    constexpr float Size = 40;
    for (const char32_t letter : letters) {
        for (const auto& [mark, above] : marks) {
            for (const std::u32string& word :
                 {std::u32string{letter, mark}, std::u32string{U'ب', letter, mark, U'ب'}}) {
                const std::string what = support::ToUtf8(word);
                const TextLayout layout(PersianShaper::Shape(support::ToUtf8(word)), {.fontSize = Size});
                const auto glyphs = layout.Glyphs();
                const auto drawnMark =
                    std::ranges::find_if(glyphs, [](const TextLayout::Drawn& d) { return d.glyph.advance == 0; });
                ASSERT_NE(drawnMark, glyphs.end()) << what;
                // In display order, a mark comes before its letter.
                const auto base = std::find_if(drawnMark + 1, glyphs.end(),
                                               [](const TextLayout::Drawn& d) { return d.glyph.advance > 0; });
                ASSERT_NE(base, glyphs.end()) << what;
                const Rect markInk = InkOf(*drawnMark, Size);
                const Rect baseInk = InkOf(*base, Size);
                // Over the letter's middle, or wholly under its ink; within its width, give or take a twentieth of the
                // size for a mark that is wider than an alef.
                const float slack = Size / 20;
                EXPECT_THAT(markInk.Center().x, AllOf(Gt(baseInk.x - slack), Lt(baseInk.Max().x + slack))) << what;
                if (above) {
                    EXPECT_GT(markInk.y, baseInk.Center().y) << what;
                } else {
                    EXPECT_LT(markInk.Max().y, baseInk.y + slack) << what;
                }
                // The two are one cluster, which a caret goes around.
                EXPECT_EQ(base->cluster.begin, drawnMark->cluster.begin) << what;
                EXPECT_EQ(base->cluster.end, drawnMark->cluster.end) << what;
                const std::size_t caret =
                    layout.CaretIndexAt({baseInk.x + baseInk.width / 3, layout.CaretPosition(0).y + 5});
                EXPECT_TRUE(caret == base->cluster.begin || caret == base->cluster.end) << what;
            }
        }
    }
}

// A word too long for its box is cut between the pictures that it is drawn as, from whichever end it is read.
TEST(TextLayout, CutsAWordBetweenItsPictures) {
    using PersianShaper::Shape;
    for (const std::string& word : {std::string("👨‍👩‍👧👍🏽🇮🇷1️⃣👍🏽"),
                                    Shape("گل👍🏽👨‍👩‍👧👍🏽"), Shape("بِبُرِبَّبٍ")}) {
        const TextLayout layout(word, RoomFor("n"));
        ASSERT_GT(layout.Lines().size(), 2u) << word;
        for (const TextLayout::Line& line : layout.Lines()) {
            EXPECT_EQ(layout.ClusterAt(line.begin).begin, line.begin) << word;
            EXPECT_EQ(layout.ClusterAt(line.end).begin, line.end) << word;
        }
    }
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
