/*
 * Keeps the client's inbox in step with news.yaml. The constructor loads the items once, and
 * Synchronise compares the ids they have in the player's language with those that the client
 * reports.
 */
#include "standin/server/features/News.h"

#include <set>

#include "standin/server/Content.h"
#include "standin/server/World.h"
#include "standin/server/player/Profile.h"
#include "support/Text.h"

namespace standin {

STANDIN_FEATURE(News);

News::News(World& owner) : Feature(owner) {
    ReadEntries(world.options.content / "news.yaml", [&](const YAML::Node& item) {
        items.push_back({item["id"].as<int>(), ReadEnum(item["type"], wire::MessageType::Normal),
                         item["date"].as<std::string>(), ReadText(item["title"]), ReadText(item["body"])});
    });
    Handle(ProcessCode::GetRecentMessages, &News::Synchronise);
}

// The request lists the ids that the client holds; the answer has the messages it lacks and the ids it must drop.
void News::Synchronise(Request& request) {
    std::set<int> held;
    // Empty pieces are dropped, so an empty request means that the client holds nothing.
    for (const std::string& id : support::Split(request.payload, '#', support::EmptyPieces::Drop)) {
        held.insert(ReadNumber(id));
    }
    const Language language = request.Sender().Read<Identity>().language;
    // Every language but Persian gets the English text, though its ids still carry its own number.
    const auto side = language == Language::Persian ? &Bilingual::fa : &Bilingual::en;

    std::vector<std::string> fresh;
    for (const NewsItem& item : items) {
        // Item 12 in language 1 becomes 121. Language numbers must stay below 10, or ids of
        // different items could collide.
        const int id = item.id * 10 + static_cast<int>(language);
        // What is left in held after the loop matches no current message, and so is what the
        // client must drop.
        if (held.erase(id) != 0) continue;
        fresh.push_back(Fields("#", id, item.type, item.date, item.title.*side,
                               support::Replace(item.body.*side, "\n", "_"), /*picture*/ "", /*link*/ ""));
    }
    request.Answer(Fields("^", List("$", fresh), List("#", held)));
}

}  // namespace standin
