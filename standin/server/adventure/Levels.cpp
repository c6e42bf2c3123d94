/*
 * Reads the tree of levels from YAML, works out trips along its roads and writes levels as
 * delimited text. The constructor accepts a level only if its id follows the last and its parent
 * came earlier. At depends on the first rule to index by id, and Route on the second to climb from
 * level to parent. Route splits a trip into legs, which TripTime adds up and SpotAfter walks
 * through until the elapsed time is spent.
 */
#include "standin/server/adventure/Levels.h"

#include <algorithm>

#include "standin/server/Content.h"
#include "standin/server/Request.h"

namespace standin {
namespace {

template <class T>
std::vector<T> ReadList(const YAML::Node& node) {
    // In yaml-cpp, as throws on a missing node, so an absent list has to be turned into an empty
    // one here.
    return node ? node.as<std::vector<T>>() : std::vector<T>();
}

Level::Side ReadSide(const YAML::Node& node) {
    // An absent side keeps the defaults of Level::Side: 30 health, no deck and no heroes.
    if (!node) return {};
    Level::Side side{.deck = ReadList<std::string>(node["deck"]),
                     .health = ReadInt(node["health"], 30),
                     .picture = ReadInt(node["picture"]),
                     .name = ReadText(node["name"]),
                     .skill = ReadInt(node["skill"])};
    if (node["hero"]) side.heroes = {ReadEnum<HeroType>(node["hero"])};
    // Appends to the single hero, if that was given too. A missing list iterates as an empty one.
    for (const YAML::Node& hero : node["heroes"]) side.heroes.push_back(ReadEnum<HeroType>(hero));
    return side;
}

Level::Reward ReadReward(const YAML::Node& node) {
    return {ReadInt(node["xp"]), ReadGoods(node["goods"]), ReadList<std::string>(node["cards"]),
            ReadList<int>(node["random"]), node["hidden"].as<bool>(false)};
}

// The id, the place and the domination have no default: an entry without one of them throws.
Level ReadLevel(const YAML::Node& entry) {
    constexpr int cellSize = 50;
    const auto [x, y] = entry["at"].as<std::pair<int, int>>();
    // Looked up once and tested before use, because indexing a missing node throws.
    const YAML::Node needs = entry["needs"];
    Level level{.id = entry["id"].as<int>(),
                .title = ReadText(entry["title"]),
                .text = ReadText(entry["text"]),
                .location = 1'000'000 + x / cellSize * 1000 + y / cellSize,
                .parent = ReadInt(entry["parent"]),
                .trip = std::chrono::seconds(ReadInt(entry["trip"])),
                .look = ReadInt(entry["look"], 1),
                .neededLevel = needs ? ReadInt(needs["level"]) : 0,
                .neededDomination = needs ? ReadInt(needs["domination"]) : 0,
                .domination = entry["domination"].as<int>(),
                .own = ReadSide(entry["own"]),
                .foe = ReadSide(entry["foe"]),
                .unlocks = ReadEnum<HeroType>(entry["unlocks"]),
                .reward = ReadReward(entry["reward"]),
                .again = entry["again"] ? ReadGoods(entry["again"]) : std::vector<Goods>()};
    for (const auto& story : entry["stories"])
        level.stories[ReadEnum<wire::StoryTime>(story.first)] = story.second.as<int>();
    return level;
}

// A count for each asset, up to the boosters.
std::string ByAsset(const std::vector<Goods>& goods) {
    // Indexed by the asset's number, with zero for assets that are not given. Several goods of one
    // asset add up, and one beyond Booster_7 makes at throw.
    std::vector<int> counts(static_cast<std::size_t>(Asset::Booster_7) + 1);
    for (const Goods& each : goods) counts.at(static_cast<std::size_t>(each.asset)) += each.count;
    return List("#", counts);
}

}  // namespace

Levels::Levels(const std::filesystem::path& file) {
    ReadEntries(file, [this](const YAML::Node& entry) {
        Level level = ReadLevel(entry);
        // Checked before the level is added, so the id always equals its index plus one.
        if (level.id != std::ssize(levels_) + 1) throw std::runtime_error("levels are numbered in order, from 1");
        // Only the first level may lack a parent. As a parent's id is lower than its child's, the
        // tree has no cycles and the climb in Route ends.
        if (level.id > 1 && (level.parent < 1 || level.parent >= level.id || level.trip <= Duration(0))) {
            throw std::runtime_error("a level needs an earlier one as its parent, and the time of the trip");
        }
        if (std::ranges::count(levels_, level.location, &Level::location) > 0)
            throw std::runtime_error("the cell is taken");
        // Detail takes the front of this list without looking whether it is empty.
        if (level.foe.heroes.size() != 1) throw std::runtime_error("the foe needs a hero");
        levels_.push_back(std::move(level));
    });
}

const Level& Levels::At(int id) const {
    Require(id >= 1 && id <= std::ssize(levels_), Error::AdventureNotAllowed);
    return levels_[id - 1];
}

// Up the tree until the target lies below, and then down.
std::vector<Levels::Leg> Levels::Route(Spot from, int target) const {
    // Holds the levels from the root down to the target, both included.
    std::vector<int> descent;
    for (int id = target; id != 0; id = At(id).parent) descent.insert(descent.begin(), id);

    std::vector<Leg> legs;
    while (std::ranges::count(descent, from.road) == 0) {
        const Level& level = At(from.road);
        // Climbs the rest of the road: with a trip of 60 s and an offset of 10 s, 50 s remain. The
        // next round starts at the parent itself, with offset 0.
        legs.push_back({{level.id, from.offset, true}, level.trip - from.offset});
        from = {level.parent};
    }
    // The road now leads to a level on the way, so the traveller goes back down it to that level.
    // Someone standing at the level gets a leg of length 0.
    legs.push_back({{from.road, from.offset, false}, from.offset});
    // Each further road is entered at its parent's end, where the offset is the whole trip, and
    // left at offset 0.
    for (auto id = std::ranges::find(descent, from.road) + 1; id != descent.end(); ++id) {
        legs.push_back({{*id, At(*id).trip, false}, At(*id).trip});
    }
    return legs;
}

Duration Levels::TripTime(Spot from, int target) const {
    Duration total{0};
    for (const Leg& leg : Route(from, target)) total += leg.length;
    return total;
}

// Say roads 2 and 3 both lead to level 1, and road 3 takes 40 s. From 10 s up road 2, of 60 s, the
// legs to level 3 last 50, 0 and 40 s. After 70 s, 20 s of the last leg have passed, which leaves
// the traveller at offset 20 s on road 3.
Spot Levels::SpotAfter(Spot from, int target, Duration elapsed) const {
    for (const auto& [start, length] : Route(from, target)) {
        // The strict comparison skips legs of length 0 and moves on to the next leg at the very
        // moment that one ends.
        if (elapsed < length)
            return {start.road, start.offset + (start.towardParent ? elapsed : -elapsed), start.towardParent};
        elapsed -= length;
    }
    return {target};
}

std::string ListEntry(const Level& level) {
    return Fields("#", level.id, level.location, level.parent, level.domination, level.neededDomination, level.look);
}

std::string Detail(const Level& level, wire::AdventureState state) {
    std::string head = Fields("#", level.id, level.location, state, level.parent, level.title);
    // A level whose state comes before Open shows only these five fields, without its decks and
    // rewards.
    if (state < wire::AdventureState::Open) return head;

    // For a lesson, the picture is that of its page in the level popup.
    const int picture = level.IsLesson() ? level.id : level.foe.picture;
    constexpr int noStory = 0;
    const auto story = [](const auto& entry) {
        return Fields("@", entry.second, wire::StoryType::Adventure, entry.first);
    };
    // The separators nest: $ between groups, # within a group, ^ between stories and @ within a
    // story.
    return Fields("$",
                  Fields("#", head, level.neededLevel, level.neededDomination, picture, level.foe.heroes.front(),
                         level.foe.name, level.own.health, level.foe.health, level.unlocks, level.foe.skill,
                         level.reward.xp, noStory, level.domination, level.look, level.text),
                  List("#", level.own.deck), List("#", level.reward.cards), ByAsset(level.reward.goods),
                  List("#", level.reward.random), List("#", level.foe.deck), List("#", level.own.heroes), noStory,
                  noStory, noStory, ByAsset(level.again), level.reward.hidden, List("^", level.stories, story),
                  level.own.picture);
}

}  // namespace standin
