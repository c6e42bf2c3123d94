/*
 * Checks how described records are turned into JSON and back, and into log text by Dump.
 * DESCRIBE_RECORD lists the fields, and its order is the order of the output. The sample structs
 * carry recognizable defaults, so the tests can tell a field that was read from one that was left
 * alone. Json is also tested on its own as a value that keeps its members in order.
 */
#include <array>
#include <map>

#include <gmock/gmock.h>

#include "support/Dump.h"
#include "support/JsonMapping.h"

namespace {

using namespace support;

enum class Language { Persian = 1, English = 2 };
DESCRIBE_ENUM(Language, Persian, English);

struct Prize {
    // Defaults unlike zero and empty show up in the tests when a member is missing or null.
    int Code = 7;
    std::string Name = "abc";
};
DESCRIBE_RECORD(Prize, Code, Name);

struct Season {
    std::int64_t start = 0;
    float chance = 0;
    bool open = false;
    Language language = Language::Persian;
    std::optional<std::vector<Prize>> prizes;
    std::shared_ptr<Prize> best;
    std::map<Language, std::string> title;
    std::array<int, 2> range{};
    DateTime end;
};
DESCRIBE_RECORD(Season, start, chance, open, language, prizes, best, title, range, end);

struct Login {
    std::string User;
    std::optional<std::string> Password;
};
DESCRIBE_RECORD(Login, User, Password);

TEST(Json, RecordsAreWrittenInOrderAndReadBack) {
    // Language{9} is no member and is written as a number, while the map key English is written by
    // name.
    const Season season{
        639000000000000001,  0.1f, true, Language{9}, {{{1, "a\"\n"}}}, nullptr, {{Language::English, "One"}}, {3, 4},
        DateTime(2026, 1, 2)};
    const std::string text = R"({"start":639000000000000001,"chance":0.1,"open":true,"language":9,)"
                             R"("prizes":[{"Code":1,"Name":"a\"\n"}],"best":null,"title":{"English":"One"},)"
                             R"("range":[3,4],"end":"2026-01-02T00:00:00.0000000"})";
    EXPECT_EQ(ToJson(season), text);
    // Comparing texts covers all the fields without needing an equality operator on Season.
    EXPECT_EQ(ToJson(FromJson<Season>(text)), text);
    // The emoji becomes a surrogate pair, and the invalid byte the replacement character U+FFFD.
    EXPECT_EQ(ToJson(Prize{1, "س😀\xFF"}, {.asciiOnly = true}), R"({"Code":1,"Name":"\u0633\ud83d\ude00\ufffd"})");
}

TEST(Json, ReadingKeepsWhatTheTextLeavesOut) {
    // Null leaves the default in place, and an unknown member is skipped.
    EXPECT_EQ(Dump(FromJson<Prize>(R"({"Name":null,"other":[1]})")), "{Code[7] Name[abc]}");
    EXPECT_EQ(Dump(FromJson<Prize>(R"({"Name":true,"Code":"12"})")), "{Code[12] Name[true]}");
    // The pointer was null, so reading creates a Prize, whose Name keeps its default.
    EXPECT_EQ(FromJson<Season>(R"({"best":{"Code":2}})").best->Name, "abc");
    EXPECT_EQ(FromJson<std::optional<Prize>>("null"), std::nullopt);
}

TEST(Json, BadTextIsRefusedWithoutBeingQuoted) {
    // The input may hold credentials, so the error message must not repeat any of it. The last
    // case nests 100,000 levels deep and must end in a FormatError, not in a stack overflow.
    const std::string cases[]{"",
                              R"({"Name":"hunter2)",
                              R"({"Code":"hunter2"})",
                              R"({"Name":["hunter2"]})",
                              "[]",
                              "{} x",
                              R"({"Code":2147483648})",
                              R"({"Code":1e300})",
                              R"({"Code":1e999})",
                              R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}"};
    for (const std::string& text : cases) {
        EXPECT_THAT([&] { FromJson<Prize>(text); },
                    testing::ThrowsMessage<FormatError>(testing::Not(testing::HasSubstr("hunter2"))))
            << text.substr(0, 40);
    }
}

// Only white space may follow the value; a NUL is no end of the text.
TEST(Json, ANulAnywhereIsAnError) {
    using namespace std::string_literals;
    // The s suffix keeps the whole length; as a plain literal each text would end at its NUL.
    for (const std::string& text : {"123\0junk"s, "{}\0junk"s, "{}\0"s, "\0{}"s, "[\"a\0b\"]"s, "[1,\0 2]"s}) {
        EXPECT_EQ(Json::TryParse(text), std::nullopt) << text.size();
    }
    EXPECT_EQ(Json::Parse(" {} \n").ToString(), "{}");
}

TEST(Json, ValuesKeepTheOrderOfTheirMembers) {
    Json json = Json::Parse(R"({"z":1,"a":{"b":[true]}})");
    // Replacing z keeps its place, while the new m goes to the end.
    json.Set("m", Json().Add("x").Add(2.5)).Set("z", 3);
    EXPECT_EQ(json.ToString(), R"({"z":3,"a":{"b":[true]},"m":["x",2.5]})");
    EXPECT_TRUE(json["missing"]["deeper"].IsNull());
    // Unlike the reading of records, AsString does not convert a number.
    EXPECT_THROW(json["z"].AsString(), FormatError);
}

TEST(Dump, RendersEveryKindOfValue) {
    using Payload = std::variant<std::monostate, Prize, std::vector<bool>>;
    EXPECT_EQ(Dump(Payload()), "[null]");
    EXPECT_EQ(Dump(Payload(Prize())), "{Code[7] Name[abc]}");
    EXPECT_EQ(Dump(Payload(std::vector{true, false})), "{[True] [False]}");
    EXPECT_EQ(Dump(std::vector<int>()), "{}");
    // Fields not named here keep their defaults, so this also shows how null, zero and the
    // earliest date are rendered.
    EXPECT_EQ(Dump(Season{.chance = 0.5f, .best = std::make_shared<Prize>(), .title = {{Language::English, "One"}}}),
              "\n{start[0] chance[0.5] open[False] language[Persian] prizes[null] best{Code[7] Name[abc]} "
              "title{[[English, One]]} range{[0] [0]} end[1/1/0001 12:00:00 AM]}");
}

TEST(Dump, MasksCredentials) {
    EXPECT_EQ(Dump(Login{"sara", "hunter2"}), "{User[sara] Password[***]}");
    // A password that reads "null" is masked, so it cannot be mistaken for an absent one, which
    // prints as null.
    EXPECT_EQ(Dump(Login{"sara", "null"}), "{User[sara] Password[***]}");
    EXPECT_EQ(Dump(Login{"sara"}), "{User[sara] Password[null]}");
    EXPECT_EQ(MaskIn("a=hunter2&b=hunter2", "hunter2"), "a=***&b=***");
}

}  // namespace
