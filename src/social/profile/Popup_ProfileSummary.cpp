/*
 * Fetches a player's profile, opens a popup with it, and lets the viewer ask for friendship or
 * report the name or status. Display has no popup yet, so it works through the reply, which opens
 * one and hands the data to Setup. Reports pass through a confirm box to the server. The last
 * reported name and status are shared by all popups of a run, and decide in Setup and before each
 * question whether a report is offered.
 */
#include "social/profile/Popup_ProfileSummary.h"

#include "app/dialogs/MessageBoxManager.h"
#include "app/dialogs/UINotificationBox.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/core/Loop.h"
#include "engine/templates/DescribeComponent.h"
#include "protocol/session/NetResultParser.h"
#include "protocol/session/Network.h"
#include "social/friends/FriendsManager.h"
#include "social/profile/UIProfile.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int requestSentText = 101341;
constexpr int reportNameQuestion = 102016;
constexpr int reportStatusQuestion = 102023;
constexpr int reportedText = 102024;

// A refusal is said by the box alone, not again by the reply routing.
bool OnReported(NetRequest& request, const ParseResult& reply) {
    // A reply that neither succeeded nor carries an error type shows no box here and goes to the
    // final return.
    if (reply.Succeeded()) {
        MessageBoxManager::ShowMessageBox(reportedText, {}, 500, 200);
    } else if (reply.ErrorType) {
        MessageBoxManager::ShowMessageBox(*reply.ErrorType, {}, 500, 200);
        return request.Return(NetResultParser::LeftToSay(reply.ErrorType), NetRequest::Result::Handled);
    }
    return request.Return(reply.ErrorType, NetRequest::Result::Handled);
}

}  // namespace

DESCRIBE_COMPONENT(Popup_ProfileSummary, GUI_Popup) {
    FIELDS(profileContent, reportBadName, reportBadStatus, addFriend, totalLoss);
    OPERATIONS(AddAsFriend, ReportBadName, ReportBadStatus);
}

void Popup_ProfileSummary::Display(std::string_view nickName, bool offerFriendship, SummaryCallback callback) {
    Game::SetShowLoader(true);
    auto onReply = [offerFriendship, callback](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        if (const auto* summary = reply.Succeeded() ? reply.Value<ProfileSummary>() : nullptr) {
            // Setup comes before the callback, so the popup is already filled when the caller
            // hears of it.
            guiManager().OpenPopup<Popup_ProfileSummary>()->Setup(*summary, offerFriendship);
            if (callback) callback(*summary);
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetProfileSummery(nickName, {.tag = std::string(nickName), .callback = onReply});
}

void Popup_ProfileSummary::Setup(ProfileSummary summary, bool showAddFriend) {
    profileData = std::move(summary);
    profileContent->UpdateData(profileData);

    const bool isStranger = profileData.NickName != game().player.NickName();
    reportBadName->SetActive(isStranger && profileData.NickName != LastBadName);
    // Status reports go by the text and not by its writer: once a status is reported, another
    // player with the very same one has no report button either. An empty status offers nothing to
    // report.
    reportBadStatus->SetActive(isStranger && !profileData.Status.empty() && profileData.Status != LastBadStatus);
    addFriend->SetActive(showAddFriend);
    totalLoss->SetActive(!showAddFriend);
}

void Popup_ProfileSummary::AddAsFriend() {
    FriendsManager::SendFriendRequest(profileData.NickName, [] { UINotificationBox::Show(requestSentText); });
}

void Popup_ProfileSummary::ReportBadName() {
    // Asked again here, because the last reported name may have changed since Setup chose the
    // buttons.
    if (profileData.NickName != LastBadName) AskToReport(ReportType::BadName);
}

void Popup_ProfileSummary::ReportBadStatus() {
    if (profileData.Status != LastBadStatus) AskToReport(ReportType::BadStatus);
}

// The answer comes later, so the callback holds copies of the name, the text and the button, and
// does not reach into the popup, which may be closed or filled with another profile by then.
void Popup_ProfileSummary::AskToReport(ReportType type) {
    const bool isName = type == ReportType::BadName;
    auto onAnswer = [type, isName, caller = Id(), button = isName ? reportBadName : reportBadStatus,
                     nickName = profileData.NickName,
                     text = isName ? profileData.NickName : profileData.Status](bool yes) {
        if (!yes) return;
        if (button) button->SetActive(false);
        (isName ? LastBadName : LastBadStatus) = text;
        network().ReportBadName(type, nickName, text,
                                {caller, isName ? "ReportBadName" : "ReportBadStatus", OnReported});
    };
    MessageBoxManager::ShowConfirmBox(isName ? reportNameQuestion : reportStatusQuestion, onAnswer, 500, 200);
}

namespace {

// What a run of the game leaves here is gone when the application stops, so that a new run starts as the first.
const FrameService forgetAtStop(Phase::Stop, [] {
    Popup_ProfileSummary::LastBadName.clear();
    Popup_ProfileSummary::LastBadStatus.clear();
});

}  // namespace

}  // namespace Lumo::Tarvelund
