#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/payloads/BilingualText.h"
#include "protocol/wire/AdventureEnums.h"
#include "protocol/wire/MatchEnums.h"

namespace Lumo::Tarvelund::GameClient {

// One story of an adventure.
struct Stories {
    int id = 0;
    GameClient::StoryType StoryType{};
    GameClient::StoryTime StoryTime{};
};
DESCRIBE_RECORD(Stories, id, StoryType, StoryTime);

// A node of the adventure map, and its battle. The list of nodes fills only a few fields, and so does the description
// of a node that is not open yet.
struct Adventure {
    int ID = -1;
    int Location = -1;
    int ParentID = -1;
    AdventureState State = AdventureState::Unknown;
    BilingualText Title;
    int RequiredXP = -1;
    int RequiredAdventureXP = -1;
    int PictureName = -1;
    int OppHeroID = -1;
    BilingualText OppHeroName;
    int OwnHeroHealth = -1;
    int OppHeroHealth = -1;
    int UnlocksHero = -1;
    int AILevel = -1;
    int XPReward = -1;
    int StoryID = -1;
    int AdventureXPReward = -1;
    int Color = -1;
    BilingualText RewardDescription;
    std::optional<std::vector<std::string>> OwnCardList;
    std::optional<std::vector<std::string>> SpecificCardReward;
    std::optional<std::vector<int>> Asset;
    std::optional<std::vector<int>> GiveRandomCard;
    std::optional<std::vector<std::string>> OppCardList;
    std::optional<std::vector<HeroType>> OwnHeros;
    int AdventureStoryIDAfterBattle = 0;
    int AdventureStoryIDBeforeBattle = 0;
    int AdventureStoryIDWhenArrived = 0;
    std::optional<std::vector<int>> RepeatAsset;  // The reward for winning again.
    bool HidenReward = false;
    std::vector<GameClient::Stories> Stories;
    int PictureNameOurCommander = -1;
    int OpponentCommanderAbilityPicture = -1;
};
DESCRIBE_RECORD(Adventure, ID, Location, ParentID, State, Title, RequiredXP, RequiredAdventureXP, PictureName,
                OppHeroID, OppHeroName, OwnHeroHealth, OppHeroHealth, UnlocksHero, AILevel, XPReward, StoryID,
                AdventureXPReward, Color, RewardDescription, OwnCardList, SpecificCardReward, Asset, GiveRandomCard,
                OppCardList, OwnHeros, AdventureStoryIDAfterBattle, AdventureStoryIDBeforeBattle,
                AdventureStoryIDWhenArrived, RepeatAsset, HidenReward, Stories, PictureNameOurCommander,
                OpponentCommanderAbilityPicture);

// Where the player is on the map.
struct AdventurerLocation {
    float DistanceToNext = 0;  // In percent of the current path.
    int NextID = 0;
    int TargetID = 0;
    int RemainingSeconds = 0;
    int XP = 0;
    bool TowardParent = false;
    int TimeToParent = 0;
};
DESCRIBE_RECORD(AdventurerLocation, DistanceToNext, NextID, TargetID, RemainingSeconds, XP, TowardParent, TimeToParent);

struct AdventureSummary {
    int TotalPassedLevels = 0;
    int CurrentPlayerLevels = 0;
    int Domination = 0;
};
DESCRIBE_RECORD(AdventureSummary, TotalPassedLevels, CurrentPlayerLevels, Domination);

}  // namespace Lumo::Tarvelund::GameClient
