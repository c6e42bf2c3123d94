/*
 * Checks the XML reader by writing each step it takes as a short mark and comparing the whole walk
 * with an expected string. Malformed documents are refused by the constructor, before anything is
 * read.
 */
#include <gtest/gtest.h>

#include "engine/platform/XmlReader.h"

namespace {

using engine::XmlReader;

std::string Walk(std::string_view document) {
    std::string seen;
    for (XmlReader reader(document); reader.Read();) {
        if (reader.IsText()) {
            seen += "[" + reader.Value() + "]";
        } else {
            // A start is written as +name, an end as /name and text in brackets, so <a>1</a> gives
            // +a[1]/a.
            seen += reader.IsEnd(reader.Name()) ? "/" + reader.Name() : "+" + reader.Name();
        }
    }
    return seen;
}

TEST(XmlReader, WalksInDocumentOrder) {
    // An element closed in its own tag gives a start without an end. Text of white space alone is
    // left out, a comment splits the text around it, \r\n becomes \n, and an entity that the
    // document declares stays as written and is not fetched.
    const std::pair<std::string_view, std::string_view> cases[]{
        {"\uFEFF<?xml version=\"1.0\"?>\n<!-- c -->\n<a>\n  <b> س&amp;\r\n</b>\n</a>\n", "+a+b[ س&\n]/b/a"},
        {"<a>1<!-- c -->2<![CDATA[<b>]]></a>", "+a[1][2][<b>]/a"},
        {"<a>&lt;\r\n<b/><c></c><d x='>' y=\"'\" /><e x='/>'> </e></a>", "+a[<\n]+b+c/c+d+e/e/a"},
        {"<a/>", "+a"},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>", "+a[&e;]/a"},
    };
    for (const auto& [document, seen] : cases) EXPECT_EQ(Walk(document), seen);
}

TEST(XmlReader, GivesAttributesAndTheTextOfAnElement) {
    XmlReader reader("<a id='7' empty=''>x<![CDATA[y]]><b>z</b></a>");
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.Attribute("id"), "7");
    EXPECT_EQ(reader.Attribute("empty"), "");
    EXPECT_EQ(reader.Attribute("ID"), std::nullopt);
    // Joins plain text and CDATA and stops at the first child element, so the z is not included.
    EXPECT_EQ(reader.ElementText(), "xy");
}

TEST(XmlReader, RefusesMalformedDocumentsAndSurvivesDeepOnes) {
    for (const char* bad : {"", "Not found", "<a>", "<a></b>", "<a/><b/>", "<a/>tail", "<a x=1/>"}) {
        EXPECT_THROW(XmlReader{bad}, support::FormatError) << bad;
    }
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the strings, and a failure prints the size since the
    // text would not show them.
    for (const std::string& bad : {"<a/>\0<b/>"s, "<a/>\0"s, "<a>x\0y</a>"s, "<a x='\0'/>"s}) {
        EXPECT_THROW(XmlReader{bad}, support::FormatError) << bad.size();
    }
    constexpr size_t depth = 100'000;
    std::string deep;
    for (size_t i = 0; i < depth * 2; ++i) deep += i < depth ? "<a>" : "</a>";
    // Each of the 200,000 tags adds two characters, +a or /a, which makes four for each level of
    // depth. A walk that called itself for each level could run out of stack here.
    EXPECT_EQ(Walk(deep).size(), depth * 4);
}

}  // namespace
