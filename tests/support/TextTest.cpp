/*
 * Checks the text helpers and Regex on strings that are stored as UTF-8 but measured in UTF-16
 * units. A letter of the Persian samples is thus one unit in two bytes, and an emoji two units in
 * four bytes. CharacterBounds goes further and groups code points into what a reader sees as one
 * character.
 */
#include <gmock/gmock.h>

#include "support/Regex.h"
#include "support/Text.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Text, CountsUtf16UnitsOverUtf8) {
    // Units: a is 0, the two letters 1 and 2, the emoji 3 and 4, z 5. A range that cuts the emoji
    // gives U+FFFD for the half, whereas Truncate drops the emoji whole.
    const std::string text = "aسل😀z";
    EXPECT_EQ(Length(text), 6);
    EXPECT_EQ(Substring(text, 1, 2), "سل");
    EXPECT_EQ(Substring(text, 3), "😀z");
    EXPECT_EQ(Substring(text, 6), "");
    EXPECT_EQ(Substring(text, 2, 2), "ل\uFFFD");
    EXPECT_EQ(Substring(text, 4, 2), "\uFFFDz");
    EXPECT_EQ(CharAt(text, 4), 0xDE00);
    EXPECT_EQ(Truncate(text, 4), "aسل");
    EXPECT_EQ(IndexOf(text, "z"), 5);
    EXPECT_EQ(IndexOf(text, "a", 1), -1);
    EXPECT_EQ(IndexOfIgnoreCase("سلامDECO", "deco"), 4);
    EXPECT_EQ(PadLeft("سل", 4, '0'), "00سل");
    EXPECT_EQ(ToAscii(text), "a????z");
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
}

TEST(Text, RefusesRangesOutsideTheText) {
    // The text has three units in six bytes, so length 4 is too long. The last pair would overflow
    // if start and length were simply added as ints.
    const std::pair<int, int> ranges[]{{-1, 1}, {0, -1}, {0, 4}, {4, 0}, {3, 1}, {INT_MAX, INT_MAX}};
    for (const auto& [start, length] : ranges)
        EXPECT_THROW(Substring("سلا", start, length), std::out_of_range) << start;
    EXPECT_THROW(Substring("abc", 4), std::out_of_range);
    EXPECT_THROW(CharAt("abc", 3), std::out_of_range);
}

TEST(Text, ReadsMalformedBytesAsReplacementCharacters) {
    EXPECT_EQ(ValidUtf8("a\xFFz\xD8"), "a\uFFFDz\uFFFD");
    // An emoji that breaks off after three bytes counts as one replacement character, not three.
    EXPECT_EQ(Length("\xF0\x9F\x98"), 1);
    EXPECT_EQ(WithoutBom("\uFEFF\uFEFFa"), "\uFEFFa");
}

TEST(Text, ClassesCaseAndTrimmingKnowEveryScript) {
    EXPECT_EQ(DigitValue(U'۷'), 7);
    EXPECT_EQ(DigitValue(U'٣'), 3);
    EXPECT_EQ(DigitValue(U'²'), std::nullopt);
    EXPECT_TRUE(IsLetter(U'ژ'));
    EXPECT_EQ(ToUpper("éßi"), "ÉßI");
    EXPECT_EQ(Trim("\u00A0 \tسلام دنیا\n\u2003"), "سلام دنیا");
    EXPECT_EQ(Trim(" \n"), "");
    EXPECT_EQ(Trim("/a/b//", "/"), "a/b");
}

// A character as a reader counts it: a flag, a thumb with its skin tone, a joined family, a keycap, a letter with its
// vowel mark; a Persian word is as many as its letters.
TEST(Text, CharactersAreWhatAReaderCounts) {
    // Offsets count code points and include both ends: the flag takes 2, the thumb 2, the family
    // with its joiners 5 and the keycap 3.
    EXPECT_THAT(CharacterBounds(U"a🇮🇷👍🏽👨‍👩‍👧1️⃣"), ElementsAre(0, 1, 3, 5, 10, 13));
    EXPECT_THAT(CharacterBounds(U"بِسلام"), ElementsAre(0, 2, 3, 4, 5, 6));
    EXPECT_THAT(CharacterBounds(U""), ElementsAre(0));
    EXPECT_TRUE(IsCombiningMark(U'\u0650'));
    EXPECT_FALSE(IsCombiningMark(U'\uFE0F'));
}

TEST(Text, SplittingKeepsEmptyPiecesUnlessToldOtherwise) {
    EXPECT_THAT(Split("a##b#", '#'), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("", '#'), ElementsAre(""));
    EXPECT_THAT(Split("", '#', EmptyPieces::Drop), IsEmpty());
    // The search runs from the left and goes on after each match, so the third dash stays with the
    // b.
    EXPECT_THAT(Split("a---b", "--"), ElementsAre("a", "-b"));
    EXPECT_THAT(SplitAny("a#b$$c", "#$", EmptyPieces::Drop), ElementsAre("a", "b", "c"));
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Regex, MatchesOverEveryScriptAndCountsUtf16Units) {
    const Regex digits(R"(^\d+$)");
    EXPECT_TRUE(digits.IsMatch("12۳٤\n"));
    // The dollar sign also matches before a final line feed, but not before a carriage return.
    EXPECT_FALSE(digits.IsMatch("12\r"));

    const Regex pair(R"((\w+)=(\d)?)");
    const auto match = pair.Find("😀 نام=");
    ASSERT_TRUE(match);
    // The emoji counts as two units and the space as one; a group that took no part is empty.
    EXPECT_EQ(match->index, 3);
    EXPECT_THAT(match->groups, ElementsAre("نام=", "نام", ""));
    // The replacement is inserted literally, so $0 does not stand for the match.
    EXPECT_EQ(Regex("b+", Regex::IgnoreCase).Replace("😀aBbcb!", "$0"), "😀a$0c$0!");
    // The text contains \E, which would end a \Q quotation early if Escape merely wrapped it.
    EXPECT_EQ(Regex(Regex::Escape(R"(a.[b] \E+)")).FindAll(R"(ax[b] \E+ a.[b] \E+)").size(), 1u);
}

TEST(Regex, FailsOnABadPatternAndOnEndlessBacktracking) {
    EXPECT_THROW(Regex("(a"), FormatError);
    // Eighty letters without a b can be divided in a huge number of ways, so matching must give up
    // with an error.
    EXPECT_THROW(Regex("^(a+)+b").IsMatch(std::string(80, 'a')), std::runtime_error);
}

}  // namespace
