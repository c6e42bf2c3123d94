#pragma once

#include "app/helpers/Stored.h"
#include "app/helpers/StoredTime.h"
#include "app/navigation/GUI_Page.h"

namespace Lumo::Tarvelund {

namespace GameClient {
struct DailyReward;
struct DailyRewardPackage;
}  // namespace GameClient

// One day of the calendar.
class UIDailyRewardBox : public Base {
public:
    static constexpr int daysPerRow = 7;
    static constexpr Vec2 cell{100, 102};

    // Its children are the pictures: anything else; few and many stones, elixirs and boosters; the two card packs.
    Ref<SceneItem> background;
    Ref<Label> amount;
    Ref<Label> title;
    Ref<SceneItem> label;  // The mark of a reward that was received.

    // Also moves the box to its day's place.
    Ref<RectTransform> UpdateData(const DailyReward& data, bool isToday);
};

// The calendar of rewards for playing day after day, with a countdown to the next. The server keeps the calendar.
class Popup_DailyReward : public GUI_Popup {
public:
    // When the last claim was sent, and how long after that the next one is due.
    static inline const StoredTime LastUpdate{"Popup_DailyReward.LastUpdate"};
    static inline const Stored<int> TotalSeconds{"Popup_DailyReward.TotalSeconds", 60};
    // The day of the run that the last calendar from the server stood at; 0 before the first.
    static inline const Stored<int> LastDay{"Popup_DailyReward.LastDay", 0};

    Ref<RectTransform> container;  // Its first child is the box to copy.
    Ref<Label> footer;

    // Claims today's reward and shows it, if that is due; a `previewMode` calendar is shown in any case.
    static void Display(bool previewMode);
    void Setup(const DailyRewardPackage& data);

private:
    static int RemainingSeconds();
    static bool OnPreview(NetRequest& request, const ParseResult& reply);
    static bool OnClaim(NetRequest& request, const ParseResult& reply);
    void OnFrame() override;

    bool countsDown_ = true;
    // A calendar that was opened to be looked at claims nothing when its countdown runs out.
    bool claimsWhenDue_ = true;
};

}  // namespace Lumo::Tarvelund
