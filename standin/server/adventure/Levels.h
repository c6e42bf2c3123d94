#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "protocol/wire/AdventureEnums.h"
#include "standin/server/Clock.h"
#include "standin/server/Payload.h"
#include "standin/server/player/Inventory.h"

namespace standin {

// One level of the adventure; content/adventure.yaml explains the fields.
struct Level {
    struct Side {
        std::vector<HeroType> heroes;  // The foe's one, or those that the player may choose; none for any.
        std::vector<std::string> deck;
        int health = 30;
        int picture = 0;
        Bilingual name;
        int skill = 0;
    };
    struct Reward {
        int xp = 0;
        std::vector<Goods> goods;
        std::vector<std::string> cards;
        std::vector<int> random;
        bool hidden = false;
    };

    int id = 0;
    Bilingual title;
    Bilingual text;
    int location = 0;
    int parent = 0;
    Duration trip{0};
    int look = 0;
    int neededLevel = 0;
    int neededDomination = 0;
    int domination = 0;
    Side own;
    Side foe;
    HeroType unlocks = HeroType::UnknownType;
    Reward reward;
    std::vector<Goods> again;
    std::map<wire::StoryTime, int> stories;

    bool IsLesson() const { return id <= 6; }
};

// A place on the road from a level to its parent, and the way that a traveller there is going.
struct Spot {
    int road = 0;
    Duration offset{0};  // From that level.
    bool towardParent = false;
};

// The tree of levels.
class Levels {
public:
    explicit Levels(const std::filesystem::path& file);

    const std::vector<Level>& All() const { return levels_; }
    // Refuses the request if there is none.
    const Level& At(int id) const;

    Duration TripTime(Spot from, int target) const;
    // Where a traveller is after that time; at the target once the trip is over.
    Spot SpotAfter(Spot from, int target, Duration elapsed) const;

private:
    struct Leg {
        Spot start;
        Duration length;
    };

    std::vector<Leg> Route(Spot from, int target) const;

    std::vector<Level> levels_;
};

// As the list of levels and a level's detail have it.
std::string ListEntry(const Level& level);
std::string Detail(const Level& level, wire::AdventureState state);

}  // namespace standin
