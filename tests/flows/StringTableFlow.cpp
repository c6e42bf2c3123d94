/*
 * Checks how the game's strings are read from their file, picked by language, filled with
 * arguments and shaped for drawing. Flows that need strings of their own hand them to Load, which
 * puts them in the table and leaves the interface in English; the flows on names start in Persian
 * instead. The language is state shared by the table, the labels and the shaping functions, so
 * what a check expects depends on the last SetCurrentLanguage before it.
 */
#include "engine/ui/Label.h"
#include "tests/flows/Flow.h"

namespace Lumo::Tarvelund {
namespace {

using Table = GameStringTable;

// A client whose downloaded strings are then replaced.
class TableFlow : public Flow {
protected:
    // The text has to be saved before OnDownloadCompleted, which makes the table take it up.
    void Load(const std::string& strings) {
        SignIn();
        const auto table = Table::Instance();
        table->contents.front().SetSavedContentText("<all>" + strings + "</all>");
        table->OnDownloadCompleted();
        Table::SetCurrentLanguage(Table::Language::English);
    }
};

FLOW_ON(TableFlow, StringTable, ReadsItsFileLeniently) {
    tests::ExpectError("Duplicated string found! id = 1");
    // An underscore becomes a line break, and the first of two strings with one id is kept. An
    // empty English element shows the id, but a missing one beside a Persian text shows nothing.
    // Text after an XML comment replaces what stood before it.
    Load(R"(<string id="1"><fa>یک</fa><en><![CDATA[a_b]]></en></string>
            <string id="1"><en>again</en></string>
            <string id="2"><fa>دو</fa><en></en></string>
            <string id="3"><fa>س</fa></string>
            <string id="4"><en>first<!-- -->last</en>stray</string>
            <string id="5"/>)");
    for (const auto& [id, text] : {std::pair{1, "a\nb"}, {2, "2"}, {3, ""}, {4, "last"}, {5, "5"}}) {
        EXPECT_EQ(Table::Get(id, false), text) << id;
    }
}

FLOW_ON(TableFlow, StringTable, TakesAServersTextInTheRightLanguage) {
    Load(R"(<string id="7"><fa>هفت</fa><en>seven</en></string>)");
    using enum GameClient::Language;
    // A lone Persian text is shown even in English. In "dropped|7" the number after the bar names
    // a string of the table, which is used in the current language.
    const std::vector<std::pair<BilingualText, std::string>> cases{
        {{}, ""},
        {{{Persian, "سلام"}}, "سلام"},
        {{{Persian, "سلام"}, {English, "a_b"}}, "a\nb"},
        {{{Persian, "dropped|7"}}, "seven"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Table::ConvertToRawText(text), shown);
}

// The arguments that are there fill the text; a text that wants more, or is not a format, shows as it stands.
FLOW_ON(TableFlow, StringTable, FormatsWithTheArgumentsThatArePresent) {
    Load(R"(<string id="1"><en>{0} of {1}</en></string><string id="2"><en>{0} won</en></string>
            <string id="3"><en>50% {off</en></string>)");
    const std::optional<int> none;
    const std::optional<int> five = 5;
    // Empty arguments at the end are ignored, but one before a present argument leaves the text
    // unfilled: five, none, 3 gives "{0} won", although {0} had a value.
    const std::pair<std::string, std::string> cases[]{
        {Table::Get(1, false, 1, 2), "1 of 2"},
        {Table::Get(1, false, 1, 2, std::nullopt), "1 of 2"},
        {Table::Get(1, false, 1), "{0} of {1}"},
        {Table::Get(1, false, 1, none, none), "{0} of {1}"},
        {Table::Get(1, false, std::nullopt, 2), "{0} of {1}"},
        {Table::Get(2, false, five), "5 won"},
        {Table::Get(2, false, five, none, 3), "{0} won"},
        {Table::Get(2, false, none), "{0} won"},
        {Table::Get(3, false, 1), "50% {off"},
    };
    for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

FLOW_ON(TableFlow, StringTable, LabelsFollowAChangeOfLanguage) {
    Load(R"(<string id="7"><fa>هفت</fa><en>seven</en></string>)");
    const auto shown = Make("A: {use: Kit/Label, text: 7}");
    const auto hidden = Make("B: {use: Kit/Label, text: 7}");
    // An inactive label must catch up with the language when it is switched on again.
    hidden->SetActive(false);
    EXPECT_EQ(shown->GetComponent<Label>()->Text(), "seven");

    Table::SetCurrentLanguage(Table::Language::Persian);
    hidden->SetActive(true);
    for (const auto item : {shown, hidden}) EXPECT_EQ(item->GetComponent<Label>()->Text(), Base::PersianText("هفت"));
}

// A Persian text is shaped in either interface; one of the game's own reads from the right, with the digits of the
// interface.
FLOW_ON(TableFlow, StringTable, ANameIsShapedByItsOwnScript) {
    EXPECT_EQ(Base::PlayerName("Rostam12"), "Rostam12") << "In the Persian interface";
    const std::string shaped = Base::PersianText("علی");
    EXPECT_NE(shaped, "علی");
    EXPECT_EQ(Base::PersianText("ali 12 علی"), shaped + " ali ۱۲");
    Table::SetCurrentLanguage(Table::Language::English);
    EXPECT_EQ(Base::PersianText("علی"), shaped);
    EXPECT_EQ(Base::PersianText("ali 12 علی"), shaped + " ali 12");
    EXPECT_EQ(Base::PersianText("ali 12", false), "ali 12");
    // U+064A is the Arabic yeh, which must come out as the Persian one does.
    EXPECT_EQ(Base::PlayerName("عل\u064A"), shaped);
}

// What a player typed reads from the side of its first letter with a direction, in both interfaces; digits in a
// Persian line are drawn as typed in the English one.
FLOW_ON(TableFlow, StringTable, WhatAPlayerTypedReadsAsTyped) {
    const std::string ali = Base::PersianText("علی", true);
    const std::string va = Base::PersianText("و", true);
    struct Case {
        std::string typed, persian, english;
    };
    // Digits have no direction, so "12 علی ab" counts as Persian and its 12 ends up on the right.
    // Digits joined to Latin letters, as in "e4", stay as typed, while a separate 456 becomes ۴۵۶
    // in Persian.
    const Case cases[]{
        {"yz abc علی", "yz abc " + ali, "yz abc " + ali},
        {"علی yz abc", "yz abc " + ali, "yz abc " + ali},
        {"12 علی ab", "ab " + ali + " ۱۲", "ab " + ali + " 12"},
        {"Rostam12 😀", "Rostam12 😀", "Rostam12 😀"},
        {"en-e4 abc ۱۲۳ def 456 ۷۸۹ و 12", "en-e4 abc ۱۲۳ def ۴۵۶ ۷۸۹ ۱۲ " + va, "en-e4 abc ۱۲۳ def 456 ۷۸۹ 12 " + va},
        {"<b>علی</b>", "\uFF1Cb\uFF1E" + ali + "\uFF1C/b\uFF1E", "\uFF1Cb\uFF1E" + ali + "\uFF1C/b\uFF1E"},
    };
    for (const auto language : {Table::Language::Persian, Table::Language::English}) {
        Table::SetCurrentLanguage(language);
        for (const auto& [typed, persian, english] : cases) {
            EXPECT_EQ(Base::PlayerName(typed), language == Table::Language::Persian ? persian : english) << typed;
        }
    }
}

FLOW_ON(TableFlow, StringTable, ALeagueIsNamedByItsIndex) {
    // The number after the name is not part of the string: index 1 gives string 100031 and a 2.
    Load(R"(<string id="100031"><en>Simurgh</en></string><string id="100036"><en>Sabre</en></string>)");
    EXPECT_EQ(Player::GetLeagueStringByIndex(1, false), "Simurgh 2");
    EXPECT_EQ(Player::GetLeagueStringByIndex(20, false), "Sabre 3");
}

}  // namespace
}  // namespace Lumo::Tarvelund
