#pragma once

#include "social/friends/FriendsManager.h"

namespace Lumo::Tarvelund {

// What the rows of both lists of the friends page show of a player.
class UIFriendItemBase : public Base {
public:
    Ref<Label> itemIndex;
    Ref<SceneItem> leagueIcon;  // One child for each league.
    Ref<Image> countryFlag;
    Ref<Label> playerName;
    Ref<Label> playerLevel;
    Ref<Label> playerLeague;
    Ref<Label> playerWins;
    Ref<Label> playerLosses;

    // Adds a copy of the list's first child, which is its hidden pattern.
    static void Append(const SceneItem& list, const FriendEntry& entry);
    // Empty if the player has no row there.
    static Ref<UIFriendItemBase> FindInTransform(const SceneItem& list, int profileId);

    const FriendEntry& FriendData() const { return friendData; }
    virtual void UpdateData(const FriendEntry& entry);
    void SetIndex(int index);
    // The other rows close ranks.
    void RemoveMe();
    void OnRemoveFriend();

private:
    FriendEntry friendData;
};

// A friend, to duel, chat with or look up.
class UIFriendListItem : public UIFriendItemBase {
public:
    Ref<SceneItem> playerStatus;  // One child for each status.
    Ref<Button> fightButton;
    Ref<SceneItem> chatNotif;

    void UpdateData(const FriendEntry& entry) override;
    // Reads the number from the friend's history.
    void ShowUnread();
    void OnFightButton();
    void OnDisplaySummary();
    void OnChat();
};

// A request that waits for the player's answer or for the other's, or a player who is blocked.
class UIFriendRequestItem : public UIFriendItemBase {
public:
    Ref<SceneItem> requestedContent;
    Ref<SceneItem> blockedContent;
    Ref<SceneItem> waitingContent;
    Ref<SceneItem> removeButton;
    Ref<SceneItem> notificon;

    void UpdateData(const FriendEntry& entry) override;
    void OnYesButton() { Answer(FriendRequest::Accepted, "OnYesButton"); }
    void OnNoButton() { Answer(FriendRequest::Rejected, "OnNoButton"); }
    void OnBlock() { Answer(FriendRequest::Blocked, "OnBlock"); }
    void OnUnblock() { Answer(FriendRequest::Requested, "OnUnblock"); }

private:
    void Answer(FriendRequest answer, std::string tag);
};

}  // namespace Lumo::Tarvelund
