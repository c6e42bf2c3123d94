/*
 * Draws the friends and the requests as two lists of rows and lets the player set their own status
 * and ask for new friends. On enabling, the page replays the present list as additions, then
 * follows the manager's events until it is disabled. It also asks for the player's status, and
 * only a successful answer opens the curtain, while a refusal leads back. The status is kept
 * nowhere but in which child of currentStatus is active.
 */
#include "social/friends/GUI_Friendly.h"

#include "app/dialogs/UINotificationBox.h"
#include "app/helpers/TransformEM.h"
#include "app/navigation/GUI_Loading.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "protocol/session/Network.h"
#include "social/friends/FriendRows.h"
#include "social/friends/FriendlyPanels.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int requestSentText = 101341;

void RemoveRow(const SceneItem& list, const ClientFriend& entry) {
    if (const auto row = UIFriendItemBase::FindInTransform(list, entry.profileID)) row->RemoveMe();
}

}  // namespace

DESCRIBE_COMPONENT(GUI_Friendly, GUI_Page) {
    FIELDS(friendList, requestList, noFriends, noRequests, setStatusBox, addFriendBox, ticketPanel, currentStatus);
    OPERATIONS(OnSetStatus, OnRequestFriendship);
}

void GUI_Friendly::OnEnable() {
    // A row left from an earlier visit is found and updated by ListChanged, so replaying the list
    // makes no doubles.
    for (const FriendEntry& entry : FriendsManager::TotalList) ListChanged(FriendsManager::ChangeType::Add, entry);
    subscription_ = FriendsManager::OnListChanged.Subscribe(std::bind_front(&GUI_Friendly::ListChanged, this));
    ticketPanel->GetDataFromServer();
    AskForStatus();
}

void GUI_Friendly::OnStart() {
    // Friends lose their new mark only while their list is really visible. Nothing here clears the
    // mark of a request.
    ScheduleRepeating("MarkAsSeen", 0, 1, [this] {
        if (friendList->ActiveInHierarchy()) FriendsManager::ClearFriendListChanges();
    });
}

void GUI_Friendly::OnLateFrame() {
    // A count of 1 means that only the hidden pattern is left; two friends make 3 children.
    noFriends->SetActive(friendList->ChildCount() == 1);
    noRequests->SetActive(requestList->ChildCount() == 1);
}

void GUI_Friendly::ListChanged(FriendsManager::ChangeType change, const FriendEntry& entry) {
    using enum FriendsManager::ChangeType;
    const SceneItem& list = entry->IsFriend() ? *friendList : *requestList;
    if (change == Remove) RemoveRow(list, *entry);
    // The entry may have changed sides. When a request is accepted, its entry already counts as a
    // friend, so the old row is taken from the request list and a new one is appended to the
    // friend list below.
    if (change != Add) RemoveRow(entry->IsFriend() ? *requestList : *friendList, *entry);
    if (change == Remove) return;

    if (const auto row = UIFriendItemBase::FindInTransform(list, entry->profileID)) {
        row->UpdateData(entry);
    } else if (!entry->NickName.empty()) {
        // An entry without a name gets no row yet. The update that brings the name raises an event
        // and leads here again.
        UIFriendItemBase::Append(list, entry);
    }
}

int GUI_Friendly::CurrnetStatus() const {
    // Child 0 stands for status 1, which is Online.
    return TransformEM::GetActiveChild(*currentStatus) + 1;
}

void GUI_Friendly::SetCurrnetStatus(int status) {
    TransformEM::SetActiveChild(*currentStatus, status - 1);
}

void GUI_Friendly::AskForStatus() {
    auto onReply = [page = Ref(this)](NetRequest& request, const ParseResult& reply) {
        // The friends' statuses come under the same code, at any time.
        if (reply.Value<std::vector<Friend>>()) return false;
        if (page && reply.Succeeded()) {
            Game::Door().Open(0);
            Game::SetShowLoader(false);
            const auto* status = reply.Value<std::string>();
            // An answer that carries no text counts as 0, the unknown status.
            page->SetCurrnetStatus(status ? ConvertToInt(*status, 0) : 0);
        } else if (page) {
            page->Back();
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetProfileAvailibilityStatus({}, {Id(), "GetProfileAvailibilityStatus", onReply});
}

void GUI_Friendly::OnSetStatus() {
    if (setStatusBox->sceneItem().ActiveSelf()) return setStatusBox->Hide();
    setStatusBox->Show(CurrnetStatus(), [page = Ref(this)](int status) { page->SendStatus(status); });
}

void GUI_Friendly::SendStatus(int status) {
    Game::SetShowLoader(true);
    auto onReply = [page = Ref(this), status](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        // The shown status changes only once the server has agreed, so after a refusal the old one
        // still stands.
        if (page && reply.Succeeded()) page->SetCurrnetStatus(status);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().SetProfileAvailibilityStatus(static_cast<ProfileSatusEnum>(status), {Id(), "OnSetStatus", onReply});
}

void GUI_Friendly::OnRequestFriendship() {
    if (addFriendBox->sceneItem().ActiveSelf()) return addFriendBox->Hide();
    addFriendBox->Show([box = addFriendBox](const std::string& nickName) {
        // The callback runs on success alone, so after a refusal the box stays open with its name.
        // The box may be gone by the time the answer comes, hence the check.
        FriendsManager::SendFriendRequest(nickName, [box] {
            if (box) box->Hide();
            UINotificationBox::Show(requestSentText);
        });
    });
}

// "Ready" means waiting on this page for a challenge.
void GUI_Friendly::Back() {
    GUI_Page::Back();
    if (CurrnetStatus() == static_cast<int>(ProfileSatusEnum::Ready))
        network().SetProfileAvailibilityStatus(ProfileSatusEnum::Online);
}

}  // namespace Lumo::Tarvelund
