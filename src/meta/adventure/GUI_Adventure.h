#pragma once

#include "app/navigation/GUI_Page.h"
#include "protocol/wire/AdventureEnums.h"
#include "support/Describe.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct Adventure;
}

class UIAdventureGuideHands;
class UIAdventureInfo;
class UIAdventureList;
class UIAdventurePlayer;

// The map of the adventure. Its actions work on UIAdventureInfo::selected. The curtain stays shut until the levels
// and the player's place have arrived and the first level is selected.
class GUI_Adventure : public GUI_Page {
public:
    // The stories of the level that was started last; 0 for none.
    struct Story {
        int onArraived = 0;
        int onSuccess = 0;
        int onBoardStart = 0;
        int onBoardFinished = 0;
    };

    static constexpr int LevelIsUnknown = 101580;
    static constexpr int LevelIsLocked = 101581;

    static inline int AdventureId = -1;  // Of the battle in progress.
    // The stories that are due. Whoever tells one clears it; only the arrival's stays until the next level starts.
    static inline int StoryId_AfterFinish = 0;
    static inline int StoryId_GameBoardStart = 0;
    static inline int StoryId_GameBoardFinish = 0;
    static inline int StoryId_ArrivedToAdventure = 0;

    Ref<UIAdventureList> adventureList;
    Ref<UIAdventureInfo> adventureInfo;
    Ref<UIAdventurePlayer> adventurePlayer;
    Ref<UIAdventureGuideHands> adventureGuide;

    // Kept on the device, so that a battle which is resumed after a restart still ends with its stories.
    static Story StoryData();
    static void SetStoryData(const Story& story);
    static void ResetAllStories();
    // Makes the story of that moment due.
    static void ActiveStory(StoryTime storyTime);

    // Static, for the map has gone by the time that a hero is chosen.
    static void StartAdventure();
    // Unless the map is being left.
    static void OpenCurtain();

    void OnInformation();
    void OnTravel();
    void OnBattle();
    void OnBoost();

private:
    void OnStart() override;
    void PostOpen();
    void PrepareForNextTraining();
    void TravelToLesson(int id);
    void SelectCurrentLevel();
    bool CheckRequirements();
    void FollowTrip();
    void FlyBoosters(int count);
    static void ChooseHero(const Adventure& level);
};

DESCRIBE_RECORD(GUI_Adventure::Story, onArraived, onSuccess, onBoardStart, onBoardFinished);

}  // namespace Lumo::Tarvelund
