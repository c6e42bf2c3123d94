#include <gtest/gtest.h>

#include "engine/text/PersianShaper.h"
#include "support/Format.h"

namespace {

using engine::PersianShaper::Shape;

// Two words as they are drawn, from left to right.
const std::string salam = "\uFEE1\uFEFC\uFEB3";
const std::string gol = "\uFEDE\uFB94";

// In what is expected, {0} and {1} stand for those words.
void ExpectShapes(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) {
    for (const auto& [text, expected] : cases) EXPECT_EQ(Shape(text), support::Format(expected, salam, gol)) << text;
}

TEST(PersianShaper, JoinsLettersAndOrdersEachLine) {
    ExpectShapes({
        {"", ""},
        {"سلام گل!", "!{1} {0}"},
        {"سلام\r\n\nگل\n", "{0}\n\n{1}\n"},
        {"پچژکی", "\uFBFD\uFB90\uFB8B\uFB7D\uFB58"},
        {"گل\u200Cگل", "{1}\u200C{1}"},
        {"سلام (گل)", "({1}) {0}"},
        {"سلام Big Ben گل", "{1} Big Ben {0}"},
        {"Hello, 2 you!\nگل", "Hello, 2 you!\n{1}"},
        {"\u200Fسلام\u200E", "{0}"},
    });
}

// The parts of an emoji are drawn in their own order whichever way the words around them run; a joiner between
// Persian letters is turned with them.
TEST(PersianShaper, KeepsTheOrderOfAnEmojisParts) {
    ExpectShapes({
        {"سلام 👍🏽 ❤️", "❤️ 👍🏽 {0}"},
        {"گل 👨‍👩‍👧 😀", "😀 👨‍👩‍👧 {1}"},
        {"گل 6️⃣", "6️⃣ {1}"},
        {"گل\u200Dگل", "\uFEDE\uFB95\u200D\uFEE0\uFB94"},
        {"Hi 👍🏽 😀", "Hi 👍🏽 😀"},
    });
}

TEST(PersianShaper, NumbersTurnPersianAndKeepTheirOrder) {
    ExpectShapes({
        {"گل 1,250", "۱,۲۵۰ {1}"},
        {"گل 01:02:03", "۰۱:۰۲:۰۳ {1}"},
        {"1405/10/5 9:30", "۹:۳۰ ۱۴۰۵/۱۰/۵"},
        {"3 / 10", "۱۰ / ۳"},
        {"-15", "-۱۵"},
        {"گل +2", "+۲ {1}"},
        {"گل Player12 ٤", "Player12 ۴ {1}"},
    });
    EXPECT_EQ(Shape("گل 12", false), "12 " + gol);
}

// What a player typed reads from the side of its first letter that has a direction, in either interface. Digits in a
// Persian line turn Persian where that is asked for, as in the Persian interface; a line without Persian stays as
// typed.
TEST(PersianShaper, ATypedLineReadsFromItsFirstLetterWithADirection) {
    using engine::PersianShaper::Paragraph;
    const std::tuple<std::string_view, std::string_view, std::string_view> cases[]{
        // Typed, with Persian digits, with digits as typed.
        {"yz abc سلام", "yz abc {0}", "yz abc {0}"},
        {"سلام abc گل", "{1} abc {0}", "{1} abc {0}"},
        {"12 abc سلام", "۱۲ abc {0}", "12 abc {0}"},
        {"12 سلام", "{0} ۱۲", "{0} 12"},
        {"12 + 3 = 15!", "12 + 3 = 15!", "12 + 3 = 15!"},
        {"(گل)", "({1})", "({1})"},
        {"😀 abc سلام 👍🏽", "😀 abc {0} 👍🏽", "😀 abc {0} 👍🏽"},
        {"سلام 😀 abc", "abc 😀 {0}", "abc 😀 {0}"},
        {"en-e4 abc ۱۲۳ def 456 ۷۸۹ و 12", "en-e4 abc ۱۲۳ def ۴۵۶ ۷۸۹ ۱۲ \uFEED",
         "en-e4 abc ۱۲۳ def 456 ۷۸۹ 12 \uFEED"},
        {"abc\nسلام abc", "abc\nabc {0}", "abc\nabc {0}"},
    };
    for (const auto& [typed, persian, english] : cases) {
        EXPECT_EQ(Shape(typed, true, Paragraph::FirstStrong), support::Format(persian, salam, gol)) << typed;
        EXPECT_EQ(Shape(typed, false, Paragraph::FirstStrong), support::Format(english, salam, gol)) << typed;
    }
    EXPECT_EQ(Shape("yz abc سلام"), salam + " yz abc");
}

TEST(PersianShaper, TagsStayOnTheirWordsAndWellFormed) {
    ExpectShapes({
        {"<b>سلام</b> گل", "{1} <b>{0}</b>"},
        {"<color=#060f8a>سلام <b>گل</b>\n12</color>",
         "<color=#060f8a><b>{1}</b></color> <color=#060f8a>{0}</color>\n<color=#060f8a>۱۲</color>"},
        {"<b>گ</b>ل", "\uFEDE<b>\uFB94</b>"},
        {"گل <b>سلام", "<b>{0}</b> {1}"},
        {"گل <سلام>", "<{0}> {1}"},
    });
}

// Whoever breaks a line into several must start at the end where its reading does.
TEST(PersianShaper, TellsWhichEndALineIsReadFrom) {
    using engine::PersianShaper::ReadsFromTheRight;
    const std::tuple<std::string_view, bool, bool> cases[]{
        {"سلام گل", false, true},
        {"Dawn Rooster", true, false},
        {"12 / 30", true, true},
        {"12 / 30", false, false},
        {"Cards: سلام", true, true},
        {"Cards: سلام", false, false},
        {"<color=red>سلام</color>", false, true},
        {"<b>Big</b> Ben", true, false},
    };
    for (const auto& [line, wasShaped, fromTheRight] : cases) {
        EXPECT_EQ(ReadsFromTheRight(Shape(line), wasShaped), fromTheRight) << line << (wasShaped ? " shaped" : "");
    }
}

}  // namespace
