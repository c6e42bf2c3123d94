/*
 * Fills three popups about the league: a league's rewards, the ladder with the player's place on
 * it, and the reward for a league that has finished. The last decides for itself whether to open:
 * Display asks the server unless it did so a short while ago, compares the finish date in the
 * reply with the stored one, and tells its caller through the callback whether the popup was
 * opened.
 */
#include "social/leagues/LeaguePopups.h"

#include "app/content/GameStringTable.h"
#include "app/helpers/GeneralEM.h"
#include "app/navigation/GUIManager.h"
#include "app/root/Game.h"
#include "engine/templates/DescribeComponent.h"
#include "engine/ui/Label.h"
#include "protocol/session/Network.h"
#include "social/leagues/LeagueName.h"
#include "support/Text.h"

namespace Lumo::Tarvelund {
namespace {

using support::DateTime;

constexpr int finishedAsText = 103147;
constexpr int hoursBetweenChecks = 12;

// A setting that cannot be parsed gives a default DateTime instead of an error.
DateTime DateIn(const Stored<std::string>& setting) {
    return DateTime::TryParse(setting.Get()).value_or(DateTime());
}

}  // namespace

DESCRIBE_COMPONENT(Popup_LeagueRewards, GUI_Popup) {
    FIELDS(title, rewardTexts);
}

DESCRIBE_COMPONENT(UILeagueQuickHelp, GUI_Popup) {
    FIELDS(indicator, startPoint, spaces, leagueLabels);
    OPERATIONS(ArrangeLabels);
}

DESCRIBE_COMPONENT(Popup_PreviousLeagueReward, GUI_Popup) {
    FIELDS(title, count);
}

Ref<Popup_LeagueRewards> Popup_LeagueRewards::Setup(std::string_view heading, std::span<const std::string> rewards) {
    title->SetText(support::Trim(heading));
    // Stops at the shorter of the two lists: with five rewards and three labels, the first three
    // are shown.
    for (size_t i = 0; i < std::min(rewards.size(), rewardTexts.size()); ++i)
        rewardTexts[i]->SetText(PersianText(rewards[i]));
    return this;
}

void UILeagueQuickHelp::OnEnable() {
    ShowNotification.Set(false);
    const int index = game().player.CurrentLeague();
    if (index >= 0 && index < std::ssize(leagueLabels))
        indicator->SetAnchoredPosition(leagueLabels[index]->AnchoredPosition());
}

void UILeagueQuickHelp::ArrangeLabels() {
    for (int index = 0; const auto label : leagueLabels) {
        // Index 7 gives league 2 and step 1, so the label reads 2 and is moved by twice spaces.x,
        // once spaces.y and a further 20 in y. The division has to come before index++.
        const int league = index / 3;
        const int step = index++ % 3;
        label->GetComponentInChildren<Label>()->SetText(PersianText(step + 1));
        label->SetAnchoredPosition(startPoint - spaces * Vec2(league, step) - Vec2(0, 10 * league));
    }
}

void Popup_PreviousLeagueReward::Display(std::function<void(bool)> callback) {
    if ((DateTime::Now() - DateIn(LastUpdate)).TotalHours() < hoursBetweenChecks) return callback(false);

    const auto onReply = [callback](NetRequest& request, const ParseResult& reply) {
        // Set after a failed reply too, so the next request waits the full hours either way.
        LastUpdate.Set(DateTime::Now().ToString());
        const auto* reward = reply.Succeeded() ? reply.Value<LeagueReward>() : nullptr;
        // The stored date has whole seconds, so the two are compared as they are written.
        const bool isNew = reward && reward->FinishDate.ToString() != DateIn(FinishDate).ToString();
        if (isNew) {
            // From here on this finish date counts as seen, so a later reply with the same date
            // opens nothing.
            FinishDate.Set(reward->FinishDate.ToString());
            guiManager().OpenPopup<Popup_PreviousLeagueReward>()->Setup(*reward);
        }
        callback(isNew);
        return request.Return(reply.ErrorType, NetRequest::Result::Handled);
    };
    network().GetPreviousLeagueStanding({.tag = "GetPreviousLeagueStanding", .callback = onReply});
}

Ref<Popup_PreviousLeagueReward> Popup_PreviousLeagueReward::Setup(const LeagueReward& reward) {
    const std::string league = LeagueName(reward.LeagueID, reward.SubLeagueID);
    GeneralEM::SetText(*title, GameStringTable::Get(finishedAsText, true, reward.Rank, league));
    count->SetText(PersianText(reward.AssetCount));
    return this;
}

}  // namespace Lumo::Tarvelund
