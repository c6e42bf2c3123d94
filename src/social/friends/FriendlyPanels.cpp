/*
 * Runs the small panels of the friends page: choosing a status, typing the name of a new friend,
 * and the count of chips for friendly matches. The chip panel counts down from the moment of the
 * server's last reply and asks again when the time is up. Replies and answers may arrive after the
 * panel is gone, so its callbacks test their reference to it first.
 */
#include "social/friends/FriendlyPanels.h"

#include "app/content/GameStringTable.h"
#include "app/dialogs/MessageBoxManager.h"
#include "app/helpers/GeneralEM.h"
#include "app/player/ConstantVariables.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "protocol/session/Network.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

constexpr int buyChipQuestion = 101342;
// How long to wait when the server says that a chip is due, but has not given it.
constexpr int overdueSeconds = 5;

// Both forms of yeh end up as the Farsi one, so a name comes out the same whichever keyboard typed
// it.
std::string CleanNickName(std::string_view typed) {
    constexpr std::string_view arabicYeh = "\u064A", farsiYeh = "\u06CC";
    return support::Replace(support::Replace(support::Trim(typed), "\n", ""), arabicYeh, farsiYeh);
}

}  // namespace

DESCRIBE_COMPONENT(UIFriendlySetStatus, UIDropDown) {
    FIELDS(statusToggles);
    OPERATIONS(OnStatusTouched);
}

DESCRIBE_COMPONENT(UIFriendlyAddFriend, UIDropDown) {
    FIELDS(nickName);
}

DESCRIBE_COMPONENT(UIFriendlyTicketPanel, Base) {
    FIELDS(count, timer, addTicket);
    OPERATIONS(OnAddTicket);
}

void UIFriendlySetStatus::Show(int current, Callback onChosen) {
    UIDropDown::Show();
    callback = std::move(onChosen);
    Mark(current);
    // Allows a single choice for each Show. OnStatusTouched takes it back, so further touches do
    // nothing until the panel is shown again.
    canUpdate = true;
}

void UIFriendlySetStatus::OnStatusTouched(int status) {
    if (!std::exchange(canUpdate, false)) return;
    Hide();
    Mark(status);
    if (callback) callback(status);
}

void UIFriendlySetStatus::Mark(int status) {
    int number = 0;
    // Statuses count from 1 here: 2 switches on the second toggle and the others off, and 0
    // switches all of them off.
    for (const auto toggle : statusToggles) toggle->SetOnSilently(++number == status);
}

void UIFriendlyAddFriend::Show(std::function<void(const std::string&)> callback) {
    UIDropDown::Show([field = nickName, callback = std::move(callback)](UIDropDown&) {
        const std::string name = CleanNickName(field->Text());
        // The player sees the name in the form in which the callback gets it.
        field->SetText(name);
        callback(name);
    });
}

void UIFriendlyTicketPanel::GetDataFromServer() {
    auto onReply = [panel = Ref(this)](NetRequest& request, const ParseResult& reply) {
        if (const auto* info = reply.Value<FriendlyChipInfo>(); info && reply.Succeeded() && panel) {
            // The time and the flag must be set before UpdateData, which runs UpdateTimer at once.
            // With the old time the countdown could look finished and cause another request.
            panel->sourceTime = support::DateTime::Now();
            panel->hasAskedAgain_ = false;
            panel->UpdateData(*info);
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetFriendlyChipCount({Id(), "UIFriendlyTicketPanel.GetDataFromServer", onReply});
}

void UIFriendlyTicketPanel::UpdateData(const FriendlyChipInfo& info) {
    ticketInfo = info;
    const bool hasRoom = info.CurrentChips < info.MaxChips;
    // The number shown stays between 0 and the maximum, even if the server reports more chips than
    // that.
    count->SetText("x " + PersianText(std::max(0, std::min(info.CurrentChips, info.MaxChips))));
    GeneralEM::SetEnable(*addTicket, hasRoom);
    timer->sceneItem().SetActive(hasRoom);
    // UpdateTimer schedules its own next run, so without this each update would add one more chain
    // of ticks.
    CancelScheduled();
    UpdateTimer();
}

void UIFriendlyTicketPanel::UpdateTimer() {
    Schedule("UpdateTimer", 1, [this] { UpdateTimer(); });
    const int remaining = GetRemainedSecounds(sourceTime, ticketInfo.RemainingSeconds);
    timer->SetText(PersianText(GetTimeFromSeconds(std::max(remaining, 0), true)));

    // With no time left to count, a missing chip is asked for five seconds after the reply, not at
    // once; otherwise each such reply would set off the next request.
    const bool isOverdue = ticketInfo.CurrentChips < ticketInfo.MaxChips && remaining <= -overdueSeconds;
    const bool isDue = ticketInfo.RemainingSeconds > 0 ? remaining <= 0 : isOverdue;
    // Only one request goes out until a reply succeeds and clears the flag, though this runs every
    // second. With 30 seconds remaining, it goes out 30 seconds after the reply.
    if (isDue && !std::exchange(hasAskedAgain_, true)) GetDataFromServer();
}

void UIFriendlyTicketPanel::OnAddTicket() {
    const auto onAnswer = [panel = Ref(this)](bool yes) {
        if (yes && panel) panel->BuyTicket();
    };
    const std::string question =
        GameStringTable::Get(buyChipQuestion, true, ConstantVariables::StonesPerFriendlyTicket());
    MessageBoxManager::ShowConfirmBox(question, onAnswer, 500, 200)
        ->AppendProtoform("Protoforms/Messages/Appendices/Stone")
        ->SetAnchoredPosition3D({200, 55, 0});
}

void UIFriendlyTicketPanel::BuyTicket() {
    Game::SetShowLoader(true);
    auto onReply = [panel = Ref(this)](NetRequest& request, const ParseResult& reply) {
        Game::SetShowLoader(false);
        if (const auto* text = reply.Value<std::string>(); text && reply.Succeeded()) {
            // The added separator provides a second piece even if the reply holds only one number.
            const auto balances = support::Split(*text + "|", '|');  // Stones, then chips.
            // Stones belong to the player and are updated even if the panel has gone; only the
            // chips need it.
            game().player.SetStone(ConvertToInt(balances[0], game().player.Stone()));
            if (panel) {
                // Only the number of chips changes in this copy. As sourceTime is left alone, the
                // countdown goes on from the server's last reply.
                FriendlyChipInfo info = panel->ticketInfo;
                info.CurrentChips = ConvertToInt(balances[1], info.CurrentChips);
                panel->UpdateData(info);
            }
        }
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().ExchangeAsset(GameClient::Asset::Stone_0, GameClient::Asset::FriendlyChip_30, 1,
                            {Id(), "UIFriendlyTicketPanel.OnAddTicket", onReply});
}

}  // namespace Lumo::Tarvelund
