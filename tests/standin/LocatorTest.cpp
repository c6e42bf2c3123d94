/*
 * Asks the locator over HTTP for the configuration, the catalogues that it names, the pictures and
 * the notices. Value fetches a document anew and reads one XPath out of it, so that a change made
 * through server.locator() shows in the next call. The string table is also read on its own, once
 * as installed and once with faulty files.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <httplib.h>
#include <pugixml.hpp>

#include "TestClient.h"
#include "standin/server/locator/StringTable.h"
#include "tests/common/Scratch.h"

namespace standin {
namespace {

using testing::HasSubstr;

class LocatorTest : public testing::Test {
protected:
    static Options WithPictures() {
        Options options = TestOptions();
        options.pictures = Options::Installed().pictures;
        return options;
    }

    httplib::Response Get(const std::string& path) {
        httplib::Client web(server.locator().Address());
        web.set_read_timeout(300);
        const httplib::Result result = web.Get(path);
        // A missing result means that no response came at all. An answer such as 404 or 503 is
        // returned, since tests check its status.
        if (!result) throw std::runtime_error("No answer for " + path);
        return *result;
    }

    // The address is put together as the client does it, with a doubled slash and a query.
    pugi::xml_document Fetch(const std::string& name) {
        const httplib::Response response = Get("//1.2.41/" + name + ".xml?639036324000000000");
        // A client takes both for text.
        EXPECT_THAT(response.get_header_value("Content-Type"),
                    testing::AnyOf(HasSubstr("text"), HasSubstr("application/octet-stream")));
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(response.body.c_str())) << name;
        return document;
    }

    // The result is text for every kind of path: a count comes back as "8", and a path that
    // matches nothing as an empty string.
    std::string Value(const std::string& name, const char* path) {
        return pugi::xpath_query(path).evaluate_string(Fetch(name));
    }

    Server server{WithPictures()};
};

TEST_F(LocatorTest, TheConfigurationLeadsToTheServerAndSevenCatalogues) {
    EXPECT_EQ(Value("config", "//ip-port[@servertype='product']"), Fields(":", "127.0.0.1", server.GamePort()));
    const pugi::xml_document config = Fetch("config");
    const pugi::xpath_node_set versions = config.select_nodes("//version[@client='1.2.41']");
    EXPECT_EQ(versions.size(), 7u);
    // Follows the names in the configuration, so each catalogue listed for this client must be
    // there and have content.
    for (const pugi::xpath_node& version : versions) {
        EXPECT_TRUE(Fetch(version.node().attribute("file").value()).document_element().first_child());
    }
    EXPECT_EQ(Value("strings", "//string[@id=1041]/en"), "You do not have enough stones.");
    EXPECT_EQ(Value("cards", "//card[code='H001']/herotype"), "H");
    EXPECT_EQ(Value("heroes", "count(//hero[name_2_fa != ''])"), "8");
    EXPECT_EQ(Value("achievements", "//achievement[@id=1]/max"), "10");
    EXPECT_EQ(Value("countries", "//country[code='IR']/name_fa"), "ایران");
    EXPECT_EQ(Value("stickers", "//sticker[@id=1]/group"), "0");
}

TEST_F(LocatorTest, EveryCardHasAPictureThatIsServedAsBytes) {
    const pugi::xml_document cards = Fetch("cards");
    const pugi::xml_document pictures = Fetch("pictures");
    for (const pugi::xml_node card : cards.child("cards")) {
        const pugi::xml_node entry =
            pictures.child("pictures").find_child_by_attribute("file", card.child_value("code"));
        // A card without an entry gives an empty link here, which the next check reports with the
        // card's code.
        const std::string link = entry.attribute("link").value();
        ASSERT_THAT(link, testing::StartsWith(server.locator().Address())) << card.child_value("code");
        // Get adds the address itself, so it is cut from the link. The query must not hinder
        // finding the file.
        const httplib::Response picture = Get(link.substr(server.locator().Address().size()) + "?1");
        EXPECT_EQ(picture.body.size(), 32768u);
        EXPECT_THAT(picture.get_header_value("Content-Type"), testing::StartsWith("image/"));
    }
    EXPECT_EQ(Get("/pictures/../../content/cards.yaml").status, 404);
}

TEST_F(LocatorTest, NoticesAndCataloguesCanBeChanged) {
    const std::string version = Value("config", "//version[@file='cards']/@version");
    server.locator().SetNotices({.maintenance = true, .text = "Back at <noon>\n& no later"});
    // The markup characters must come back unchanged through the parser, while the line break
    // comes back as an underscore.
    EXPECT_EQ(Value("config", "//update[@maintenance='true'][@version='1.2.41']/@text"), "Back at <noon>_& no later");
    EXPECT_EQ(Value("config", "//version[@file='cards']/@version"), version);

    server.locator().Replace("cards", "<cards/>");
    // The version follows the content: a notice leaves it alone and a replaced catalogue changes
    // it.
    EXPECT_NE(Value("config", "//version[@file='cards']/@version"), version);
    server.locator().SetOutOfOrder(true);
    EXPECT_EQ(Get("/1.2.41/config.xml").status, 503);
}

// Reading the table is itself the check that no id is defined twice and that each has both languages.
TEST(StringTable, IsWholeAndHasATextForEveryError) {
    const std::map<int, Bilingual> table = ReadStringTable(Options::Installed().content / "strings");
    for (const support::EnumMember& error : DescribeEnum(Error{})) {
        // The text for an error has the id 1000 plus its value: 41 needs the text 1041. Values of
        // zero and below need none.
        EXPECT_TRUE(error.value <= 0 || table.contains(1000 + static_cast<int>(error.value))) << error.name;
    }
}

TEST(StringTable, AFaultIsReportedWithItsPlace) {
    const std::filesystem::path folder = tests::ScratchFolder() / "strings";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "a.yaml") << "1: {en: One, fa: یک}\n";
    const std::pair<const char*, const char*> cases[] = {
        {"1: {en: Again, fa: باز}", "b.yaml:2: already defined at a.yaml:1"},
        {"2: {en: Again, fa: باز}", "b.yaml:2: already defined at b.yaml:1"},
        {"3: {en: Three}", "b.yaml:2: both en and fa"},
        {"3: {en: Three, four, fa: سه}", "b.yaml:2: a text with a comma"},
    };
    for (const auto& [line, message] : cases) {
        // The file is written afresh for each case, with the faulty entry on its second line, so
        // the messages name b.yaml:2. The id 1 clashes with a.yaml and the id 2 with the first
        // line of b.yaml itself.
        std::ofstream(folder / "b.yaml") << "2: {en: Two, fa: دو}\n" << line;
        EXPECT_THAT([&] { ReadStringTable(folder); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace standin
