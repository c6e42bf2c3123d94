#pragma once

#include <memory>

#include "social/ticket/TicketLeagueManager.h"

namespace engine {
class ScrollView;
}

namespace Lumo::Tarvelund {

class UiAssetsRewardsPreview;
class UiTicketLeagueHintPanel;

// One row of the ticket league's table. It does not follow later changes of the snapshot.
class UiTicketLeagueLeaderBoardItem : public Base {
public:
    Ref<Label> rank;
    Ref<Image> rankFrame;
    int rankFrameSize = 40;
    Ref<Button> rankButton;
    std::shared_ptr<Sprite> rank1FrameImage, rank2FrameImage, rank3FrameImage;
    Ref<Label> nickName;
    Ref<Button> nicknameButton;
    Ref<Label> score;
    Ref<Label> playCount;
    Ref<Button> rewardButton;  // Its children are the prizes' pictures, by their index.
    Ref<SceneItem> TutorialHand;

    void Setup(const TicketLeagueLeaderboardItemModel& item, Ref<UiAssetsRewardsPreview> preview, int rewardImageIndex,
               Ref<UiTicketLeagueHintPanel> hintPanel);
    bool HaveInGameReward() const { return rewardModel && rewardModel->Counts && !rewardModel->Counts->empty(); }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    void ExplainRank();
    void OpenProfile();
    void PreviewReward();

private:
    static constexpr int Rank1HintStringId = 402006;
    static constexpr int Rank2HintStringId = 402007;
    static constexpr int Rank3HintStringId = 402008;

    void ShowRank(const TicketLeagueModel& league);
    void ShowReward(const TicketLeagueModel& league, int imageIndex);

    TicketLeagueLeaderboardItemModel leaderboardItem;
    std::optional<TicketLeagueRewardModel> rewardModel;
    Ref<UiAssetsRewardsPreview> uiRewards;
    Ref<UiTicketLeagueHintPanel> rankHintPanel;
};

// The scrolling table. It makes one row a frame, and no more than the player has scrolled near; the player's own row is
// pinned while the one in the list is out of view.
class UiTicketLeagueLeaderBoard : public Base {
public:
    Ref<UiTicketLeagueHintPanel> rankHintPanel;
    Ref<ScrollView> scrollRect;
    int currentPlayerYOffset = 11;  // How much of the own row must have come up to count as in view.
    Ref<UiTicketLeagueLeaderBoardItem> itemProtoform;
    Ref<UiTicketLeagueLeaderBoardItem> itemProtoformCurrentPlayer;
    Ref<UiTicketLeagueLeaderBoardItem> itemStaticCurrentPlayer;
    Ref<UiAssetsRewardsPreview> uiRewards;
    Ref<SceneItem> noPlayerText;
    Ref<RectTransform> container;
    int createItemPerChunk = 20;  // Grows while the player scrolls near the end.
    float createItemScrollGenerationPercent = 0.15f;

    void Setup(TicketLeagueRows items);

private:
    void OnFrame() override;
    void OnScroll(Vec2 position);
    bool IsInView(const RectTransform& row) const;

    TicketLeagueRows leaderBoardItems;
    Ref<UiTicketLeagueLeaderBoardItem> currentPlayerItem;
    int createItemCounter = 0;
    std::optional<int> scrollListener_;
};

// The leaderboard's tab: the first three names, and the table.
class UiTicketLeagueLeaderboardPanel : public Base {
public:
    Ref<Label> playerNo1Text, playerNo2Text, playerNo3Text;
    Ref<UiTicketLeagueLeaderBoard> leaderBoard;

    void Setup(const TicketLeagueRows& leaderBoardItems);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
};

}  // namespace Lumo::Tarvelund
