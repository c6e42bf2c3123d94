#pragma once

#include <span>

#include "app/helpers/Stored.h"
#include "app/navigation/GUI_Page.h"
#include "protocol/payloads/LeagueRecords.h"

namespace Lumo::Tarvelund {

// What the places of a league will be paid.
class Popup_LeagueRewards : public GUI_Popup {
public:
    Ref<Label> title;
    std::vector<Ref<Label>> rewardTexts;

    // The heading is ready for display; the rewards are not shaped yet.
    Ref<Popup_LeagueRewards> Setup(std::string_view heading, std::span<const std::string> rewards);
};

// The whole ladder, with a mark on the player's step.
class UILeagueQuickHelp : public GUI_Popup {
public:
    // On until the ladder has been looked at.
    static inline const Stored<bool> ShowNotification{"QuickHelp.League.Notif", true};

    Ref<RectTransform> indicator;
    Vec2 startPoint{0};
    Vec2 spaces{80, 50};
    std::vector<Ref<RectTransform>> leagueLabels;  // By league index.

    // For making the template: numbers the steps and lays them out as a staircase.
    void ArrangeLabels();

private:
    void OnEnable() override;
};

// Tells where the player finished the last period, and what that paid.
class Popup_PreviousLeagueReward : public GUI_Popup {
public:
    Ref<Label> title;
    Ref<Label> count;

    // Asks the server at most every twelve hours, and opens once for each period. The callback hears whether it did.
    static void Display(std::function<void(bool opened)> callback);
    Ref<Popup_PreviousLeagueReward> Setup(const LeagueReward& reward);

private:
    static inline const Stored<std::string> LastUpdate{"Popup_PreviousLeagueReward.LastUpdate"};
    static inline const Stored<std::string> FinishDate{"Popup_PreviousLeagueReward.FinishDate"};
};

}  // namespace Lumo::Tarvelund
