#pragma once

#include "app/widgets/UIProgressBar.h"

namespace Lumo::Tarvelund {

class SoundPlayer;

// A bar that is given a total of experience, and shows the level and the way through it.
class UIRewardXpLevel : public UIProgressBar {
public:
    void ComputeBarSize() override;
    void DisplayText() override;

private:
    int level = 0;
};

// One reward that is an amount: its picture, its name, and a number that counts up to it.
class UIReward : public Base {
public:
    enum class RewardType { Stone, Elixir, Score, Gem, Xp, Ticket, TicketLeagueScore };

    int StoneStringId = 410000;
    int ElixirStringId = 410001;
    int PeriodicLeagueScoreStringId = 410002;
    int BoosterStringId = 410003;
    int XpStringId = 410004;
    int TicketStringId = 410005;
    int TicketLeagueScoreStringId = 410006;

    Ref<SceneItem> stoneImage;
    Ref<SceneItem> elixirImage;
    Ref<SceneItem> gemImage;
    Ref<SceneItem> scoreImage;
    Ref<SceneItem> xpImage;
    Ref<SceneItem> lostTicketImage;
    Ref<SceneItem> ticketLeagueScoreImage;
    Ref<Button> ticketLeagueShopButton;
    Ref<Label> rewardLabel;

    // A template may do without these.
    Ref<SceneItem> frameSilver;
    Ref<SceneItem> frameGold;
    Ref<SceneItem> frameTicketSilver;
    Ref<SceneItem> progressXpLevelParent;
    Ref<UIRewardXpLevel> progressXpLevel;
    Ref<Label> label;

    // The counting starts two seconds later.
    Ref<UIReward> DisplayReward(RewardType rewardType, int currResource, int rewardResource);
    // Ready for display.
    std::string GetStringByRewardType(RewardType rewardType) const;
    void StartCounting();

private:
    void OnFrame() override;
    void OnDestroy() override;
    void ShowIcon(RewardType rewardType);
    void Count();

    Ref<SceneItem> rewardTransform;  // The icon that shows.
    bool stopCounting = true;
    float currCounter = 0;
    float destinationCounter = 0;
    Ref<SoundPlayer> counterSound;
};

// Eases its children into a centred row, and shrinks when there are more than fit. Each child has a UIPosition.
class UIRewardContainer : public Base {
public:
    float itemWidth = 300;
    int capacity = 3;
    float scalefactor = 1;  // For each child too many.

    void UpdateLayout();
    void UpdatePositions();
    void UpdateScales();

private:
    void OnCreate() override { currScale = transform().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override { CancelScheduled(); }

    Vec3 currScale{1};
};

}  // namespace Lumo::Tarvelund
