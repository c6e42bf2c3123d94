/*
 * Builds the ticket league's table and the first three names. The panel's Setup passes the rows to
 * the table, which keeps its own list and turns it into row objects in OnFrame, up to a limit that
 * scrolling near the end raises. Each row keeps a copy of its item and prize, from which it
 * answers presses on the rank, the name and the prize. The player's row can exist twice, in the
 * list and pinned, and OnScroll shows the pinned one only while the other is out of view.
 */
#include "social/ticket/page/UiTicketLeagueLeaderBoard.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/TransformEM.h"
#include "app/root/Game.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "social/profile/Popup_ProfileSummary.h"
#include "social/ticket/widgets/UiTicketLeagueHintPanel.h"

namespace Lumo::Tarvelund {
namespace {

constexpr std::string_view handWasShownKey = "TicketLeague.ShowHandTutorial";

bool IsOwn(const TicketLeagueLeaderboardItemModel& item) {
    return item.IsCurrentPlayer(Base::game().player.NickName());
}

}  // namespace

DESCRIBE_COMPONENT(UiTicketLeagueLeaderBoardItem, Base) {
    FIELDS(rank, rankFrame, rankFrameSize, rankButton, rank1FrameImage, rank2FrameImage, rank3FrameImage);
    FIELDS(nickName, nicknameButton, score, playCount, rewardButton, TutorialHand);
    OPERATIONS(ExplainRank, OpenProfile, PreviewReward);
}

DESCRIBE_COMPONENT(UiTicketLeagueLeaderBoard, Base) {
    FIELDS(rankHintPanel, scrollRect, currentPlayerYOffset, uiRewards, noPlayerText, container);
    FIELDS(itemProtoform, itemProtoformCurrentPlayer, itemStaticCurrentPlayer);
    FIELDS(createItemPerChunk, createItemScrollGenerationPercent);
}

DESCRIBE_COMPONENT(UiTicketLeagueLeaderboardPanel, Base) {
    FIELDS(playerNo1Text, playerNo2Text, playerNo3Text, leaderBoard);
}

void UiTicketLeagueLeaderBoardItem::Setup(const TicketLeagueLeaderboardItemModel& item,
                                          Ref<UiAssetsRewardsPreview> preview, int rewardImageIndex,
                                          Ref<UiTicketLeagueHintPanel> hintPanel) {
    const TicketLeagueModel& league = TicketLeagueManager::CurrentLeague();
    leaderboardItem = item;
    uiRewards = preview;
    rankHintPanel = hintPanel;
    nickName->SetText(PlayerName(item.Nickname));
    score->SetText(PersianText(item.Score(league)));
    playCount->SetText(PersianText(item.PlayedGamesCount()));
    ShowRank(league);
    ShowReward(league, rewardImageIndex);
}

void UiTicketLeagueLeaderBoardItem::ShowRank(const TicketLeagueModel& league) {
    const int place = leaderboardItem.Rank;
    rank->SetText(leaderboardItem.RankIsValid(league) ? PersianText(place) : "-");
    rankButton->interactable = place <= 3;
    // Other ranks keep the template's frame, and so do these three if their picture is not set.
    // The test also keeps the index within the array: rank 2 takes rank2FrameImage at index 1.
    if (!IsInRange(place, 1, 3)) return;
    if (const auto frame = std::array{rank1FrameImage, rank2FrameImage, rank3FrameImage}[place - 1]) {
        rankFrame->sprite = frame;
        rankFrame->rectTransform()->SetSize(Vec2(static_cast<float>(rankFrameSize)));
    }
}

void UiTicketLeagueLeaderBoardItem::ShowReward(const TicketLeagueModel& league, int imageIndex) {
    // The prize is copied because the pointer leads into the league, which the next reply replaces
    // while this row may live on.
    const auto* band = league.GetRewardByRank(leaderboardItem.Rank);
    rewardModel = band ? std::optional(*band) : std::nullopt;
    // Children are counted from 0, so an index of 2 shows the third picture alone, and -1 matches
    // none and hides them all.
    for (int index = 0; const auto picture : rewardButton->sceneItem().Children()) {
        picture->SetActive(index++ == imageIndex);
    }
    // The hand appears at the first row set up with assets as its prize; the stored key then turns
    // all later rows away. The pinned row is set up before those in the list, so it can be the one
    // that gets the hand.
    if (!HaveInGameReward() || Settings::HasKey(handWasShownKey)) return;
    Settings::SetInt(handWasShownKey, 1);
    TutorialHand->SetActive(true);
}

void UiTicketLeagueLeaderBoardItem::ExplainRank() {
    // Only the first three ranks have a hint, and the range test also guards the array index
    // below.
    if (!rankHintPanel || !IsInRange(leaderboardItem.Rank, 1, 3)) return;
    const int hint = std::array{Rank1HintStringId, Rank2HintStringId, Rank3HintStringId}[leaderboardItem.Rank - 1];
    rankHintPanel->ShowCustom(GameStringTable::Get(hint, true), rankFrame->rectTransform());
}

void UiTicketLeagueLeaderBoardItem::OpenProfile() {
    PlaySound("");
    Popup_ProfileSummary::Display(leaderboardItem.Nickname, !IsOwn(leaderboardItem));
}

void UiTicketLeagueLeaderBoardItem::PreviewReward() {
    // This also ensures that rewardModel holds a value before it is dereferenced below.
    if (!HaveInGameReward()) return;
    PlaySound("");
    uiRewards->Show(rewardButton->rectTransform(), rewardModel->Assets, rewardModel->Counts);
    TutorialHand->SetActive(false);
}

// The list is taken over as the table's own, since its rows are made over many later frames, when
// the caller's may be gone. Old row objects go and the counter returns to 0, so that OnFrame
// starts again from the first item.
void UiTicketLeagueLeaderBoard::Setup(TicketLeagueRows items) {
    leaderBoardItems = std::move(items);
    TransformEM::RemoveChildren(container->sceneItem());
    createItemCounter = 0;

    const auto* own = TicketLeagueManager::Helper::GetPlayer(leaderBoardItems, game().player.NickName());
    itemStaticCurrentPlayer->SetVisible(own != nullptr);
    if (own) {
        const int picture = TicketLeagueManager::CurrentLeague().GetRewardImageIdByRank(own->Rank);
        itemStaticCurrentPlayer->Setup(*own, uiRewards, picture, rankHintPanel);
    }
    // Setup can run again with new rows. A second listener would raise the row limit twice for
    // each scroll event.
    if (!scrollListener_)
        scrollListener_ = scrollRect->onScroll.AddListener([this](Vec2 position) { OnScroll(position); });
}

void UiTicketLeagueLeaderBoard::OnFrame() {
    // Whichever limit is lower stops the work. With 50 items and a limit of 20, rows come for 20
    // frames, then wait until a scroll raises the limit; with 8 items it ends after 8. An empty
    // list returns here too, so noPlayerText is left as it was.
    if (createItemCounter >= createItemPerChunk || createItemCounter >= std::ssize(leaderBoardItems)) return;
    noPlayerText->SetActive(false);

    const TicketLeagueModel& league = TicketLeagueManager::CurrentLeague();
    const TicketLeagueLeaderboardItemModel& item = leaderBoardItems[createItemCounter++];
    // A row below the minimum play gets -1, which hides every prize picture whatever its rank.
    const int picture = item.MinimumPlayConstraintReached(league) ? league.GetRewardImageIdByRank(item.Rank) : -1;
    const auto row = Instantiate(IsOwn(item) ? itemProtoformCurrentPlayer : itemProtoform, container->sceneItem());
    row->Setup(item, uiRewards, picture, rankHintPanel);
    row->Show();
    // Until this row has been made, OnScroll leaves the pinned one as Setup set it.
    if (IsOwn(item)) currentPlayerItem = row;
}

void UiTicketLeagueLeaderBoard::OnScroll(Vec2 position) {
    // Each scroll event below the threshold allows one more row: with the default 0.15, a position
    // of 0.1 does and 0.2 does not.
    if (position.y < createItemScrollGenerationPercent) ++createItemPerChunk;
    if (currentPlayerItem) itemStaticCurrentPlayer->SetVisible(!IsInView(*currentPlayerItem->rectTransform()));
}

// Rows are as wide as the viewport, so only the height of their corners can tell.
bool UiTicketLeagueLeaderBoard::IsInView(const RectTransform& row) const {
    const auto viewport = scrollRect->Viewport();
    const Rect area = TransformEM::AreaIn(*viewport, row);
    // With a window from 0 to 400 and an offset of 11, a row from -30 to 20 is in view, because
    // its upper edge is past 11, while one from -45 to 5 is not. One edge inside is enough. The
    // offset applies at the lower end only.
    const auto isInside = [&](float y) {
        const Rect& window = viewport->LocalRect();
        return y <= window.Max().y && y >= window.y + static_cast<float>(currentPlayerYOffset);
    };
    return isInside(area.Min().y) || isInside(area.Max().y);
}

void UiTicketLeagueLeaderboardPanel::Setup(const TicketLeagueRows& leaderBoardItems) {
    leaderBoard->Setup(leaderBoardItems);
    // The table gets all rows, but the names come only from those that the league counts as
    // entered. If there are two, the third label shows a dash.
    const auto entered = TicketLeagueManager::CurrentLeague().GetLeaderboardItemsEnteredLeaderBoard(leaderBoardItems);
    for (size_t place = 0; const auto label : {playerNo1Text, playerNo2Text, playerNo3Text}) {
        label->SetText(place < entered.size() ? PlayerName(entered[place].Nickname) : "-");
        ++place;
    }
}

}  // namespace Lumo::Tarvelund
