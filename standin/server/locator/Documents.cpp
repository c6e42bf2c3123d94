/*
 * Writes the XML texts that the locator serves. The catalogues come from the content folder and
 * the world's features in one call, while the picture list and the config are written for a given
 * client version from digests passed in. Each writer fills an Xml, whose root holds one element
 * per entry, and returns it as text. Texts in two languages go through PutBoth, which ends in
 * paired "fa" and "en" elements.
 */
#include "standin/server/locator/Documents.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "standin/server/Content.h"
#include "standin/server/World.h"
#include "standin/server/duel/Cards.h"
#include "standin/server/locator/StringTable.h"
#include "standin/server/player/Achievements.h"
#include "support/Text.h"

namespace standin {
namespace {

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

// Ends in a slash because page names are appended to it directly.
const std::string site = "https://tarvelund.example/";
const std::string market = "myket";

// A document with one root element.
class Xml {
public:
    explicit Xml(const char* root) : root_(document_.append_child(root)) {}

    // The returned node is a light handle into the document, so even a const copy can be given
    // children. It must not outlive this Xml.
    pugi::xml_node Add(const char* name, Attributes attributes = {}) {
        pugi::xml_node element = root_.append_child(name);
        for (const auto& [key, value] : attributes) element.append_attribute(key) = value.c_str();
        return element;
    }

    std::string Text() const {
        std::ostringstream text;
        // Saving also writes the XML declaration and escapes characters such as "&" and "<", so
        // callers pass plain text.
        document_.save(text, " ");
        return text.str();
    }

private:
    // Must be declared before root_, whose initializer appends to it.
    pugi::xml_document document_;
    pugi::xml_node root_;
};

// The client reads "_" as a line break.
template <class T>
void Put(pugi::xml_node parent, const std::string& name, const T& value) {
    // Appends a new element each time, so putting the same name twice gives two elements. An
    // underscore already in the text goes out unchanged and so reads as a line break too.
    parent.append_child(name.c_str()).text() = support::Replace(FieldText(value), "\n", "_").c_str();
}

// The prefix carries its own underscore: "name_" gives name_fa and name_en, and an empty prefix
// gives plain fa and en.
void PutBoth(pugi::xml_node parent, const std::string& prefix, const Bilingual& text) {
    Put(parent, prefix + "fa", text.fa);
    Put(parent, prefix + "en", text.en);
}

std::string Flag(bool on) {
    return on ? "true" : "false";
}

std::string Strings(const std::filesystem::path& content) {
    Xml xml("strings");
    // A faulty entry throws while the table is read, so no partial document is written. Entries
    // come out in ascending order of id.
    for (const auto& [id, text] : ReadStringTable(content / "strings")) {
        PutBoth(xml.Add("string", {{"id", FieldText(id)}}), "", text);
    }
    return xml.Text();
}

std::string CardCatalogue(const duel::CardSet& set) {
    Xml xml("cards");
    for (const duel::CardSpec& card : set.Cards()) {
        const pugi::xml_node element = xml.Add("card");
        Put(element, "code", card.code);
        Put(element, "herotype", card.HeroLetter());
        // The enumerator's own name is sent, so renaming one in the code changes what the client
        // receives.
        Put(element, "type", support::EnumName(card.type));
        Put(element, "health", card.health);
        Put(element, "damage", card.damage);
        Put(element, "energy", card.energy);
        PutBoth(element, "name_", card.name);
        PutBoth(element, "desc_", card.text);
        PutBoth(element, "story_", card.story);
        PutBoth(element, "class_", card.cardClass);
        Put(element, "ability", card.KeywordsHint());
    }
    return xml.Text();
}

std::string Heroes(const duel::CardSet& set) {
    Xml xml("heroes");
    for (const duel::HeroSpec& hero : set.Heroes()) {
        const pugi::xml_node element = xml.Add("hero");
        Put(element, "code", hero.code);
        PutBoth(element, "name_", hero.name);
        // Gives name_2_fa and name_2_en, beside name_fa and name_en from the line above.
        PutBoth(element, "name_2_", hero.secondName);
        PutBoth(element, "group_", hero.group);
    }
    return xml.Text();
}

std::string Goals(const std::vector<Achievement>& goals) {
    Xml xml("achievements");
    for (const Achievement& goal : goals) {
        const pugi::xml_node element = xml.Add("achievement", {{"id", FieldText(goal.number)}});
        Put(element, "group", goal.group);
        PutBoth(element, "title_", goal.title);
        PutBoth(element, "desc_", goal.description);
        Put(element, "max", goal.target);
        Put(element, "reward", goal.reward);
        // Four fifths of the target, rounded down but at least 1: a target of 10 gives 8, 3 gives
        // 2, and 1 would give 0 and so becomes 1. Multiplying first matters, as 4 / 5 alone is 0
        // in whole numbers.
        Put(element, "highlight", std::max(goal.target * 4 / 5, 1));
        Put(element, "displaytype", goal.percent ? "percent" : "outof");
    }
    return xml.Text();
}

std::string Countries(const std::filesystem::path& content) {
    Xml xml("countries");
    // The id is the entry's position, counted from 0, and is not stored in the file. Inserting a
    // country before others therefore renumbers those after it.
    int id = 0;
    ReadEntries(content / "countries.yaml", [&](const YAML::Node& country) {
        const pugi::xml_node element = xml.Add("country");
        Put(element, "id", id++);
        Put(element, "code", country["code"].as<std::string>());
        PutBoth(element, "name_", ReadText(country));
    });
    return xml.Text();
}

std::string Stickers(const std::filesystem::path& content) {
    Xml xml("stickers");
    // Counts from 1 and runs on across packs: after a first pack of three stickers, the second
    // pack starts at 4. Adding a sticker to an early pack shifts all later ids.
    int id = 0;
    ReadEntries(content / "stickers.yaml", [&](const YAML::Node& pack) {
        for (const YAML::Node& sticker : pack["stickers"]) {
            const pugi::xml_node element = xml.Add("sticker", {{"id", FieldText(++id)}});
            Put(element, "group", ReadEnum<Asset>(pack["asset"]));
            // The empty prefix names the two elements just fa and en.
            PutBoth(element, "", ReadText(sticker));
        }
    });
    return xml.Text();
}

void AddLinks(Xml& xml) {
    xml.Add("feedback", {{"market", market},
                         {"email", "support@tarvelund.example"},
                         {"link", site + "feedback"},
                         {"transactions", site + "transactions"}});
    xml.Add("rateus", {{"market", market}, {"package", "example.tarvelund.store"}, {"link", site + "rate"}});
    pugi::xml_node social = xml.Add("social", {{"market", market}, {"link", site}});
    for (const char* page : {"termsOfService", "discord", "socialMyShop", "twitch", "reddit", "instagram",
                             "telegramSupport", "telegramChannel", "facebook"}) {
        // Each name serves twice, as the attribute's name and as the page's path under the site,
        // so the two cannot be changed apart here.
        social.append_attribute(page) = (site + page).c_str();
    }
}

}  // namespace

// The keys are the names that the locator matches against the requested file, without ".xml". An
// error in reading any content passes through to the caller.
Documents WriteCatalogues(World& world) {
    const std::filesystem::path& content = world.options.content;
    return {{"strings", Strings(content)},
            {"cards", CardCatalogue(world.Get<Cards>().Set())},
            {"heroes", Heroes(world.Get<Cards>().Set())},
            {"achievements", Goals(world.Get<Achievements>().All())},
            {"countries", Countries(content)},
            {"stickers", Stickers(content)}};
}

// The versions are keyed by card code. A picture whose bytes change keeps its link and gets a new
// version. The link has no client version in it, so all clients share one path.
std::string WritePictureList(const std::string& client, const std::string& address, const Documents& versions) {
    Xml xml("pictures");
    for (const auto& [card, version] : versions) {
        xml.Add("version", {{"client", client},
                            {"file", card},
                            {"version", version},
                            {"link", fmt::format("{}/pictures/{}.dxt", address, card)}});
    }
    return xml.Text();
}

std::string WriteConfig(const std::string& client, int gamePort, const Notices& notices, const Documents& versions) {
    Xml xml("config");
    // The notice text is an attribute and does not pass through Put, so its line breaks are
    // replaced here.
    pugi::xml_node update = xml.Add("update", {{"market", market},
                                               {"version", client},
                                               {"link", site + "update"},
                                               {"forceupdate", Flag(notices.forceUpdate)},
                                               {"maintenance", Flag(notices.maintenance)},
                                               {"silentupdate", Flag(notices.silentUpdate)},
                                               {"text", support::Replace(notices.text, "\n", "_")}});
    // Tests whether a value is set, not whether it is nonzero: 0 seconds is still written. Without
    // a value both attributes are left out, even if forceRushTime is true.
    if (notices.rushTimeSeconds) {
        update.append_attribute("ticketLeagueRushTimeDurationSeconds") = *notices.rushTimeSeconds;
        update.append_attribute("ticketLeagueForceRushTime") = notices.forceRushTime;
    }
    // One element per document in the versions passed in; the names become the "file" values.
    for (const auto& [file, version] : versions) {
        xml.Add("version", {{"client", client}, {"file", file}, {"version", version}});
    }
    // Both server types get the same address and settings, so either choice leads a client to this
    // game server.
    for (const char* serverType : {"product", "ge_test"}) {
        pugi::xml_node server = xml.Add("ip-port", {{"servertype", serverType},
                                                    {"debugmode", Flag(notices.debugMode)},
                                                    {"sendWarningEventsToAnalytics", Flag(notices.warningEvents)},
                                                    {"xvrlLeagueEnable", Flag(!notices.externalLeague.empty())},
                                                    {"xvrlLeagueUrl", notices.externalLeague}});
        server.text() = Fields(":", "127.0.0.1", gamePort).c_str();
    }
    AddLinks(xml);
    return xml.Text();
}

}  // namespace standin
