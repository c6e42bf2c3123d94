#pragma once

#include "app/content/Achievements.h"
#include "app/navigation/GUI_Page.h"

namespace engine {
class Canvas;
}

namespace Lumo::Tarvelund {

class UIProgressBar;

// One chain of goals, shown at the goal that the player has come to.
class UIAchievementItem : public Base {
public:
    int groupId = 0;
    int groupMembers = 0;
    Ref<Image> background;
    std::vector<std::shared_ptr<Sprite>> backgrounds;  // The groups take turns with these.
    Ref<Label> title, description, rewardLabel;
    Ref<UIProgressBar> progress;
    Ref<Button> rewardButton;
    Ref<SceneItem> completed, nearHighlight, readyHighlight;
    std::vector<Ref<Image>> levels;            // A pip for each goal that was claimed.
    std::vector<Ref<SceneItem>> rewardImages;  // Small, middle and large.
    std::shared_ptr<Achievements::Item> achivement;

    void Init(int achGroupId, int achGroupMembers);
    void UpdateValue(std::shared_ptr<Achievements::Item> item);
    // The world x of its centre.
    float ScreenPosition() const;
    // Goes on shaking the button now and then, for as long as there is something to claim.
    void ShakeReward();
    void OnReward();
    void DisableAward();

private:
    void ShowLevels();
};

// The achievements in a strip, with two buttons that jump to a reward which is out of sight.
class GUI_Achievement : public GUI_Page {
public:
    Ref<UIAchievementItem> achievementProtoform;
    Ref<RectTransform> container;
    // To the right and to the left, in both languages.
    Ref<Button> findNext;
    Ref<Button> findPrev;

    void LoadAchievements();
    void UpdateAchievements();
    void OnFindNext();
    void OnFindPrev();

private:
    void OnStart() override;
    void OnFrame() override { ShowJumpButtons(); }
    void ShowJumpButtons();
    // The nearest item of `awardedList` beyond the screen's right (1) or left (-1) edge.
    Ref<UIAchievementItem> AwardBeyond(float side) const;
    float DistanceFromLeft(const UIAchievementItem& item) const;

    std::vector<Ref<UIAchievementItem>> awardedList;
    Ref<Canvas> canvas;
};

}  // namespace Lumo::Tarvelund
