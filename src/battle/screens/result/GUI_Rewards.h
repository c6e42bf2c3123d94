#pragma once

#include "battle/screens/result/ResultPage.h"
#include "protocol/payloads/EventRecords.h"

namespace Lumo::Tarvelund {

// Shows what the match paid, one reward after another, and then the way on.
class GUI_Rewards : public ResultPage {
public:
    // What the server said of the match that has just ended.
    class Rewards {
    public:
        static inline int xp = 0;
        static inline int score = 0;       // Negative when score was lost.
        static inline int scoreArmor = 0;  // The stones that would buy it back; 0 without an offer.

        static const std::vector<RewardData>& RewardArray() { return dataArray; }
        // Also takes `xp` and `score` from it.
        static void SetRewardArray(std::vector<RewardData> rewards);
        static void Reset();
        static bool NoRewardExist() { return dataArray.empty(); }
        static bool HasScoreArmor() { return scoreArmor > 0; }

    private:
        static inline std::vector<RewardData> dataArray;
    };

    Ref<Label> title;
    Ref<SceneItem> stoneProtoform;
    Ref<SceneItem> cardParentProtoform;
    Ref<SceneItem> rewardContainer;
    Ref<SceneItem> particleEffects;
    Ref<SceneItem> twiceStoneButton;

    // Empty for a kind that has no widget.
    Ref<RectTransform> CreateReward(const RewardData& rdata);
    void TwiceStone();
    void Back() override { BackToDefault(); }

private:
    void OnStart() override;
    Routine ShowRewards();
    void AddReward(const RewardData& reward);

    std::optional<RewardData> twiceStone;  // What a video would double.
};

}  // namespace Lumo::Tarvelund
