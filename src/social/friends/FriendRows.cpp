/*
 * Fills the rows of the friends page and carries out what their buttons ask. Rows are copies of a
 * hidden pattern in the list, and the component on that pattern decides which UpdateData runs. A
 * row keeps the entry it was last given, and its buttons act on that. Answers to requests go to
 * the server first; on success ShowAnswer tells the page, if it is still open, to update or remove
 * the row.
 */
#include "social/friends/FriendRows.h"

#include "app/content/CountryManager.h"
#include "app/content/GameStringTable.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "bridge/glue/AnalyticsManager.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "protocol/session/Network.h"
#include "social/friends/GUI_Friendly.h"
#include "social/friends/chat/Popup_FriendlyChat.h"
#include "social/profile/Popup_ProfileSummary.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int levelText = 101320;
constexpr int removeQuestion = 101340;

// Without the pattern, and without the rows that are on their way out.
std::vector<Ref<UIFriendItemBase>> RowsOf(const SceneItem& list) {
    std::vector<Ref<UIFriendItemBase>> rows;
    for (const auto child : list.Children()) {
        // The pattern is inactive like a removed row, so one test leaves out both. Numbering and
        // searching rely on this.
        if (child->ActiveSelf()) rows.push_back(child->GetComponent<UIFriendItemBase>());
    }
    return rows;
}

// The server has taken the answer. Its next list will say the same; until then the page goes ahead.
void ShowAnswer(const FriendEntry& entry, FriendRequest answer) {
    using enum FriendsManager::ChangeType;
    const bool isRejected = answer == FriendRequest::Rejected;
    // A rejected entry keeps its old status, as its row is about to go. Any other answer becomes
    // the new status, from which the row is drawn again.
    if (!isRejected) entry->FriendshipStatus = answer;
    if (const auto page = Base::guiManager().CurrentPage<GUI_Friendly>())
        page->ListChanged(isRejected ? Remove : Update, entry);
}

}  // namespace

DESCRIBE_COMPONENT(UIFriendItemBase, Base) {
    FIELDS(itemIndex, leagueIcon, countryFlag, playerName, playerLevel, playerLeague, playerWins, playerLosses);
    OPERATIONS(OnRemoveFriend);
}

DESCRIBE_COMPONENT(UIFriendListItem, UIFriendItemBase) {
    FIELDS(playerStatus, fightButton, chatNotif);
    OPERATIONS(OnFightButton, OnDisplaySummary, OnChat);
}

DESCRIBE_COMPONENT(UIFriendRequestItem, UIFriendItemBase) {
    FIELDS(requestedContent, blockedContent, waitingContent, removeButton, notificon);
    OPERATIONS(OnYesButton, OnNoButton, OnBlock, OnUnblock);
}

void UIFriendItemBase::Append(const SceneItem& list, const FriendEntry& entry) {
    const auto row = ObjectEM::Clone(list.Child(0)->GetComponent<UIFriendItemBase>());
    row->SetVisible(true);
    row->UpdateData(entry);
    // The copy is already visible and so counts itself: after two rows it gets number 3.
    row->SetIndex(TransformEM::GetActiveChildCount(list));
}

Ref<UIFriendItemBase> UIFriendItemBase::FindInTransform(const SceneItem& list, int profileId) {
    for (const auto row : RowsOf(list)) {
        if (row->friendData->profileID == profileId) return row;
    }
    return nullptr;
}

// An entry without a nickname is passed over, and the row keeps what it showed before.
void UIFriendItemBase::UpdateData(const FriendEntry& entry) {
    if (entry->NickName.empty()) return;
    friendData = entry;
    // League 3 shows child 2. A league of 0 or less gives -1, the index of no child.
    TransformEM::SetActiveChild(*leagueIcon, std::max(entry->LeagueNumber, 0) - 1);
    countryFlag->sprite = CountryManager::GetCountyFlagByCode(entry->CountryCode);
    playerName->SetText(PlayerName(entry->NickName));
    playerLevel->SetText(GameStringTable::Get(levelText, true, entry->Level));
    playerLeague->SetText(PersianText(entry->SubLeagueNumber));
    playerWins->SetText(PersianText(entry->numOfWin));
    playerLosses->SetText(PersianText(entry->numOfLose));
}

void UIFriendItemBase::SetIndex(int index) {
    itemIndex->SetText(PersianText(index));
}

// Hidden at once, for several rows may go in one frame.
void UIFriendItemBase::RemoveMe() {
    SetVisible(false);
    int index = 0;
    // This row is hidden by now and is not counted: when the second of three goes, the third
    // becomes number 2.
    for (const auto row : RowsOf(*sceneItem().Parent())) row->SetIndex(++index);
    Destroy(sceneItem());
}

void UIFriendItemBase::OnRemoveFriend() {
    // Only ending a real friendship needs a confirmation. A request is withdrawn at once.
    if (!friendData->IsFriend()) return FriendsManager::SendFriendReject(friendData);
    // The entry is captured rather than the row, which may be gone by the time the player answers.
    const auto onAnswer = [entry = friendData](bool yes) {
        if (yes) FriendsManager::SendFriendReject(entry);
    };
    MessageBoxManager::ShowConfirmBox(removeQuestion, onAnswer, 400, 150);
}

void UIFriendListItem::UpdateData(const FriendEntry& entry) {
    UIFriendItemBase::UpdateData(entry);
    const ProfileSatusEnum status = entry->ProfileStatus;
    // The value of the status is the index of the child, so the children must stand in the order
    // of ProfileSatusEnum: Online is 1, for example.
    TransformEM::SetActiveChild(*playerStatus, static_cast<int>(status));
    fightButton->interactable = status == ProfileSatusEnum::Online || status == ProfileSatusEnum::Ready;
    // Has to follow the base version, which stores the entry whose history is read here.
    ShowUnread();
}

void UIFriendListItem::ShowUnread() {
    const int unread = Popup_FriendlyChat::LoadChatData(FriendData()->profileID).news;
    chatNotif->SetActive(unread > 0);
    chatNotif->GetComponentInChildren<Label>(true)->SetText(PersianText(unread));
}

void UIFriendListItem::OnFightButton() {
    guiManager().CurrentPage<GUI_Friendly>()->OnRequestFight(FriendData());
}

void UIFriendListItem::OnDisplaySummary() {
    Popup_ProfileSummary::Display(FriendData()->NickName, false);
}

void UIFriendListItem::OnChat() {
    // Hidden right away, without waiting for the history to change. The next ShowUnread goes by
    // the history again.
    chatNotif->SetActive(false);
    guiManager().OpenPopup<Popup_FriendlyChat>()->Setup(*FriendData());
}

void UIFriendRequestItem::UpdateData(const FriendEntry& entry) {
    using enum FriendRequest;
    // The same test in the base version leaves only that method, so it is needed here too.
    if (entry->NickName.empty()) return;
    UIFriendItemBase::UpdateData(entry);
    const FriendRequest state = entry->FriendshipStatus;
    // In any other state, such as Accepted, the three contents stay as they were.
    if (state != Requested && state != Blocked && state != WaitForResponse) return;
    requestedContent->SetActive(state == Requested);
    blockedContent->SetActive(state == Blocked);
    waitingContent->SetActive(state == WaitForResponse);
    // Only a request that still waits for the other player can be withdrawn with this button.
    removeButton->SetActive(state == WaitForResponse);
    notificon->SetActive(state != WaitForResponse && entry->IsNew);
}

// Serves all four buttons. Unblocking sends Requested, so a player who was blocked turns into an
// open request again.
void UIFriendRequestItem::Answer(FriendRequest answer, std::string tag) {
    // Cleared before the reply, so the entry no longer counts as new even if the request fails.
    FriendData()->IsNew = false;
    Game::SetShowLoader(true);
    // Holds the entry and the answer but not the row, which may have been removed before the reply
    // arrives.
    auto onReply = [entry = FriendData(), answer](NetRequest& request, const ParseResult& reply) {
        using enum FriendRequest;
        Game::SetShowLoader(false);
        if (reply.Succeeded()) ShowAnswer(entry, answer);
        // Rejecting and blocking are reported whatever the server replies, accepting only when it
        // succeeded, and unblocking not at all.
        if (answer == Rejected || answer == Blocked || (answer == Accepted && reply.Succeeded()))
            AnalyticsManager::Social::SendFriendAnswer(answer);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().SetFriendshipState(FriendData()->profileID, answer, {Id(), std::move(tag), onReply});
}

}  // namespace Lumo::Tarvelund
