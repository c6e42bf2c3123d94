#pragma once

#include "app/navigation/GUI_Page.h"
#include "social/friends/FriendsManager.h"

namespace Lumo::Tarvelund {

class UIFriendlyAddFriend;
class UIFriendlySetStatus;
class UIFriendlyTicketPanel;
class UIFriendRequestFight;

// The friends page: the friends and the requests, the player's own availability, and the chips for friendly duels.
class GUI_Friendly : public GUI_Page {
public:
    // The first child of each list is the hidden pattern of its rows.
    Ref<SceneItem> friendList;
    Ref<SceneItem> requestList;
    Ref<SceneItem> noFriends;  // These two stand in for a list that is empty.
    Ref<SceneItem> noRequests;
    Ref<UIFriendlySetStatus> setStatusBox;
    Ref<UIFriendlyAddFriend> addFriendBox;
    Ref<UIFriendlyTicketPanel> ticketPanel;
    Ref<SceneItem> currentStatus;  // One child for each status, from Online.

    // A ProfileSatusEnum; 0 until it is known.
    int CurrnetStatus() const;
    void SetCurrnetStatus(int status);

    void ListChanged(FriendsManager::ChangeType change, const FriendEntry& entry);
    void OnSetStatus();
    void OnRequestFriendship();
    void Back() override;

    // The course of a challenge, which goes on whatever page is open: see challenge/Challenges.cpp.

    void OnRequestFight(const FriendEntry& entry);
    // Gives the banner, unless this is no time for a challenge.
    static Ref<UIFriendRequestFight> Challenged(const ParseResult& message);
    static void SetChallengeStateResponse(const ParseResult& message);
    static void GoToSelectHero(const Challenge& challenge);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override { FriendsManager::OnListChanged.Unsubscribe(subscription_); }
    void AskForStatus();
    void SendStatus(int status);

    int subscription_ = 0;
};

}  // namespace Lumo::Tarvelund
